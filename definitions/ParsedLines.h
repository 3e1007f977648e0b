#pragma once
// What was made of a file's lines, kept for the module's lifetime under a name the caller chooses (the
// file's folder and name): a file whose lines are read again unchanged is not parsed again. The lines are
// read every time and compared whole, so a file edited, replaced or added since is parsed anew. Only a
// result that depends on nothing but the lines may be kept. Host thread only.

#include "host/TXStringArray.h"

#include <map>
#include <optional>
#include <utility>

namespace VWFC::Definitions {

template <typename Result> class ParsedLines {
public:
    // The result kept for these lines under the name, else the one parse(lines) gives, now kept in place of
    // the name's earlier one. Null when parse gives none: nothing is kept under the name then. The result
    // lives until the next Get of the same name.
    template <typename Parse> const Result* Get(const TXString& name, TXStringArray&& lines, Parse parse) {
        auto found = fKept.find(name);
        if (found != fKept.end() && found->second.lines == lines)
            return &found->second.result;
        std::optional<Result> result = parse(lines);
        if (!result) {
            if (found != fKept.end())
                fKept.erase(found);
            return nullptr;
        }
        found = fKept.insert_or_assign(name, Entry{std::move(lines), std::move(*result)}).first;
        return &found->second.result;
    }

private:
    struct Entry {
        TXStringArray lines;
        Result result;
    };
    std::map<TXString, Entry> fKept;
};

} // namespace VWFC::Definitions
