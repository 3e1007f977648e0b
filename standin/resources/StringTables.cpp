/*
 * Looks up texts by table path and key, and resolves resource paths to files. Find asks Table,
 * which resolves the path folder by folder, reads the file and has it parsed line by line by
 * LineParser. Folder listings and parsed tables are shared by the whole process behind mutexes,
 * while each StringTables also remembers the tables and failed paths it has met. Containers have
 * to be set before their paths are looked up; setting one later forgets the remembered paths but
 * not the tables already read.
 */
#include "standin/resources/StringTables.h"

#include "host/TXStringArray.h"
#include "standin/files/FolderState.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace Standin {

namespace {

constexpr std::string_view kExtension = ".vwstrings";

// Container names are stored and looked up in lower case, so "Zeruzid" and "zeruzid" are one
// container.
std::string Folded(const std::string& text) {
    return TXString(text).MakeLower().GetStdString();
}

// Reads one line, skipping comments; an open block comment carries over to the next line.
class LineParser {
public:
    enum class Result { Blank, Entry, Malformed };

    // The flag belongs to the caller, because each line gets a new parser and an open block
    // comment has to outlast it.
    LineParser(std::string_view line, bool& inComment) : fLine(line), fInComment(inComment) {}

    // Fills key and text for an entry line, or Error() for a malformed one.
    Result Read(std::string& key, std::string& text) {
        SkipBlanks();
        if (AtEnd())
            return Result::Blank;
        // The chain stops at the first failure, so the error names the first problem of the line.
        // For `"a" = "b";` each step also skips the blanks behind it, which leaves the next one at
        // its first character.
        const bool entry = Quoted(key) && Expect('=') && Quoted(text) && Expect(';');
        if (entry && !AtEnd())
            fError = "unexpected text after the entry";
        return fError.empty() ? Result::Entry : Result::Malformed;
    }

    const std::string& Error() const { return fError; }

private:
    bool AtEnd() const { return fPos >= fLine.size(); }

    // Skips blanks and comments.
    void SkipBlanks() {
        while (!AtEnd()) {
            if (fInComment) {
                const size_t end = fLine.find("*/", fPos);
                fInComment = end == std::string_view::npos;
                fPos = fInComment ? fLine.size() : end + 2;
            } else if (fLine.compare(fPos, 2, "/*") == 0) {
                fInComment = true;
                fPos += 2;
            } else if (fLine.compare(fPos, 2, "//") == 0) {
                fPos = fLine.size();
            } else if (fLine[fPos] == ' ' || fLine[fPos] == '\t' || fLine[fPos] == '\r') {
                // Lines are split at \n alone, so the \r of a Windows line ending is skipped as a
                // blank.
                ++fPos;
            } else {
                return;
            }
        }
    }

    // The wanted character, after blanks and comments; then skips what follows it.
    bool Expect(char wanted) {
        SkipBlanks();
        if (AtEnd() || fLine[fPos] != wanted)
            return Fail(std::string("expected '") + wanted + "'");
        ++fPos;
        SkipBlanks();
        return true;
    }

    // Copies each run of plain characters at once, up to the next quote or escape.
    bool Quoted(std::string& text) {
        // Blanks are not skipped here: Read and Expect have already moved to the first character
        // that counts.
        if (AtEnd() || fLine[fPos] != '"')
            return Fail("expected '\"'");
        ++fPos;
        text.clear();
        for (;;) {
            const size_t stop = QuoteOrEscape();
            // No quote or backslash is left, so the text has no closing quote; a text cannot run
            // on to the next line.
            if (stop == fLine.size()) {
                fPos = stop;
                return Fail("unterminated text");
            }
            // For `a\"b"` the run "a" is copied, the escape adds a quote, the run "b" follows and
            // the last quote ends the text.
            text.append(fLine.substr(fPos, stop - fPos));
            fPos = stop + 1;
            if (fLine[stop] == '"')
                break;
            if (AtEnd())
                return Fail("unterminated text");
            switch (const char escaped = fLine[fPos++]) {
            case '"':
            case '\\':
                text += escaped;
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            default:
                return Fail(std::string("unknown escape \\") + escaped);
            }
        }
        SkipBlanks();
        return true;
    }

    // The position of the next quote or backslash, or the end of the line.
    size_t QuoteOrEscape() const {
        const char* const data = fLine.data();
        const size_t size = fLine.size();
        size_t at = fPos;
        while (at < size && data[at] != '"' && data[at] != '\\')
            ++at;
        return at;
    }

    bool Fail(std::string reason) {
        fError = std::move(reason);
        return false;
    }

    std::string_view fLine;
    bool& fInComment;
    size_t fPos = 0;
    std::string fError;
};

// The table of a file's content, parsed once in the process: every host started reads the same files.
std::shared_ptr<const ParsedStringTable> ParsedOnce(const std::filesystem::path& path, std::string content) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::pair<std::string, std::shared_ptr<const ParsedStringTable>>>
        parsed;
    // The lock is held while parsing too, so a second thread wanting the same file waits for the
    // table instead of parsing it again.
    const std::lock_guard lock(mutex);
    auto& [parsedContent, table] = parsed[path];
    // A new map entry has empty content and no table; without the check for the table, an empty
    // file would count as parsed and give null. Comparing the content makes an edited file parse
    // again, while holders of the old table keep it.
    if (!table || parsedContent != content) {
        table = std::make_shared<const ParsedStringTable>(ParseStringTable(content, path.string()));
        parsedContent = std::move(content);
    }
    return table;
}

// A folder's entries in name order, each with its file name.
using FolderEntries = std::vector<std::pair<std::filesystem::path, TXString>>;

// The entries of a folder, listed once in the process while it keeps its state; a folder that changed in
// the last seconds is listed each time.
std::shared_ptr<const FolderEntries> ListFolder(const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::pair<FolderState, std::shared_ptr<const FolderEntries>>>
        listed;
    // The state is taken before the listing: if the folder changes in between, the stored state is
    // the older one and should not match on a later call.
    const std::optional<FolderState> state = SettledState(folder);
    if (state) {
        const std::lock_guard lock(mutex);
        const auto known = listed.find(folder);
        if (known != listed.end() && known->second.first == *state)
            return known->second.second;
    }
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        paths.push_back(entry.path());
    // Name order makes the first match in Resolve the same on each run.
    std::sort(paths.begin(), paths.end());
    auto entries = std::make_shared<FolderEntries>();
    entries->reserve(paths.size());
    for (std::filesystem::path& path : paths) {
        // The name is taken before the path is moved into the entry.
        TXString name(path.filename().string());
        entries->emplace_back(std::move(path), std::move(name));
    }
    if (state) {
        const std::lock_guard lock(mutex);
        listed.insert_or_assign(folder, std::make_pair(*state, entries));
    }
    return entries;
}

} // namespace

ParsedStringTable ParseStringTable(std::string_view content, const std::string& fileName) {
    ParsedStringTable table;
    bool inComment = false;
    size_t lineNumber = 0;
    size_t start = 0;
    std::string key;
    std::string text;
    // The last line needs no \n: its end is the content's size, and the next start, one beyond,
    // ends the loop. Content that ends in \n gives one more, empty line.
    while (start <= content.size()) {
        const size_t end = std::min(content.find('\n', start), content.size());
        const std::string_view line = content.substr(start, end - start);
        ++lineNumber;
        LineParser parser(line, inComment);
        switch (parser.Read(key, text)) {
        case LineParser::Result::Entry:
            // When a key is repeated, the later entry replaces the earlier text.
            table.entries.insert_or_assign(TXString(key), TXString(text));
            break;
        case LineParser::Result::Malformed:
            table.errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + parser.Error());
            break;
        case LineParser::Result::Blank:
            break;
        }
        start = end + 1;
    }
    if (inComment)
        table.errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": unterminated comment");
    return table;
}

void StringTables::SetContainerFolder(const std::string& container, const std::filesystem::path& folder) {
    fContainers[Folded(container)] = folder;
    // Remembered paths, the failed ones included, may rest on the old folder. The tables stay, as
    // they are stored by file path.
    fByTablePath.clear();
}

std::optional<std::filesystem::path> StringTables::ResolveFile(const TXString& resourcePath) const {
    return Resolve(resourcePath, false);
}

std::optional<std::filesystem::path> StringTables::Resolve(const TXString& tablePath,
                                                           bool stringTable) const {
    const TXStringArray parts = tablePath.Split(u'/');
    const auto container = fContainers.find(Folded(parts[0].GetStdString()));
    if (container == fContainers.end() || parts.GetSize() < 2)
        return std::nullopt;
    // Each part is matched against the listing of the folder reached so far. For the table
    // "zeruzid/strings/global", "strings" finds Strings, then "global" becomes "global.vwstrings"
    // and finds Global.vwstrings. The parts "." and ".." find nothing, since directory_iterator
    // leaves them out.
    std::filesystem::path folder = container->second;
    for (size_t i = 1; i < parts.GetSize(); ++i) {
        const bool last = stringTable && i + 1 == parts.GetSize();
        TXString wanted = parts[i];
        // The file: "Name*" is the first file whose name begins with "Name"; a name without an extension
        // is a string table.
        const bool prefix = last && wanted.EndsWith("*");
        // A prefix gets no extension, so "Glob*" can match a file of any extension.
        if (prefix)
            wanted.Delete(wanted.GetLength() - 1);
        else if (last &&
                 TXString(std::filesystem::path(wanted.GetStdString()).extension().string()).IsEmpty())
            wanted += TXString(std::string(kExtension));
        std::optional<std::filesystem::path> match;
        // Holding the pointer keeps this listing alive even if another thread replaces it in the
        // cache.
        const std::shared_ptr<const FolderEntries> entries = ListFolder(folder);
        for (const auto& [entry, name] : *entries) {
            if (prefix ? name.BeginsWithNoCase(wanted) : CompareNoCase(name, wanted) == 0) {
                match = entry;
                break;
            }
        }
        if (!match)
            return std::nullopt;
        folder = *match;
    }
    return folder;
}

const ParsedStringTable* StringTables::Table(const TXString& tablePath) {
    const auto known = fByTablePath.find(tablePath);
    if (known != fByTablePath.end())
        return known->second;
    const auto path = Resolve(tablePath, true);
    // The last part may also match a folder, which is no table. The null is remembered, so a file
    // added later is not found under this path until a container is set.
    if (!path || !std::filesystem::is_regular_file(*path))
        return fByTablePath[tablePath] = nullptr;
    // Different spellings of a path lead to one file, which is read once here and adds its errors
    // once.
    auto cached = fTables.find(*path);
    if (cached == fTables.end()) {
        std::ifstream file(*path, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        std::shared_ptr<const ParsedStringTable> table = ParsedOnce(*path, std::move(content).str());
        fErrors.insert(fErrors.end(), table->errors.begin(), table->errors.end());
        cached = fTables.emplace(*path, std::move(table)).first;
    }
    // The plain pointer stays good because fTables shares ownership of the table and drops no
    // entry.
    return fByTablePath[tablePath] = cached->second.get();
}

std::optional<TXString> StringTables::Find(const TXString& tablePath, const TXString& key) {
    if (const ParsedStringTable* table = Table(tablePath)) {
        const auto found = table->entries.find(key);
        if (found != table->entries.end())
            return found->second;
    }
    // Reached for a missing table and a missing key alike; a repeated miss is added again.
    fMisses.push_back(tablePath.GetStdString() + ": " + key.GetStdString());
    return std::nullopt;
}

} // namespace Standin
