#include "annotation/WorkbookLayout.h"

#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

namespace {

using VazavaZerev::Filing::ExcelCellStyle;
using VazavaZerev::Filing::IExcelFile;
using VazavaZerev::Filing::IExcelFileSheet;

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
                                            int16_t& row) const {
    const int32_t subrows = gSDK->GetWorksheetSubrowCount(database.worksheet, database.databaseRow);
    if (subrows < 1)
        return Advance(row, 1);
    const TXString trueText = TXResStr("WorksheetManager", "ValueTrue");
    const TXString falseText = TXResStr("WorksheetManager", "ValueFalse");
    for (int32_t subrow = 1; subrow <= subrows; ++subrow) {
        for (const auto& [index, column] : database.columns) {
            const int16_t worksheetColumn = int16_t(index + 1);
            WorksheetCellValue value;
            gSDK->GetWorksheetSubrowCellValue(database.worksheet, {database.databaseRow, worksheetColumn},
                                              subrow, value);
            if (column.fieldStyle == FieldStyle::kBoolean && !database.booleansAsNumbers) {
                const bool isTrue = value.kind == WorksheetCellValue::kNumber && value.number == 1;
                sheet->SetCellString(row, index, isTrue ? trueText : falseText);
            } else {
                WriteValue(sheet, row, index, value);
            }
            const ExcelCellStyle& style = worksheetColumn == database.keyColumn ? fKeyAndTitleStyle
                                          : column.readOnly                     ? fReadOnlyStyle
                                                                                : fEditableStyle;
            Fill(sheet, row, index, style);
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

} // namespace Zeruzid
