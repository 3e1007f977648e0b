#pragma once
// The records of the drawing's definitions are read over and over: every wrapper a regeneration builds reads
// the discipline's settings, and its steps the family types, each read finding every field by name and
// checking each number against its limits. What a read gave is kept with the format's version after it
// (ISDKRecords::GetFormatVersion), and a later read of the same format takes what was kept while the host
// answers the same version: a record is read and checked once per change, whoever changed it (a dialog, an
// undo, a script, a file opened), and a record changed in any way is read anew.

#include "host/HostTypes.h"

#include <any>
#include <string>

namespace VWFC::Definitions {

class RecordsReadOnce {
public:
    // What `read` gives of the record of that name, held by the format: kept from an earlier read while the
    // format has not changed since, else read now and kept.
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
