// Formulas are matched whole, so that a formula with anything more or less than a known form is an error
// rather than a part of it worked out.

#include "standin/worksheets/WorksheetFormula.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace Standin {

namespace {

const std::regex kTextForm(R"(^='([^']*)'$)");
const std::regex kFieldForm(R"(^='([^']*)'\s*\.\s*'([^']*)'$)");
const std::regex kScriptForm(R"(^=RUNSCRIPT\(\s*(\d{1,9})\s*;\s*'([^']*)'\s*\)$)", std::regex::icase);

// A typed number: the whole text, after blanks, reads as a finite decimal number.
bool ReadNumber(const std::string& text, double& value) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

} // namespace

WorksheetFormula ReadWorksheetFormula(const TXString& formula) {
    using Kind = WorksheetFormula::Kind;
    const std::string text = formula.GetStdString();
    WorksheetFormula read;
    if (text.empty())
        return read;
    if (text[0] != '=') {
        if (ReadNumber(text, read.number)) {
            read.kind = Kind::Number;
            return read;
        }
        read.kind = Kind::Text;
        read.text = formula;
        return read;
    }
    std::smatch match;
    if (std::regex_match(text, match, kTextForm)) {
        read.kind = Kind::Text;
        read.text = TXString(match[1].str());
    } else if (std::regex_match(text, match, kFieldForm)) {
        read.kind = Kind::Field;
        read.text = TXString(match[1].str());
        read.field = TXString(match[2].str());
    } else if (std::regex_match(text, match, kScriptForm)) {
        read.kind = Kind::Script;
        read.folder = std::stoi(match[1].str());
        read.text = TXString(match[2].str());
    } else {
        read.kind = Kind::Error;
    }
    return read;
}

} // namespace Standin
