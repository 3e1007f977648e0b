// Formulas are matched whole, so that a formula with anything more or less than a known form is an error
// rather than a part of it worked out.

#include "standin/worksheets/WorksheetFormula.h"
#include "standin/worksheets/WorksheetPattern.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace Standin {

namespace {

// No quote may stand inside the quotes, so "='R'.'F'" cannot pass as one long text here and is
// left to the field pattern.
constinit const WorksheetPattern kTextForm(R"(^='([^']*)'$)");
constinit const WorksheetPattern kFieldForm(R"(^='([^']*)'\s*\.\s*'([^']*)'$)");
// At most nine digits are taken, so the largest folder, 999999999, still fits the int that
// std::stoi returns. A longer or a signed number makes the formula an error instead of raising an
// exception.
constinit const WorksheetPattern kScriptForm(R"(^=RUNSCRIPT\(\s*(\d{1,9})\s*;\s*'([^']*)'\s*\)$)",
                                             std::regex::icase);
constinit const WorksheetPattern kObjectFunctionForm(R"(^=\s*(COUNT|LAYER|CLASS)\s*$)", std::regex::icase);

// The kind of an object function by its name as matched, in any letter case.
WorksheetFormula::Kind ObjectFunctionKind(const TXString& name) {
    using Kind = WorksheetFormula::Kind;
    if (name.EqualNoCase("COUNT"))
        return Kind::Count;
    return name.EqualNoCase("LAYER") ? Kind::Layer : Kind::Class;
}

} // namespace

// Only a formula whose very first character is "=" is tried against the patterns, so " =Count"
// with a leading blank is a typed text. An empty cell returns the default Kind::Empty.
WorksheetFormula ReadWorksheetFormula(const TXString& formula) {
    using Kind = WorksheetFormula::Kind;
    const std::string text = formula.GetStdString();
    WorksheetFormula read;
    if (text.empty())
        return read;
    if (text[0] != '=') {
        if (const auto number = ReadWorksheetNumber(formula)) {
            read.kind = Kind::Number;
            read.number = *number;
            return read;
        }
        // The text is stored as typed, blanks included; blanks are passed over only for the number
        // test, so " 12 " is the number 12 while " a " keeps both blanks.
        read.kind = Kind::Text;
        read.text = formula;
        return read;
    }
    std::smatch match;
    if (std::regex_match(text, match, *kTextForm)) {
        read.kind = Kind::Text;
        read.text = TXString(match[1].str());
    } else if (std::regex_match(text, match, *kFieldForm)) {
        read.kind = Kind::Field;
        read.text = TXString(match[1].str());
        read.field = TXString(match[2].str());
    } else if (std::regex_match(text, match, *kScriptForm)) {
        read.kind = Kind::Script;
        read.folder = std::stoi(match[1].str());
        read.text = TXString(match[2].str());
    } else if (std::regex_match(text, match, *kObjectFunctionForm)) {
        read.kind = ObjectFunctionKind(TXString(match[1].str()));
    } else {
        read.kind = Kind::Error;
    }
    return read;
}

std::optional<double> ReadWorksheetNumber(const TXString& text) {
    const std::string written = text.GetStdString();
    const size_t first = written.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = written.data() + first;
    const char* end = written.data() + written.find_last_not_of(" \t") + 1;
    // std::from_chars accepts a minus sign but no plus sign, so "+5" has to lose its plus here.
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // A stop before the end rejects "12 mm", and the error code rejects "1e999". std::from_chars
    // also reads "inf" and "nan", which the finite test turns away, so such words stay texts.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Standin
