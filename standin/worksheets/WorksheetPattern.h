#pragma once
// A pattern of the worksheet readers, compiled the first time it is matched: every process that loads the
// stand-in (each test program, each vzhost run) would otherwise compile all of them as it starts, also when
// it reads no worksheet.

#include <mutex>
#include <optional>
#include <regex>

namespace Standin {

class WorksheetPattern {
public:
    constexpr explicit WorksheetPattern(const char* pattern,
                                        std::regex::flag_type flags = std::regex::ECMAScript)
        : fPattern(pattern), fFlags(flags) {}

    const std::regex& operator*() const {
        std::call_once(fCompiled, [this] { fRegex.emplace(fPattern, fFlags); });
        return *fRegex;
    }

private:
    const char* fPattern;
    std::regex::flag_type fFlags;
    mutable std::once_flag fCompiled;
    mutable std::optional<std::regex> fRegex;
};

} // namespace Standin
