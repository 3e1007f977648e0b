#include "definitions/MaterialFile.h"

#include "definitions/TableText.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace MaterialFile {

namespace {

constexpr const char* kRoughness = "Roughness";
constexpr const char* kHeader =
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing";

// The fields of one row, read by column: every number read must be a number (or empty, read as 0), and
// the fields that the layout needs must not be empty.
class Row {
public:
    explicit Row(const TXStringArray& fields) : fFields(fields) {}

    TXString Text(std::size_t column) { return fFields[column]; }
    double Number(std::size_t column) {
        double value = 0;
        const TXString& text = fFields[column];
        if (!text.IsEmpty() && !gSDK->TextToNumber(text, value))
            fValid = false;
        return value;
    }
    bool Flag(std::size_t column) { return fFields[column] == "TRUE"; }
    void Require(std::initializer_list<std::size_t> columns) {
        for (std::size_t column : columns)
            if (fFields[column].IsEmpty())
                fValid = false;
    }
    bool Valid() const { return fValid; }

private:
    const TXStringArray& fFields;
    bool fValid = true;
};

TXString FlagText(bool flag) {
    return flag ? "TRUE" : "FALSE";
}

namespace TableText = VWFC::Definitions::TableText;

// Whether the wall survives the file: a size is written with its inner size, from which reading derives the
// wall again, rounded to nanometres. A wall lost there (an outer size so large that inner and outer are one
// number, a wall finer than a nanometre) would read back as another size.
bool WallReadsBack(const sMEPSize& size) {
    sMEPSize read = size;
    read.DeriveThickness();
    return read.thickness == size.thickness;
}

// A size that a section can have and the file holds: finite measures, a wall not below 0 that reads back
// and a bore inside the outer size.
bool IsPossible(const sMEPSize& size) {
    return std::isfinite(size.outer) && std::isfinite(size.inner) && std::isfinite(size.thickness) &&
           std::isfinite(size.maxLength) && size.thickness >= 0 && size.inner > 0 &&
           size.inner <= size.outer && WallReadsBack(size);
}

// NaN fails both comparisons.
bool IsPossibleRoughness(double roughness) {
    return roughness >= 0 && roughness <= kMaxRoughness;
}

// A size row rather than the header: its "Outer" field holds a number.
bool IsSizeRow(const TXString& line) {
    const TXStringArray fields = line.Split(u';');
    double outer = 0;
    return fields.GetSize() > 2 && gSDK->TextToNumber(fields[2], outer);
}

} // namespace

std::optional<sMEPSize> ReadSize(const TXString& line) {
    const TXStringArray fields = line.Split(u';');
    Row row(fields);
    sMEPSize size;
    switch (fields.GetSize()) {
    case 5:
        row.Require({1, 2, 4});
        size.article = row.Text(0);
        size.nominal = row.Text(1);
        size.outer = row.Number(2);
        size.thickness = row.Number(3);
        size.maxLength = row.Number(4);
        size.DeriveInner();
        break;
    case 9:
        row.Require({1, 2, 4, 5, 6, 7, 8});
        size.article = row.Text(0);
        size.nominal = row.Text(1);
        size.outer = row.Number(2);
        size.thickness = row.Number(3);
        size.maxLength = row.Number(4);
        size.useAsWidth = row.Flag(5);
        size.useAsHeight = row.Flag(6);
        size.useInLists = row.Flag(7);
        size.useForSizing = row.Flag(8);
        size.DeriveInner();
        break;
    case 10:
        row.Require({1, 4, 5, 6, 7, 8});
        size.article = row.Text(0);
        size.nominal = row.Text(1);
        size.outer = row.Number(2);
        size.inner = row.Number(3);
        size.thickness = row.Number(4);
        size.maxLength = row.Number(5);
        size.useAsWidth = row.Flag(6);
        size.useAsHeight = row.Flag(7);
        size.useInLists = row.Flag(8);
        size.useForSizing = row.Flag(9);
        if (size.inner != 0)
            size.DeriveThickness();
        else if (size.thickness != 0)
            size.DeriveInner();
        break;
    default:
        return std::nullopt;
    }
    if (!row.Valid() || !IsPossible(size))
        return std::nullopt;
    return size;
}

TXString WriteSize(const sMEPSize& size) {
    return size.article + ";" + size.nominal + ";" + TableText::Number(size.outer) + ";" +
           TableText::Number(size.inner) + ";" + TableText::Number(size.thickness) + ";" +
           TableText::Number(size.maxLength) + ";" + FlagText(size.useAsWidth) + ";" +
           FlagText(size.useAsHeight) + ";" + FlagText(size.useInLists) + ";" + FlagText(size.useForSizing);
}

std::optional<sMEPMaterial> Read(const TXString& name, const TXStringArray& lines,
                                 MEP::eDiscipline discipline, std::size_t* faultyLine,
                                 std::vector<std::size_t>* repeatedLines) {
    const auto refuse = [&](std::size_t index) -> std::optional<sMEPMaterial> {
        if (faultyLine)
            *faultyLine = index + 1;
        return std::nullopt;
    };
    sMEPMaterial material;
    material.name = name;
    if (!lines.IsEmpty()) {
        const TXStringArray fields = lines[0].Split(u';');
        if (fields.GetSize() >= 2) {
            Row row(fields);
            material.roughness = row.Number(1);
            if (!row.Valid() || !IsPossibleRoughness(material.roughness))
                return refuse(0);
        }
    }
    // Line 2 is the header, unless it is a size.
    const std::size_t firstSize = lines.GetSize() > 1 && IsSizeRow(lines[1]) ? 1 : 2;
    for (std::size_t i = firstSize; i < lines.GetSize(); ++i) {
        if (lines[i].IsEmpty())
            continue;
        std::optional<sMEPSize> size = ReadSize(lines[i]);
        if (!size)
            return refuse(i);
        if (discipline == MEP::kPiping)
            size->useAsHeight = false;
        const bool repeated = std::ranges::any_of(material.sizes, [&size](const sMEPSize& each) {
            return each.nominal.EqualNoCase(size->nominal);
        });
        if (repeated && repeatedLines)
            repeatedLines->push_back(i + 1);
        material.sizes.push_back(*size);
    }
    return material;
}

bool Fits(const sMEPMaterial& material) {
    return IsPossibleRoughness(material.roughness) &&
           std::ranges::all_of(material.sizes, [](const sMEPSize& size) {
               return TableText::FitsField(size.article) && TableText::FitsField(size.nominal) &&
                      !size.nominal.IsEmpty() && IsPossible(size);
           });
}

TXStringArray Write(const sMEPMaterial& material) {
    TXStringArray lines;
    lines.Append(TXString(kRoughness) + ";" + TableText::Number(material.roughness));
    lines.Append(kHeader);
    for (const sMEPSize& size : material.sizes)
        lines.Append(WriteSize(size));
    return lines;
}

} // namespace MaterialFile
