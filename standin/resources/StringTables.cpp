#include "standin/resources/StringTables.h"

#include "host/TXStringArray.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Standin {

namespace {

constexpr std::string_view kExtension = ".vwstrings";

std::string Folded(const std::string& text) {
    return TXString(text).MakeLower().GetStdString();
}

// Reads one line, skipping comments; an open block comment carries over to the next line.
class LineParser {
public:
    enum class Result { Blank, Entry, Malformed };

    LineParser(std::string_view line, bool& inComment) : fLine(line), fInComment(inComment) {}

    // Fills key and text for an entry line, or Error() for a malformed one.
    Result Read(std::string& key, std::string& text) {
        SkipBlanks();
        if (AtEnd())
            return Result::Blank;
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

    bool Quoted(std::string& text) {
        if (AtEnd() || fLine[fPos] != '"')
            return Fail("expected '\"'");
        ++fPos;
        text.clear();
        while (!AtEnd() && fLine[fPos] != '"') {
            char c = fLine[fPos++];
            if (c == '\\' && !AtEnd()) {
                switch (const char escaped = fLine[fPos++]) {
                case '"':
                case '\\':
                    c = escaped;
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                default:
                    return Fail(std::string("unknown escape \\") + escaped);
                }
            }
            text += c;
        }
        if (AtEnd())
            return Fail("unterminated text");
        ++fPos;
        SkipBlanks();
        return true;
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

} // namespace

ParsedStringTable ParseStringTable(std::string_view content, const std::string& fileName) {
    ParsedStringTable table;
    bool inComment = false;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start <= content.size()) {
        const size_t end = std::min(content.find('\n', start), content.size());
        const std::string_view line = content.substr(start, end - start);
        ++lineNumber;
        std::string key;
        std::string text;
        LineParser parser(line, inComment);
        switch (parser.Read(key, text)) {
        case LineParser::Result::Entry:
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
    std::filesystem::path folder = container->second;
    for (size_t i = 1; i < parts.GetSize(); ++i) {
        const bool last = stringTable && i + 1 == parts.GetSize();
        TXString wanted = parts[i];
        // The file: "Name*" is the first file whose name begins with "Name"; a name without an extension
        // is a string table.
        const bool prefix = last && wanted.EndsWith("*");
        if (prefix)
            wanted.Delete(wanted.GetLength() - 1);
        else if (last &&
                 TXString(std::filesystem::path(wanted.GetStdString()).extension().string()).IsEmpty())
            wanted += TXString(std::string(kExtension));
        std::error_code error;
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        std::optional<std::filesystem::path> match;
        for (const auto& entry : entries) {
            const TXString name(entry.filename().string());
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
    if (!path || !std::filesystem::is_regular_file(*path))
        return fByTablePath[tablePath] = nullptr;
    auto cached = fTables.find(*path);
    if (cached == fTables.end()) {
        std::ifstream file(*path, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        ParsedStringTable table = ParseStringTable(content.str(), path->string());
        fErrors.insert(fErrors.end(), table.errors.begin(), table.errors.end());
        cached = fTables.emplace(*path, std::move(table)).first;
    }
    return fByTablePath[tablePath] = &cached->second;
}

std::optional<TXString> StringTables::Find(const TXString& tablePath, const TXString& key) {
    if (const ParsedStringTable* table = Table(tablePath)) {
        const auto found = table->entries.find(key);
        if (found != table->entries.end())
            return found->second;
    }
    fMisses.push_back(tablePath.GetStdString() + ": " + key.GetStdString());
    return std::nullopt;
}

} // namespace Standin
