#include "annotation/WorkbookLayout.h"

#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"

#include <algorithm>
#include <limits>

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
    if (row + by > kLastWorkbookRow)
        return false;
    row = int16_t(row + by);
    return true;
}

void Fill(IExcelFileSheet* sheet, int16_t row, int16_t column, const ExcelCellStyle& style) {
    sheet->SetCellFill(row, column, style.fillKind, style.fillForeColor, style.fillBackColor,
                       style.fillPattern, false);
}

void WriteValue(IExcelFileSheet* sheet, int16_t row, int16_t column, const WorksheetCellValue& value) {
    if (value.kind == WorksheetCellValue::kNumber)
        sheet->SetCellNumber(row, column, value.number);
    else if (value.kind == WorksheetCellValue::kText)
        sheet->SetCellString(row, column, value.text);
}

// Puts back the summarize columns that reading a database row takes away, once its sub-rows are written,
// and works the worksheet out again so that it shows them as before.
class SummarizeColumnsKeeper {
public:
    SummarizeColumnsKeeper(MCObjectHandle worksheet, int16_t databaseRow)
        : fWorksheet(worksheet), fDatabaseRow(databaseRow) {
        gSDK->GetWorksheetColumnOperators(worksheet, databaseRow, fOperators);
    }
    SummarizeColumnsKeeper(const SummarizeColumnsKeeper&) = delete;
    SummarizeColumnsKeeper& operator=(const SummarizeColumnsKeeper&) = delete;
    ~SummarizeColumnsKeeper() {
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

VCOMPtr<IExcelFileSheet> cWorksheetManager::PrepareSheet(IExcelFile* workbook, const TXString& name,
                                                         bool replace, bool tellUnopened) {
    IExcelFileSheet* found = nullptr;
    const bool exists = workbook->GetSheetByName(name, &found) == kVCOMError_NoError;
    VCOMPtr<IExcelFileSheet> sheet(found);
    if (exists && replace) {
        sheet = {};
        workbook->DeleteSheet(name);
    }
    if (!sheet && workbook->AddSheet(name) != kVCOMError_NoError)
        gSDK->AlertCritical("Unable to create Sheet " + name, "");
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
    sheet->SetCellString(row, 0, name);
    for (int16_t column = 0; column < columnCount; ++column)
        Fill(sheet, row, column, fKeyAndTitleStyle);
    Advance(row, 1);
}

bool cWorksheetManager::ExportDBHeaderRows(const cVirtualDatabase& database, IExcelFileSheet* sheet,
                                           int16_t& row) const {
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
    const int32_t subrows = gSDK->GetWorksheetSubrowCount(database.worksheet, database.databaseRow);
    if (subrows < 1)
        return Advance(row, 1);
    const TXString trueText = TXResStr("WorksheetManager", "ValueTrue");
    const TXString falseText = TXResStr("WorksheetManager", "ValueFalse");
    TXString sheetName;
    sheet->GetSheetName(sheetName);
    for (int32_t subrow = 1; subrow <= subrows; ++subrow) {
        for (const auto& [index, column] : database.columns) {
            const int16_t worksheetColumn = int16_t(index + 1);
            WorksheetCellValue value;
            gSDK->GetWorksheetSubrowCellValue(database.worksheet, {database.databaseRow, worksheetColumn},
                                              subrow, value);
            if (column.fieldStyle == FieldStyle::kBoolean && !database.booleansAsNumbers) {
                const bool isTrue = value.kind == WorksheetCellValue::kNumber && value.number == 1;
                value = {WorksheetCellValue::kText, 0, isTrue ? trueText : falseText};
            }
            WriteValue(sheet, row, index, value);
            const bool key = worksheetColumn == database.keyColumn;
            if (column.readOnly && !key)
                fExportedCells.push_back({sheetName, row, index, value});
            Fill(sheet, row, index,
                 key               ? fKeyAndTitleStyle
                 : column.readOnly ? fReadOnlyStyle
                                   : fEditableStyle);
        }
        if (!Advance(row, 1))
            return false;
    }
    return Advance(row, 1);
}

bool cWorksheetManager::ExportDatabaseRow(MCObjectHandle worksheet, int16_t worksheetRow, int16_t columnCount,
                                          IExcelFileSheet* sheet, int16_t& row, bool titleRowAbove,
                                          bool booleansAsNumbers) {
    const SummarizeColumnsKeeper keeper(worksheet, worksheetRow);
    cVirtualDatabase database;
    database.ReadFromWorksheet(worksheet, worksheetRow, columnCount);
    for (const auto& [index, column] : database.columns)
        if (!column.choices.empty())
            fPopupChoices.emplace(std::make_pair(column.fieldName, column.localizedFieldName),
                                  column.choices);
    database.booleansAsNumbers = booleansAsNumbers;
    database.titleRowAbove = titleRowAbove;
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
    ExportWorksheetHeaderRow(sheet, row, columnCount, name);
    int16_t lastStaticRow = -1;
    for (int16_t worksheetRow = 1; worksheetRow <= rows; ++worksheetRow) {
        if (gSDK->IsWorksheetDatabaseRow(worksheet, worksheetRow)) {
            if (!ExportDatabaseRow(worksheet, worksheetRow, columnCount, sheet, row,
                                   lastStaticRow == worksheetRow - 1, booleansAsNumbers))
                return false;
        } else if (includeStaticData) {
            lastStaticRow = worksheetRow;
            for (int16_t column = 1; column <= columnCount; ++column)
                ExportCell(worksheet, {worksheetRow, column}, sheet, row, int16_t(column - 1));
        }
        if (worksheetRow < rows && !Advance(row, 1))
            return false;
    }
    return true;
}

void cWorksheetManager::ExportPopupData(IExcelFile* workbook, bool replace) const {
    const VCOMPtr<IExcelFileSheet> sheet = PrepareSheet(workbook, kPopupSheet, replace, false);
    if (!sheet)
        return;
    int16_t column = 0;
    for (const auto& [field, choices] : fPopupChoices) {
        sheet->SetCellString(0, column, field.second.IsEmpty() ? field.first : field.second);
        int16_t row = 1;
        for (const auto& [key, shown] : choices)
            sheet->SetCellString(row++, column, shown.IsEmpty() ? key : shown);
        ++column;
    }
}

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
        for (ExportedCell& kept : ReadExportedCells(*former.Get()))
            if (!written(kept.sheet))
                cells.push_back(std::move(kept));
        former = {};
    }
    cells.insert(cells.end(), fExportedCells.begin(), fExportedCells.end());
    fExportedCells.clear();
    const VCOMPtr<IExcelFileSheet> sheet = PrepareSheet(workbook, kExportedValuesSheet, true, false);
    if (!sheet)
        return;
    const char* const titles[] = {"ExportedValues_Sheet", "ExportedValues_Row", "ExportedValues_Column",
                                  "ExportedValues_Value"};
    for (int16_t column = 0; column < 4; ++column) {
        sheet->SetCellString(0, column, TXResStr("WorksheetManager", titles[column]));
        Fill(sheet.Get(), 0, column, fDatabaseHeaderStyle);
    }
    int16_t row = 1;
    for (const ExportedCell& cell : cells) {
        sheet->SetCellString(row, 0, cell.sheet);
        sheet->SetCellNumber(row, 1, cell.row + 1);
        sheet->SetCellNumber(row, 2, cell.column + 1);
        WriteValue(sheet.Get(), row, 3, cell.value);
        if (!Advance(row, 1))
            break;
    }
}

std::vector<cWorksheetManager::ExportedCell> cWorksheetManager::ReadExportedCells(IExcelFileSheet& sheet) {
    int16_t rows = 0;
    sheet.GetRowCount(rows);
    std::vector<ExportedCell> cells;
    for (int16_t row = 1; row < rows; ++row) {
        ExportedCell cell;
        double place[2] = {0, 0};
        sheet.GetCellString(row, 0, cell.sheet);
        sheet.GetCellNumber(row, 1, place[0]);
        sheet.GetCellNumber(row, 2, place[1]);
        if (cell.sheet.IsEmpty() || !(place[0] >= 1 && place[0] <= kLastWorkbookRow + 1) ||
            !(place[1] >= 1 && place[1] <= std::numeric_limits<int16_t>::max()))
            continue;
        cell.row = int16_t(place[0] - 1);
        cell.column = int16_t(place[1] - 1);
        ExcelCellKind kind = kExcelCell_Empty;
        sheet.GetCellKind(row, 3, kind);
        sheet.GetCellString(row, 3, cell.value.text);
        if (kind == kExcelCell_Number) {
            cell.value.kind = WorksheetCellValue::kNumber;
            sheet.GetCellNumber(row, 3, cell.value.number);
        } else if (!cell.value.text.IsEmpty()) {
            cell.value.kind = WorksheetCellValue::kText;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

} // namespace Zeruzid
