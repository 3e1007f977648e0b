/*
 * Writes a worksheet into a workbook sheet row by row, and keeps a record of the read-only cells
 * so that they can be read back from the workbook. ExportWorksheet walks the worksheet's rows and
 * passes one running sheet row by reference through the header, database and content steps, which
 * move it on as they write. On the way the database rows add to fExportedCells and fPopupChoices,
 * so ExportExportedValues and ExportPopupData have to run after the worksheets they cover. When a
 * sheet runs out of rows, false travels back up and fRowsNotHeld tells where. Worksheet rows and
 * columns count from 1, sheet rows and columns from 0.
 */
#include "annotation/WorkbookLayout.h"

#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace Zeruzid {

namespace {

using VazavaZerev::Filing::ExcelCellKind;
using VazavaZerev::Filing::ExcelCellStyle;
using VazavaZerev::Filing::IExcelFile;
using VazavaZerev::Filing::IExcelFileSheet;
using VazavaZerev::Filing::kExcelCell_Empty;
using VazavaZerev::Filing::kExcelCell_Number;

// Moves the running row on; false, the row kept, when it would pass the last workbook row.
bool Advance(int16_t& row, int32_t by) {
    // The sum is worked out as int, so it cannot wrap round in int16_t before it is compared.
    if (row + by > kLastWorkbookRow)
        return false;
    row = int16_t(row + by);
    return true;
}

void Fill(IExcelFileSheet* sheet, int16_t row, int16_t column, const ExcelCellStyle& style) {
    sheet->SetCellFill(row, column, style.fillKind, style.fillForeColor, style.fillBackColor,
                       style.fillPattern, false);
}

// A value that is neither number nor text writes nothing, so the cell stays as it was.
void WriteValue(IExcelFileSheet* sheet, int16_t row, int16_t column, const WorksheetCellValue& value) {
    if (value.kind == WorksheetCellValue::kNumber)
        sheet->SetCellNumber(row, column, value.number);
    else if (value.kind == WorksheetCellValue::kText)
        sheet->SetCellString(row, column, value.text);
}

// "ExportedValues" holds the read-only cells in blocks of four columns side by side (sheet, row, column,
// value), each with its title row and as many cells as a sheet has rows below it: the cells of one
// workbook fill one block after another.
constexpr int32_t kExportedValuesColumns = 4;
// The largest int16_t, the type the sheet calls take for a column. The last block that fits is
// number 8191: it starts at column 32764 and ends at 32767.
constexpr int32_t kLastWorkbookColumn = 32767;

// The row (from 1) and the block's first column of the index-th cell.
std::pair<int16_t, int32_t> ExportedValuesPlace(size_t index) {
    // Row 0 is left for the titles. Index 0 gives row 1 of the block at column 0, index
    // kLastWorkbookRow - 1 the last row of that block, and index kLastWorkbookRow row 1 of the
    // block at column 4. The block number is capped before it is multiplied, so a huge index still
    // yields a column that fits int32_t and that the caller can recognise as too far right.
    return {int16_t(1 + index % kLastWorkbookRow),
            int32_t(std::min<size_t>(index / kLastWorkbookRow, kLastWorkbookColumn)) *
                kExportedValuesColumns};
}

// The read-only cell a row of "ExportedValues" holds in the block from the column `first`; none for a row
// that names no sheet or no cell a sheet has.
std::optional<cWorksheetManager::ExportedCell> ReadExportedCell(IExcelFileSheet& sheet, int16_t row,
                                                                int16_t first) {
    cWorksheetManager::ExportedCell cell;
    // Starting from 0, which the range check refuses, a place that is not filled in counts as no
    // cell.
    double place[2] = {0, 0};
    sheet.GetCellString(row, first, cell.sheet);
    sheet.GetCellNumber(row, int16_t(first + 1), place[0]);
    sheet.GetCellNumber(row, int16_t(first + 2), place[1]);
    // Both places are stored counting from 1. The ranges are tested in negated form so that NaN is
    // refused as well, and they make the casts to int16_t below valid.
    if (cell.sheet.IsEmpty() || !(place[0] >= 1 && place[0] <= kLastWorkbookRow + 1) ||
        !(place[1] >= 1 && place[1] <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    cell.row = int16_t(place[0] - 1);
    cell.column = int16_t(place[1] - 1);
    const int16_t valueColumn = int16_t(first + 3);
    ExcelCellKind kind = kExcelCell_Empty;
    sheet.GetCellKind(row, valueColumn, kind);
    // The text is read for a number too, but the cell's kind decides. With neither a number nor
    // any text the value keeps its default kind and the cell is still returned, since an exported
    // read-only cell may have been empty.
    sheet.GetCellString(row, valueColumn, cell.value.text);
    if (kind == kExcelCell_Number) {
        cell.value.kind = WorksheetCellValue::kNumber;
        sheet.GetCellNumber(row, valueColumn, cell.value.number);
    } else if (!cell.value.text.IsEmpty()) {
        cell.value.kind = WorksheetCellValue::kText;
    }
    return cell;
}

// Puts back the summarize columns that reading a database row takes away, once its sub-rows are written,
// and works the worksheet out again so that it shows them as before.
class SummarizeColumnsKeeper {
public:
    // Must be built before the database row is read, because it has to note the operators while
    // the summarize columns are still there.
    SummarizeColumnsKeeper(MCObjectHandle worksheet, int16_t databaseRow)
        : fWorksheet(worksheet), fDatabaseRow(databaseRow) {
        gSDK->GetWorksheetColumnOperators(worksheet, databaseRow, fOperators);
    }
    // A copy would put the operators back and recalculate a second time.
    SummarizeColumnsKeeper(const SummarizeColumnsKeeper&) = delete;
    SummarizeColumnsKeeper& operator=(const SummarizeColumnsKeeper&) = delete;
    ~SummarizeColumnsKeeper() {
        // Without summarize columns there is nothing to put back, which spares the recalculation.
        if (fOperators.summarize == WorksheetColumnOperators().summarize)
            return;
        gSDK->SetWorksheetColumnOperators(fWorksheet, fDatabaseRow, fOperators);
        gSDK->RecalculateWorksheet(fWorksheet);
    }

private:
    MCObjectHandle fWorksheet;
    int16_t fDatabaseRow;
    WorksheetColumnOperators fOperators;
};

} // namespace

// Returns the named sheet ready for writing: an existing one as it is, or, when it is missing or
// to be replaced, a newly added one. The result is empty when the sheet cannot be fetched in the
// end. tellUnopened silences just the message about opening; a failure to add the sheet is
// reported either way.
VCOMPtr<IExcelFileSheet> cWorksheetManager::PrepareSheet(IExcelFile* workbook, const TXString& name,
                                                         bool replace, bool tellUnopened) {
    IExcelFileSheet* found = nullptr;
    const bool exists = workbook->GetSheetByName(name, &found) == kVCOMError_NoError;
    VCOMPtr<IExcelFileSheet> sheet(found);
    if (exists && replace) {
        // The pointer is let go before its sheet is deleted, and being empty it also leads to the
        // AddSheet call below.
        sheet = {};
        workbook->DeleteSheet(name);
    }
    if (!sheet && workbook->AddSheet(name) != kVCOMError_NoError)
        gSDK->AlertCritical("Unable to create Sheet " + name, "");
    // Fetched afresh, since the sheet may have been added just now; this also catches an AddSheet
    // that failed.
    found = nullptr;
    if (workbook->GetSheetByName(name, &found) != kVCOMError_NoError) {
        if (tellUnopened)
            gSDK->AlertCritical("Unable to open Sheet " + name, "");
        return {};
    }
    return VCOMPtr<IExcelFileSheet>(found);
}

void cWorksheetManager::ExportWorksheetHeaderRow(IExcelFileSheet* sheet, int16_t& row,
                                                 const int16_t& columnCount, const TXString& name) const {
    // The name goes into the first cell alone, while the title fill covers the worksheet's full
    // width.
    sheet->SetCellString(row, 0, name);
    for (int16_t column = 0; column < columnCount; ++column)
        Fill(sheet, row, column, fKeyAndTitleStyle);
    Advance(row, 1);
}

// Writes two rows per database, the column formulas and below them the field style names. False
// means that the two rows, or a row after them for the content, do not fit.
bool cWorksheetManager::ExportDBHeaderRows(const cVirtualDatabase& database, IExcelFileSheet* sheet,
                                           int16_t& row) const {
    // Room for both rows is checked before anything is written, so the first Advance below cannot
    // fail.
    if (row + 1 > kLastWorkbookRow)
        return false;
    for (const auto& [index, column] : database.columns) {
        sheet->SetCellString(row, index, column.formula);
        Fill(sheet, row, index, fDatabaseHeaderStyle);
        if (database.titleRowAbove)
            Fill(sheet, int16_t(row - 1), index, fDatabaseHeaderStyle);
    }
    Advance(row, 1);
    for (const auto& [index, column] : database.columns) {
        TXString styleName;
        if (FieldStyleToString(column.fieldStyle, styleName))
            sheet->SetCellString(row, index, styleName);
        Fill(sheet, row, index, fDatabaseHeaderStyle);
    }
    return Advance(row, 1);
}

bool cWorksheetManager::ExportDBContentRows(cVirtualDatabase& database, IExcelFileSheet* sheet,
                                            int16_t& row) {
    // Each object takes one row. With objects in rows 5 and 6 the running row ends at 8 and
    // ExportWorksheet moves it to 9 for a following worksheet row, leaving 7 and 8 empty.
    const int32_t subrows = gSDK->GetWorksheetSubrowCount(database.worksheet, database.databaseRow);
    // The empty rows after the objects may pass the last row: nothing is left out, and the next row written
    // finds no room.
    if (subrows < 1) {
        Advance(row, 1);
        return true;
    }
    const TXString trueText = TXResStr("WorksheetManager", "ValueTrue");
    const TXString falseText = TXResStr("WorksheetManager", "ValueFalse");
    TXString sheetName;
    sheet->GetSheetName(sheetName);
    for (int32_t subrow = 1; subrow <= subrows; ++subrow) {
        for (const auto& [index, column] : database.columns) {
            // The map's index is the sheet column from 0, while the host and keyColumn count from
            // 1.
            const int16_t worksheetColumn = int16_t(index + 1);
            WorksheetCellValue value;
            gSDK->GetWorksheetSubrowCellValue(database.worksheet, {database.databaseRow, worksheetColumn},
                                              subrow, value);
            if (column.fieldStyle == FieldStyle::kBoolean && !database.booleansAsNumbers) {
                // Anything but the number 1, an empty value included, is written as the false
                // text. The conversion comes before the cell is recorded, so fExportedCells holds
                // the value as the sheet shows it.
                const bool isTrue = value.kind == WorksheetCellValue::kNumber && value.number == 1;
                value = {WorksheetCellValue::kText, 0, isTrue ? trueText : falseText};
            }
            WriteValue(sheet, row, index, value);
            const bool key = worksheetColumn == database.keyColumn;
            // Key cells are left out of the record even when their column is read-only.
            if (column.readOnly && !key)
                fExportedCells.push_back({sheetName, row, index, value});
            Fill(sheet, row, index,
                 key               ? fKeyAndTitleStyle
                 : column.readOnly ? fReadOnlyStyle
                                   : fEditableStyle);
        }
        if (!Advance(row, 1)) {
            // Filling the last sheet row with the last object is still a complete export.
            if (subrow == subrows)
                return true;
            // Names the first object without a row: if object 10 took the last row and there are
            // 12, this is 11.
            fRowsNotHeld.object = subrow + 1;
            return false;
        }
    }
    Advance(row, 1);
    return true;
}

bool cWorksheetManager::ExportDatabaseRow(MCObjectHandle worksheet, int16_t worksheetRow, int16_t columnCount,
                                          IExcelFileSheet* sheet, int16_t& row, bool titleRowAbove,
                                          bool booleansAsNumbers) {
    // Declared first, so its destructor runs on every return, after the sub-rows have been read
    // and written.
    const SummarizeColumnsKeeper keeper(worksheet, worksheetRow);
    cVirtualDatabase database;
    database.ReadFromWorksheet(worksheet, worksheetRow, columnCount);
    // Choices are gathered under the pair of field name and localized name, and wait there for
    // ExportPopupData.
    for (const auto& [index, column] : database.columns)
        if (!column.choices.empty())
            fPopupChoices.emplace(std::make_pair(column.fieldName, column.localizedFieldName),
                                  column.choices);
    database.booleansAsNumbers = booleansAsNumbers;
    database.titleRowAbove = titleRowAbove;
    // The content starts where the headers left the running row, so it is skipped when they did
    // not fit.
    return ExportDBHeaderRows(database, sheet, row) && ExportDBContentRows(database, sheet, row);
}

void cWorksheetManager::ExportCell(MCObjectHandle worksheet, const WorksheetCell& cell,
                                   IExcelFileSheet* sheet, const int16_t& row, const int16_t& column) {
    WorksheetCellValue value;
    if (worksheet && sheet && gSDK->GetWorksheetCellValue(worksheet, cell, value))
        WriteValue(sheet, row, column, value);
}

bool cWorksheetManager::ExportWorksheet(MCObjectHandle worksheet, const TXString& name,
                                        IExcelFileSheet* sheet, bool includeStaticData,
                                        bool booleansAsNumbers) {
    int16_t rows = 0;
    int16_t columnCount = 0;
    gSDK->GetWorksheetRowColumnCount(worksheet, rows, columnCount);
    int16_t row = 0;
    // Clears what an earlier worksheet may have left, as the caller reads this after a false
    // result.
    fRowsNotHeld = {};
    ExportWorksheetHeaderRow(sheet, row, columnCount, name);
    // With -1 a database in worksheet row 1 has no title row above it: 0 would equal worksheetRow
    // - 1 and give the name row the database header fill.
    int16_t lastStaticRow = -1;
    for (int16_t worksheetRow = 1; worksheetRow <= rows; ++worksheetRow) {
        // Set before the row is written, so that a failure inside ExportDatabaseRow already names
        // the right row; object stays 0 unless the content rows run out.
        fRowsNotHeld.worksheetRow = worksheetRow;
        fRowsNotHeld.object = 0;
        if (gSDK->IsWorksheetDatabaseRow(worksheet, worksheetRow)) {
            if (!ExportDatabaseRow(worksheet, worksheetRow, columnCount, sheet, row,
                                   lastStaticRow == worksheetRow - 1, booleansAsNumbers))
                return false;
        } else if (includeStaticData) {
            lastStaticRow = worksheetRow;
            for (int16_t column = 1; column <= columnCount; ++column)
                ExportCell(worksheet, {worksheetRow, column}, sheet, row, int16_t(column - 1));
        }
        // The sheet row moves on even for static rows that are not exported, which leaves them
        // blank. After the last worksheet row no further room is needed, so a worksheet may end
        // exactly on the last sheet row.
        if (worksheetRow < rows && !Advance(row, 1)) {
            // The current row was written; it is the next one that has no place.
            fRowsNotHeld = {int16_t(worksheetRow + 1), 0};
            return false;
        }
    }
    fRowsNotHeld = {};
    return true;
}

void cWorksheetManager::ExportPopupData(IExcelFile* workbook, bool replace) const {
    const VCOMPtr<IExcelFileSheet> sheet = PrepareSheet(workbook, kPopupSheet, replace, false);
    if (!sheet)
        return;
    // One column per field: its localized name on top, or the plain name when that is empty, and
    // the choices below, with the key standing in for an empty shown text.
    int16_t column = 0;
    for (const auto& [field, choices] : fPopupChoices) {
        sheet->SetCellString(0, column, field.second.IsEmpty() ? field.first : field.second);
        int16_t row = 1;
        for (const auto& [key, shown] : choices)
            sheet->SetCellString(row++, column, shown.IsEmpty() ? key : shown);
        ++column;
    }
}

// Rewrites the whole sheet from two sources: the former entries of sheets that recorded no cells
// in this run, then the cells recorded now. Entries for a sheet in both are taken from this run,
// so no outdated values remain beside the new ones.
void cWorksheetManager::ExportExportedValues(IExcelFile* workbook) {
    IExcelFileSheet* found = nullptr;
    const bool exists = workbook->GetSheetByName(kExportedValuesSheet, &found) == kVCOMError_NoError;
    VCOMPtr<IExcelFileSheet> former(found);
    if (fExportedCells.empty() && !exists)
        return;
    std::vector<ExportedCell> cells;
    if (former) {
        const auto written = [this](const TXString& sheet) {
            return std::ranges::any_of(fExportedCells,
                                       [&sheet](const ExportedCell& cell) { return cell.sheet == sheet; });
        };
        // The former entries have to be read before PrepareSheet below deletes their sheet.
        for (ExportedCell& kept : ReadExportedCells(*former.Get()))
            if (!written(kept.sheet))
                cells.push_back(std::move(kept));
        former = {};
    }
    cells.insert(cells.end(), fExportedCells.begin(), fExportedCells.end());
    // Emptied here, before anything can fail, so that the next workbook starts its own record.
    fExportedCells.clear();
    const VCOMPtr<IExcelFileSheet> sheet = PrepareSheet(workbook, kExportedValuesSheet, true, false);
    if (!sheet)
        return;
    const char* const titles[] = {"ExportedValues_Sheet", "ExportedValues_Row", "ExportedValues_Column",
                                  "ExportedValues_Value"};
    for (size_t index = 0; index < cells.size(); ++index) {
        const ExportedCell& cell = cells[index];
        const auto [row, first] = ExportedValuesPlace(index);
        // Once a block would pass the last column, the cells written so far stay, and the user is
        // told how many are left out and the sheet and row of the first of them.
        if (first + kExportedValuesColumns - 1 > kLastWorkbookColumn) {
            gSDK->AlertCritical(TXResStr("WorksheetManager", "Alert_ExportedValuesFull"),
                                FillResourceText(TXResStr("WorksheetManager", "ExportedValues_LeftOut"),
                                                 TXString::ToStringInt(int64_t(cells.size() - index))) +
                                    " " + cell.sheet + ", " +
                                    TXResStr("WorksheetManager", "ExportedValues_Row") + " " +
                                    TXString::ToStringInt(cell.row + 1));
            return;
        }
        // Titles are written along with a block's first cell, so an unused block has none, which
        // is where ReadExportedCells stops.
        if (row == 1)
            for (int32_t column = 0; column < kExportedValuesColumns; ++column) {
                sheet->SetCellString(0, int16_t(first + column),
                                     TXResStr("WorksheetManager", titles[column]));
                Fill(sheet.Get(), 0, int16_t(first + column), fDatabaseHeaderStyle);
            }
        sheet->SetCellString(row, int16_t(first), cell.sheet);
        // Stored counting from 1; ReadExportedCell takes the 1 off again.
        sheet->SetCellNumber(row, int16_t(first + 1), cell.row + 1);
        sheet->SetCellNumber(row, int16_t(first + 2), cell.column + 1);
        WriteValue(sheet.Get(), row, int16_t(first + 3), cell.value);
    }
}

std::vector<cWorksheetManager::ExportedCell> cWorksheetManager::ReadExportedCells(IExcelFileSheet& sheet) {
    int16_t rows = 0;
    int16_t columns = 0;
    sheet.GetRowCount(rows);
    sheet.GetColumnCount(columns);
    std::vector<ExportedCell> cells;
    // Goes through whole blocks of four columns and ends at the first without a title.
    for (int32_t first = 0; first + kExportedValuesColumns <= columns; first += kExportedValuesColumns) {
        TXString title;
        sheet.GetCellString(0, int16_t(first), title);
        if (title.IsEmpty())
            break;
        // A sheet used to its last row reports that row as its count.
        for (int32_t row = 1; row <= std::min<int32_t>(rows, kLastWorkbookRow); ++row)
            if (std::optional<ExportedCell> cell = ReadExportedCell(sheet, int16_t(row), int16_t(first)))
                cells.push_back(std::move(*cell));
    }
    return cells;
}

} // namespace Zeruzid
