#pragma once
// The records of the drawing's definitions are read over and over: every wrapper a regeneration builds reads
// the discipline's settings, and its steps the family types, each read finding every field by name and
// checking each number against its limits. What a read gave is kept with the texts the record's fields held
// after it, and a later read of the same format takes what was kept while the format has as many fields and
// each holds the same text: a record is read and checked once per change, whoever changed it (a dialog, an
// undo, a script, a file opened), and a record that holds anything else is read anew. (Fields are never
// renamed or moved; one added or deleted changes their count.)

#include "host/HostTypes.h"

#include <any>
#include <string>

namespace VWFC::Definitions {

class RecordsReadOnce {
public:
    // What `read` gives of the record of that name, held by the format: kept from an earlier read while the
    // format holds the same texts as after it, else read now and kept.
    template <class Value, class Read>
    static Value Of(const std::string& record, MCObjectHandle format, const Read& read) {
        if (const std::any* kept = Kept(record, format))
            if (const Value* value = std::any_cast<Value>(kept))
                return *value;
        Value value = read();
        Keep(record, format, value);
        return value;
    }

private:
    static const std::any* Kept(const std::string& record, MCObjectHandle format);
    static void Keep(const std::string& record, MCObjectHandle format, std::any value);
};

} // namespace VWFC::Definitions
