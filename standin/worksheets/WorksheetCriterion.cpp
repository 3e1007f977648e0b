// The terms stand either in one pair of parentheses inside "DATABASE(...)" or right inside it. Terms are
// split on the "&" that stand outside quotes and parentheses and matched whole; one term the reader does not
// know makes the criterion unreadable, so that a row never lists more objects than its criterion asks for.

#include "standin/worksheets/WorksheetCriterion.h"

#include "standin/document/Document.h"
#include "standin/worksheets/WorksheetFormula.h"
#include "standin/worksheets/WorksheetPattern.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

namespace Standin {

namespace {

constinit const WorksheetPattern kDatabaseForm(R"(^=\s*DATABASE\s*\((.*)\)$)", std::regex::icase);
constinit const WorksheetPattern kFormatTerm(R"(^\(\s*R\s+IN\s*\[\s*'([^']+)'\s*\]\s*\)$)",
                                             std::regex::icase);
constinit const WorksheetPattern kSymbolTerm(R"(^\(\s*S\s*=\s*'([^']+)'\s*\)$)", std::regex::icase);
constinit const WorksheetPattern kFieldTerm(R"(^\(\s*'([^']+)'\s*\.\s*'([^']+)'\s*(<>|=)\s*'([^']*)'\s*\)$)");

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text inside the parentheses that enclose all of it (blanks around them aside); none when it does not
// begin with a parenthesis closed at its end.
std::optional<std::string> Enclosed(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty() || trimmed.front() != '(')
        return std::nullopt;
    bool quoted = false;
    int depth = 0;
    for (size_t k = 0; k < trimmed.size(); ++k) {
        const char c = trimmed[k];
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')' && --depth == 0)
            return k + 1 == trimmed.size() ? std::optional(trimmed.substr(1, k - 1)) : std::nullopt;
    }
    return std::nullopt;
}

// The terms joined by "&" at the outer level; none when quotes or parentheses do not pair up.
std::optional<std::vector<std::string>> SplitTerms(const std::string& text) {
    std::vector<std::string> terms(1);
    bool quoted = false;
    int depth = 0;
    for (const char c : text) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')' && --depth < 0)
            return std::nullopt;
        if (!quoted && depth == 0 && c == '&') {
            terms.emplace_back();
            continue;
        }
        terms.back() += c;
    }
    if (quoted || depth != 0)
        return std::nullopt;
    for (std::string& term : terms)
        term = Trimmed(term);
    return terms;
}

bool ReadTerm(const std::string& term, WorksheetCriterion& criterion) {
    std::smatch match;
    if (TXString(term).EqualNoCase("INOBJECT"))
        criterion.inObjects = true;
    else if (TXString(term).EqualNoCase("NOTINREFDLVP"))
        criterion.notInReferences = true;
    else if (std::regex_match(term, match, *kFormatTerm))
        criterion.formats.emplace_back(match[1].str());
    else if (std::regex_match(term, match, *kSymbolTerm))
        criterion.symbols.emplace_back(match[1].str());
    else if (std::regex_match(term, match, *kFieldTerm))
        criterion.fieldTests.push_back(
            {TXString(match[1].str()), TXString(match[2].str()), TXString(match[4].str()), match[3] == "="});
    else
        return false;
    return true;
}

// Texts of numbers compare as numbers ("2" equals "2.0"), others exactly.
bool SameValue(const TXString& a, const TXString& b) {
    if (a == b)
        return true;
    const auto numberA = ReadWorksheetNumber(a);
    const auto numberB = ReadWorksheetNumber(b);
    return numberA && numberB && *numberA == *numberB;
}

bool PassesFieldTest(const WorksheetCriterion::FieldTest& test, const HostObject& object) {
    const HostObject* record = WorksheetRecord(object, test.format);
    const int16_t index = record ? Document::FieldIndex(record, test.field) : int16_t{-1};
    if (index < 0)
        return false;
    return SameValue(Document::FieldValue(record, index).value_or(TXString()), test.value) == test.equal;
}

// A symbol instance whose definition bears the name, letter case ignored.
bool IsInstanceOf(const HostObject& object, const TXString& definitionName) {
    return object.kind == ObjectKinds::SymbolInstance && object.symbolDefinition &&
           object.symbolDefinition->name.EqualNoCase(definitionName);
}

} // namespace

const HostObject* WorksheetRecord(const HostObject& object, const TXString& formatName) {
    for (const HostObject* record : object.records)
        if (record->recordFormat && record->recordFormat->name.EqualNoCase(formatName))
            return record;
    return nullptr;
}

// "=", "DATABASE" in any letter case and "(", with blanks (those of the patterns' \s) between them.
bool IsWorksheetCriterion(const TXString& formula) {
    const std::string text = formula.GetStdString();
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    if (!text.starts_with('='))
        return false;
    size_t at = std::min(text.find_first_not_of(kBlanks, 1), text.size());
    constexpr std::string_view kName = "database";
    if (text.size() - at < kName.size() ||
        !std::equal(
            kName.begin(), kName.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
            [](char wanted, char c) { return wanted == std::tolower(static_cast<unsigned char>(c)); }))
        return false;
    at = text.find_first_not_of(kBlanks, at + kName.size());
    return at != std::string::npos && text[at] == '(';
}

std::optional<WorksheetCriterion> ReadWorksheetCriterion(const TXString& formula) {
    const std::string text = Trimmed(formula.GetStdString());
    std::smatch match;
    if (!std::regex_match(text, match, *kDatabaseForm))
        return std::nullopt;
    const std::string inside = match[1].str();
    const auto terms = SplitTerms(Enclosed(inside).value_or(inside));
    if (!terms)
        return std::nullopt;
    WorksheetCriterion criterion;
    for (const std::string& term : *terms)
        if (!ReadTerm(term, criterion))
            return std::nullopt;
    return criterion;
}

bool PassesWorksheetCriterion(const WorksheetCriterion& criterion, const HostObject& object) {
    for (const TXString& symbol : criterion.symbols)
        if (!IsInstanceOf(object, symbol))
            return false;
    for (const TXString& format : criterion.formats)
        if (!WorksheetRecord(object, format))
            return false;
    for (const WorksheetCriterion::FieldTest& test : criterion.fieldTests)
        if (!PassesFieldTest(test, object))
            return false;
    return true;
}

} // namespace Standin
