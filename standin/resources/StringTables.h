#pragma once
// String tables (.vwstrings files) as the host reads them for GetResourceString.
//
// A table is named by a path whose first part is a resource container: "Zeruzid/Strings/Global.vwstrings"
// is the file Strings/Global.vwstrings under the folder of the container "Zeruzid". Every part of the path
// is matched without regard to letter case ("global" is "Global"); a last part without the extension
// ".vwstrings" gets it, after a trailing "*" is dropped.
//
// File format, UTF-8: one entry per line, `"key" = "text";`, with the escapes \" \\ \n and \t in key and
// text; `//` comments to the end of the line and `/* */` comments, which may span lines. A malformed line
// is skipped and reported as "<file>:<line>: <what>"; the other entries of the file stay usable.

#include "host/TXString.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Standin {

struct ParsedStringTable {
    std::unordered_map<TXString, TXString> entries;
    std::vector<std::string> errors;
};

ParsedStringTable ParseStringTable(std::string_view content, const std::string& fileName);

class StringTables {
public:
    void SetContainerFolder(const std::string& container, const std::filesystem::path& folder);

    // The text, or none when the table or the key is missing; every miss is kept in Misses() as
    // "<table path>: <key>".
    std::optional<TXString> Find(const TXString& tablePath, const TXString& key);

    // The file of a resource path of a container ("Zeruzid/images/Icon.png"), every part matched without
    // regard to letter case; none when a part is missing.
    std::optional<std::filesystem::path> ResolveFile(const TXString& resourcePath) const;

    const std::vector<std::string>& Misses() const { return fMisses; }
    // The problems of the container files read so far: the malformed lines of the tables, and what the
    // other readers of the resources note here (a dialog layout file missing or malformed).
    const std::vector<std::string>& Errors() const { return fErrors; }
    void NoteError(std::string error) { fErrors.push_back(std::move(error)); }

private:
    // With the string tables' rules for the last part when `stringTable` is set.
    std::optional<std::filesystem::path> Resolve(const TXString& tablePath, bool stringTable) const;
    const ParsedStringTable* Table(const TXString& tablePath);

    std::map<std::string, std::filesystem::path> fContainers; // by folded container name
    std::map<std::filesystem::path, std::shared_ptr<const ParsedStringTable>> fTables;
    std::unordered_map<TXString, const ParsedStringTable*> fByTablePath; // null for a table not found
    std::vector<std::string> fMisses;
    std::vector<std::string> fErrors;
};

} // namespace Standin
