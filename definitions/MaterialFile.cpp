#include "definitions/MaterialFile.h"

#include "definitions/TableLines.h"
#include "definitions/TableText.h"
#include "frame/ParameterLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <unordered_set>

namespace MaterialFile {

namespace {

constexpr const char* kRoughness = "Roughness";
constexpr const char* kHeader =
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing";

// The columns of the three row layouts, by the number of cells.
constexpr const char* kColumns5[] = {"Article", "Nominal", "Outer", "Thickness", "MaxLength"};
constexpr const char* kColumns9[] = {"Article",    "Nominal",     "Outer",      "Thickness",   "MaxLength",
                                     "UseAsWidth", "UseAsHeight", "UseInLists", "UseForSizing"};
constexpr const char* kColumns10[] = {"Article",   "Nominal",    "Outer",       "Inner",      "Thickness",
                                      "MaxLength", "UseAsWidth", "UseAsHeight", "UseInLists", "UseForSizing"};

// The fields of one row, read by column: every number read must be a number (or empty, read as 0), and
// the fields that the layout needs must not be empty. The first fault is the row's reason.
class Row {
public:
    Row(const TXStringArray& fields, std::span<const char* const> names) : fFields(fields), fNames(names) {}

    TXString Text(std::size_t column) { return fFields[column]; }
    double Number(std::size_t column) {
        double value = 0;
        const TXString text = VWFC::Definitions::TableLines::NumberText(fFields[column]);
        if (!text.IsEmpty() && !gSDK->TextToNumber(text, value)) {
            TXString reason = FillResourceText(GlobalText("Table_NotANumber"), Name(column));
            reason.Replace("^1", VWFC::Definitions::TableText::Quoted(fFields[column]));
            Refuse(reason);
        }
        return value;
    }
    bool Flag(std::size_t column) { return fFields[column] == "TRUE"; }
    void Require(std::initializer_list<std::size_t> columns) {
        for (std::size_t column : columns)
            if (fFields[column].IsEmpty())
                Refuse(FillResourceText(GlobalText("Table_CellEmpty"), Name(column)));
    }
    void Refuse(const TXString& reason) {
        if (fReason.IsEmpty())
            fReason = reason;
    }
    bool Valid() const { return fReason.IsEmpty(); }
    const TXString& Reason() const { return fReason; }

private:
    TXString Name(std::size_t column) const { return column < fNames.size() ? fNames[column] : ""; }

    const TXStringArray& fFields;
    std::span<const char* const> fNames;
    TXString fReason;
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
bool IsSizeRow(const TXStringArray& fields) {
    double outer = 0;
    return fields.GetSize() > 2 &&
           gSDK->TextToNumber(VWFC::Definitions::TableLines::NumberText(fields[2]), outer);
}

std::span<const char* const> ColumnsOf(std::size_t cells) {
    switch (cells) {
    case 5:
        return kColumns5;
    case 9:
        return kColumns9;
    case 10:
        return kColumns10;
    default:
        return {};
    }
}

// The cell of each column of the layout whose number of cells the header has, when the header names every
// one of them (in any order, blanks and letter case aside); none for any other header, whose rows are read
// by position.
std::optional<std::vector<std::size_t>> ColumnsNamed(const TXStringArray& header) {
    const std::span<const char* const> names = ColumnsOf(header.GetSize());
    if (names.empty())
        return std::nullopt;
    std::vector<std::size_t> cells;
    for (const char* name : names) {
        const std::optional<std::size_t> cell = VWFC::Definitions::TableLines::CellNamed(header, name);
        if (!cell)
            return std::nullopt;
        cells.push_back(*cell);
    }
    return cells;
}

// The row's cells in the layout's order: taken by the header's names when it names the columns and the row
// has as many cells as the header, else as they stand.
TXStringArray InLayoutOrder(const TXStringArray& cells,
                            const std::optional<std::vector<std::size_t>>& named) {
    if (!named || cells.GetSize() != named->size())
        return cells;
    TXStringArray ordered;
    for (std::size_t cell : *named)
        ordered.Append(cells[cell]);
    return ordered;
}

std::optional<sMEPSize> ReadSizeCells(const TXStringArray& fields, TXString* reason = nullptr) {
    Row row(fields, ColumnsOf(fields.GetSize()));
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
        row.Refuse(GlobalText("Material_CellCount"));
        break;
    }
    if (row.Valid() && !IsPossible(size))
        row.Refuse(GlobalText("Material_Impossible"));
    using VWFC::PluginSupport::FieldLimits::kPieceLength;
    if (row.Valid() && size.maxLength != 0 &&
        !(size.maxLength >= kPieceLength.least && size.maxLength <= kPieceLength.greatest))
        row.Refuse(
            TXString(kPieceLength.name) + " " +
            FillResourceText(GlobalText("Limits_Found"), TableText::Number(size.maxLength)) + ", " +
            FillResourceText(GlobalText("Limits_NoneOr"),
                             VWFC::PluginSupport::LimitsText(kPieceLength.least, kPieceLength.greatest)));
    if (row.Valid())
        return size;
    if (reason)
        *reason = row.Reason();
    return std::nullopt;
}

} // namespace

std::optional<sMEPSize> ReadSize(const TXString& line) {
    TXStringArray lines;
    lines.Append(line);
    const VWFC::Definitions::TableLines::Records records = VWFC::Definitions::TableLines::Read(lines);
    if (records.records.size() != 1 || !records.records[0].closed)
        return std::nullopt;
    return ReadSizeCells(records.records[0].cells);
}

TXString WriteSize(const sMEPSize& size) {
    namespace TableLines = VWFC::Definitions::TableLines;
    return TableLines::Cell(size.article, u';') + ";" + TableLines::Cell(size.nominal, u';') + ";" +
           TableText::Number(size.outer) + ";" + TableText::Number(size.inner) + ";" +
           TableText::Number(size.thickness) + ";" + TableText::Number(size.maxLength) + ";" +
           FlagText(size.useAsWidth) + ";" + FlagText(size.useAsHeight) + ";" + FlagText(size.useInLists) +
           ";" + FlagText(size.useForSizing);
}

std::optional<sMEPMaterial> Read(const TXString& name, const TXStringArray& lines,
                                 MEP::eDiscipline discipline, std::size_t* faultyLine,
                                 std::vector<std::size_t>* repeatedLines, TXString* reason) {
    namespace TableLines = VWFC::Definitions::TableLines;
    const auto refuse = [&](std::size_t index, const TXString& why) -> std::optional<sMEPMaterial> {
        if (faultyLine)
            *faultyLine = index + 1;
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const TableLines::Records records = TableLines::Read(lines);
    // Letters lost on the way in would be written back lost.
    if (records.undecodedLine)
        return refuse(*records.undecodedLine, GlobalText("Table_NotUTF8"));
    sMEPMaterial material;
    material.name = name;
    std::size_t first = 0;
    if (!records.records.empty() && records.records[0].line == 0) {
        const TXStringArray& fields = records.records[0].cells;
        if (fields.GetSize() >= 2) {
            constexpr const char* kNames[] = {"", kRoughness};
            Row row(fields, kNames);
            material.roughness = row.Number(1);
            if (row.Valid() && !IsPossibleRoughness(material.roughness))
                row.Refuse(TXString(kRoughness) + " " +
                           FillResourceText(GlobalText("Limits_Found"), fields[1]) + ", " +
                           VWFC::PluginSupport::LimitsText(0, kMaxRoughness));
            if (!row.Valid())
                return refuse(0, row.Reason());
        }
        first = 1;
    }
    // Line 2 is the header, unless it is a size.
    std::optional<std::vector<std::size_t>> named;
    if (first < records.records.size() && records.records[first].line == 1 &&
        !IsSizeRow(records.records[first].cells))
        named = ColumnsNamed(records.records[first++].cells);
    std::unordered_set<TXString, HashNoCase, EqualToNoCase> nominals;
    for (std::size_t i = first; i < records.records.size(); ++i) {
        const TableLines::Record& record = records.records[i];
        TXString why = GlobalText("Table_QuoteOpen");
        std::optional<sMEPSize> size =
            record.closed ? ReadSizeCells(InLayoutOrder(record.cells, named), &why) : std::nullopt;
        if (!size)
            return refuse(record.line, why);
        if (discipline == MEP::kPiping)
            size->useAsHeight = false;
        if (!nominals.insert(size->nominal).second && repeatedLines)
            repeatedLines->push_back(record.line + 1);
        material.sizes.push_back(std::move(*size));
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
