// Sorting and merging work on the values of the last recalculation, never on the objects, so that a merged
// sub-row shows what its objects showed.

#include "standin/worksheets/WorksheetSubrows.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Standin {

namespace {

// Turns the operators' column numbers into indices and keeps their order: {3, -1, 1} over sub-rows
// of three values gives {2, 0}. The width is taken from the first sub-row only, so all sub-rows
// must be equally wide; the callers index them without another check.
std::vector<size_t> UsedColumns(const std::array<int16_t, 3>& columns,
                                const std::vector<WorksheetSubrow>& subrows) {
    std::vector<size_t> used;
    const size_t width = subrows.empty() ? 0 : subrows.front().size();
    for (const int16_t column : columns)
        if (column >= 1 && size_t(column) <= width)
            used.push_back(size_t(column) - 1);
    return used;
}

std::string Folded(const TXString& text) {
    std::string folded = text.GetStdString();
    // Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
    // a negative char, which bytes beyond ASCII can be.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return folded;
}

// Negative, zero or positive as a sorts before, with or after b.
int Compare(const WorksheetCellValue& a, const WorksheetCellValue& b) {
    // Values of different kinds are ordered by the kind constants themselves, so the order empty,
    // number, text rests on their numeric values.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == WorksheetCellValue::kNumber)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (a.kind == WorksheetCellValue::kText)
        return Folded(a.text).compare(Folded(b.text));
    return 0;
}

// Folds one more cell into the value kept so far. 5 and 7 give 12; two equal 1s stay 1, but give 2
// in a counting column. A text beside a different text or a number gives an empty value, and a
// later number or text does not fill it again.
WorksheetCellValue Merged(const WorksheetCellValue& kept, const WorksheetCellValue& added, bool counting) {
    if (kept == added && !(counting && kept.kind == WorksheetCellValue::kNumber))
        return kept;
    if (kept.kind == WorksheetCellValue::kNumber && added.kind == WorksheetCellValue::kNumber) {
        const double sum = kept.number + added.number;
        return {WorksheetCellValue::kNumber, sum, WorksheetNumberText(sum)};
    }
    return {};
}

} // namespace

void SortWorksheetSubrows(std::vector<WorksheetSubrow>& subrows, const WorksheetColumnOperators& operators) {
    const std::vector<size_t> keys = UsedColumns(operators.sort, subrows);
    if (keys.empty())
        return;
    std::stable_sort(subrows.begin(), subrows.end(), [&](const WorksheetSubrow& a, const WorksheetSubrow& b) {
        // The first key that tells the two sub-rows apart decides, and later keys are looked at
        // only on a tie. Returning false when all tie is what lets the stable sort keep their
        // earlier order.
        for (const size_t key : keys)
            if (const int order = Compare(a[key], b[key]))
                return order < 0;
        return false;
    });
}

// One pass over the sub-rows: the first of each group moves to the merged list, and later ones are
// folded into it cell by cell. The map holds positions rather than pointers, as the list may
// reallocate while it grows.
void SummarizeWorksheetSubrows(std::vector<WorksheetSubrow>& subrows,
                               const WorksheetColumnOperators& operators, const std::vector<bool>& counting) {
    const std::vector<size_t> keys = UsedColumns(operators.summarize, subrows);
    if (keys.empty())
        return;
    std::vector<WorksheetSubrow> merged;
    // The merged sub-row of each combination of key values, by the key values' texts and kinds.
    std::map<std::vector<std::pair<int16_t, std::string>>, size_t> groups;
    for (WorksheetSubrow& subrow : subrows) {
        // The kind is part of the key, so the number 2 and the text "2" stay in separate groups.
        // Texts are compared here with their letter case, unlike in sorting: "Oak" and "oak" sort
        // as equal but do not merge.
        std::vector<std::pair<int16_t, std::string>> key;
        for (const size_t column : keys)
            key.emplace_back(subrow[column].kind,
                             subrow[column].kind == WorksheetCellValue::kNumber
                                 ? WorksheetNumberText(subrow[column].number).GetStdString()
                                 : subrow[column].text.GetStdString());
        // The size of the merged list is the index this sub-row gets if its key is new; for a
        // known key, emplace leaves the stored index alone.
        const auto [group, added] = groups.emplace(std::move(key), merged.size());
        if (added) {
            merged.push_back(std::move(subrow));
            continue;
        }
        WorksheetSubrow& into = merged[group->second];
        // The counting list may be shorter than the sub-row, or empty as by default; columns
        // beyond its end count as ordinary ones.
        for (size_t column = 0; column < into.size(); ++column)
            into[column] = Merged(into[column], subrow[column], column < counting.size() && counting[column]);
    }
    subrows = std::move(merged);
}

// Rounded to nine decimals first, so that a converted value shows as the user reckons it ("3.6", not
// "3.5999999999999996").
TXString WorksheetNumberText(double number) {
    constexpr double kShownScale = 1e9;
    // From 1e9 on, neighbouring doubles lie about 1e-7 apart, so there is no ninth decimal left to
    // round and the number is taken as it is.
    const double shown = std::abs(number) < 1e9 ? std::round(number * kShownScale) / kShownScale : number;
    // Adding 0.0 turns a negative zero into a plain one: -1e-10 rounds to -0.0 and would otherwise
    // keep its sign. Infinities and NaN take the other conversion.
    return std::isfinite(shown) ? TXString::ToStringShortest(shown + 0.0) : TXString::ToStringReal(shown, 0);
}

} // namespace Standin
