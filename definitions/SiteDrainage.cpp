/*
 * Computes rain flows and drain capacities with plain formulas, and looks up capacity factors for
 * long gutters in a table read from a file. Among the calculations only Ql uses the table, so
 * LoadData has to run before it; the static functions need no object. LoadData keeps one factor
 * row per row key and one factor per column key, which lets Ql index fFactors directly.
 */
#include "definitions/SiteDrainage.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableLines.h"
#include "host/MathUtils.h"
#include "services/Explorer.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Content = VWFC::Definitions::ContentFolder;

constexpr const char* kSiteDrainageFile = "Fl.csv";
// Gutters shorter than 50 times their depth need no capacity factor.
constexpr double kShortGutter = 50;
constexpr double kShortGutterTolerance = 0.1;
constexpr double kReduction = 0.85;
constexpr double kAreaExponent = 1.25;

// The index of the first key not below the value, else the last index.
size_t FirstNotBelow(const std::vector<double>& keys, double value) {
    // With the keys 50, 100 and 150, a value of 120 gives index 2, and so does 200. The keys must
    // not be empty, since size() - 1 would wrap around; Ql tests for that first.
    const auto found = std::find_if(keys.begin(), keys.end(), [value](double key) { return key >= value; });
    return found == keys.end() ? keys.size() - 1 : size_t(found - keys.begin());
}

// The numbers of the fields from the second on; false when one is not a number.
bool Numbers(const TXStringArray& fields, std::vector<double>& numbers) {
    // Cell 0 is skipped, as it holds the row key in a table row. Numbers read before a failing
    // cell remain in the vector, so the caller must discard them.
    for (size_t i = 1; i < fields.GetSize(); ++i) {
        const TXString number = VWFC::Definitions::TableLines::NumberText(fields.GetAt(i));
        if (!number.IsNumber())
            return false;
        numbers.push_back(number.atof());
    }
    return true;
}

} // namespace

std::vector<double> SiteDrainage::GetIntensities() {
    return {0.01, 0.015, 0.02, 0.025, 0.03, 0.04, 0.05, 0.06};
}

std::vector<SiteDrainage::sRiskFactor> SiteDrainage::GetRiskFactors() {
    return {
        {1.0, "Eaves gutters"},
        {1.5, "Eaves gutters where water overflowing could cause particular inconvenience"},
        {2.0,
         "Non-Eaves gutters and in all other circumstances where abnormally heavy rain or blockage in the "
         "roof drainage system would cause water to spillover into the buildin."},
        {3.0, "For non-Eaves gutters in buildins where an exceptional degree of protection is necessary."},
    };
}

double SiteDrainage::r(double intensity, const sRiskFactor& risk) {
    return intensity * risk.factor;
}

double SiteDrainage::Q(double a, double b, double c) {
    return a * b * c;
}

double SiteDrainage::Qn(double a, double b, double c) {
    return a * b * c;
}

// A roof 10 long, 5 wide and 4 high gives 50 without allowance and 10 · (5 + 4 / 2) = 70 with the
// slope; a given depth of 3 gives 30.
double SiteDrainage::A(int32_t windAllowance, double length, double width, double height, double depth) {
    switch (windAllowance) {
    case eWindAllowance_None:
        return length * width;
    case eWindAllowance_Slope:
        return length * (width + height / 2);
    case eWindAllowance_Given:
        return length * depth;
    default:
        return -1;
    }
}

// An area of 10000 mm² raised to 1.25 is 100000, which gives 2.78 l/s. Qse and Qsv differ in the
// coefficient alone and give 3.48 and 3.89 l/s for the same area.
double SiteDrainage::Qn(double area) {
    return 2.78e-05 * std::pow(area, kAreaExponent);
}

double SiteDrainage::Qse(double area) {
    return 3.48e-05 * std::pow(area, kAreaExponent);
}

double SiteDrainage::Qsv(double area) {
    return 3.89e-05 * std::pow(area, kAreaExponent);
}

double SiteDrainage::Ql(double a, double b, double c, double d, double e, bool firstColumn,
                        bool reduced) const {
    const double capacity = a * e;
    const double ratio = b / c;
    // Short gutters return before the table is consulted, so they get their capacity even when it
    // is empty.
    if (VWFC::Math::MathUtils::Lesserish(ratio, kShortGutter, kShortGutterTolerance))
        return capacity;
    if (fRowKeys.empty() || fColumnKeys.empty())
        return 0;
    const size_t column = firstColumn ? 0 : FirstNotBelow(fColumnKeys, d);
    const double factor = fFactors[FirstNotBelow(fRowKeys, ratio)][column];
    return capacity * factor * (reduced ? kReduction : 1);
}

// Doubling d multiplies the result by about 6.35 (2 to the power 2.667), while a larger k lowers
// it.
double SiteDrainage::Qrwp(double d, double k, double f) {
    return 2.5e-04 * std::pow(k, -0.167) * std::pow(d, 2.667) * std::pow(f, 1.667);
}

bool SiteDrainage::LoadData() {
    fRowKeys.clear();
    fColumnKeys.clear();
    fFactors.clear();
    TXStringArray lines;
    if (!Explorer::GetFileContent(Content::kSpecifier, Content::kUserFolder, Content::kGutterDimensioning,
                                  kSiteDrainageFile, lines))
        return false;
    // Line 1 is a title, line 2 the column keys from its second cell on, then one row per line.
    namespace TableLines = VWFC::Definitions::TableLines;
    const std::vector<TableLines::Record> records = TableLines::Read(lines, 1).records;
    const auto header = std::ranges::find(records, size_t(1), &TableLines::Record::line);
    // A header that fails part way may have filled some columns, so they are cleared. The result
    // is still true, because it tells only whether the file could be read.
    if (header == records.end() || !Numbers(header->cells, fColumnKeys)) {
        fColumnKeys.clear();
        return true;
    }
    for (auto record = header + 1; record != records.end(); ++record) {
        const TXStringArray& fields = record->cells;
        const TXString key = TableLines::NumberText(fields.GetAt(0));
        std::vector<double> factors;
        // The size test keeps each factor row as long as the column keys, which Ql relies on when
        // it indexes a column.
        if (!key.IsNumber() || !Numbers(fields, factors) || factors.size() != fColumnKeys.size())
            continue;
        fRowKeys.push_back(key.atof());
        fFactors.push_back(std::move(factors));
    }
    return true;
}
