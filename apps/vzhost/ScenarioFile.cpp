#include "ScenarioFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace VzHost {

namespace {

constexpr int kNumberOverflow = 406; // the parser's error for a number beyond the range of a double
constexpr size_t kTokenExcerpt = 40;

// Builds the document as the library's own parser does, and keeps where and why the parse stopped instead of
// throwing.
class PlacingParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit PlacingParser(nlohmann::json& result) : json_sax_dom_parser(result, false) {}

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        fPosition = position;
        fToken = token;
        fErrorId = error.id;
        fReason = error.what();
        return false;
    }

    size_t fPosition = 0;
    std::string fToken;
    int fErrorId = 0;
    std::string fReason;
};

// "line L, column C" of the byte at offset in text, both from 1.
std::string Place(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    const auto begin = text.begin();
    const size_t line = 1 + size_t(std::count(begin, begin + std::ptrdiff_t(offset), '\n'));
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t column = offset - (lineStart == std::string::npos || offset == 0 ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What the library says after its own prefix and place ("syntax error while parsing value - invalid
// literal; last read: 'x'").
std::string Reason(const std::string& what) {
    const size_t colon = what.find(": ");
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    if (reason.size() > 2 * kTokenExcerpt)
        reason = reason.substr(0, 2 * kTokenExcerpt) + "…";
    return reason;
}

} // namespace

nlohmann::json ReadScenario(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ScenarioFileError(path.string() + ": cannot be read");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw ScenarioFileError(path.string() + ": cannot be read");

    nlohmann::json scenario;
    PlacingParser parser(scenario);
    if (nlohmann::json::sax_parse(text, &parser))
        return scenario;
    if (parser.fErrorId == kNumberOverflow) {
        const std::string& token = parser.fToken;
        const std::string number =
            token.size() > kTokenExcerpt ? token.substr(0, kTokenExcerpt) + "…" : token;
        throw ScenarioFileError(
            path.string() + ": " +
            Place(text, parser.fPosition - std::min(parser.fPosition, parser.fToken.size())) +
            ": the number " + number + " is beyond the range of numbers (about ±1.8e308)");
    }
    throw ScenarioFileError(path.string() + ": " +
                            Place(text, parser.fPosition == 0 ? 0 : parser.fPosition - 1) +
                            ": not valid JSON: " + Reason(parser.fReason));
}

} // namespace VzHost
