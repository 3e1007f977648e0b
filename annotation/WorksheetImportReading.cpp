// Reading the databases of a workbook that the export wrote, or that a user edited since.

#include "annotation/WorksheetImport.h"

#include "host/HostIdentifiers.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"

#include <optional>
#include <utility>

namespace Zeruzid {

namespace {

using VazavaZerev::Filing::IExcelFile;
using VazavaZerev::Filing::IExcelFileSheet;
using VazavaZerev::Filing::IFileIdentifier;
using WorksheetImport::Cell;
using WorksheetImport::CellText;
using WorksheetImport::Database;
using WorksheetImport::ObjectRow;
using WorksheetImport::WorkbookContent;

// The second header row names the field style the column had when exported. An empty name is what the
// export writes for a style without one, so it tells nothing; any other name must be the column's style.
bool IsStyleMismatch(const cWorksheetManager::cVirtualHeader& column, const TXString& styleName) {
    if (column.fieldStyle == cWorksheetManager::kFunction || styleName.IsEmpty())
        return false;
    EFieldStyle named = 0;
    return !cWorksheetManager::StringtoFieldStyle(styleName, named) || named != column.fieldStyle;
}

// Whether the row, whose first cell has this text, holds no value in any of its columns.
bool IsEmptyRow(IExcelFileSheet& sheet, int16_t row, int16_t columnCount, const TXString& first) {
    if (!first.IsEmpty())
        return false;
    for (int16_t column = 1; column < columnCount; ++column)
        if (!CellText(sheet, row, column).IsEmpty())
            return false;
    return true;
}

ObjectRow ReadObjectRow(IExcelFileSheet& sheet, int16_t row, const Database& view, const TXString& trueText,
                        const WorksheetImport::ExportedTexts& exported) {
    ObjectRow cells;
    for (const auto& [index, column] : view.columns) {
        Cell cell = WorksheetImport::ImportedCell(sheet, row, index, column, trueText);
        if (column.readOnly && index != view.keyColumn) {
            const auto found = exported.find({view.sheetName.GetStdString(), row, index});
            cell.asExported =
                found != exported.end() && found->second == CellText(sheet, row, index).GetStdString();
        }
        cells.emplace_hint(cells.end(), index, std::move(cell));
    }
    return cells;
}

// Keeps the open database when it has a key column, and empties the view.
void EndDatabase(Database& view, WorkbookContent& content) {
    if (view.databaseRow != -1 && view.keyColumn != -1)
        content.databases.push_back(view);
    view.Reset();
}

// The rows below an ended database that still hold an index in its key column, read as the key column
// reads its cells: edits there are not imported, and the user is told.
class EndedDatabaseRows {
public:
    // A database with a key column ends at the row.
    void Start(const Database& ended) {
        const auto key = ended.columns.find(ended.keyColumn);
        fKey = key == ended.columns.end() ? std::nullopt : std::optional(std::pair(key->first, key->second));
        fRows.reset();
    }
    void Look(IExcelFileSheet& sheet, int16_t row, const TXString& trueText) {
        if (!fKey)
            return;
        int32_t index = 0;
        if (!WorksheetImport::ImportedCell(sheet, row, fKey->first, fKey->second, trueText)
                 .importedValue.GetInt32(index))
            return;
        if (!fRows)
            fRows = std::pair(int32_t(row), int32_t(row));
        fRows->second = row;
    }
    // No later row belongs to the ended database.
    void Stop(const TXString& sheetName, WorkbookContent& content) {
        if (fRows)
            content.rowsAfterEnd.push_back({sheetName, fRows->first, fRows->second});
        fKey.reset();
        fRows.reset();
    }

private:
    std::optional<std::pair<int16_t, cWorksheetManager::cVirtualHeader>> fKey;
    std::optional<std::pair<int32_t, int32_t>> fRows;
};

} // namespace

void cWorksheetManager::cVirtualDatabase::ReadHeaderRows(IExcelFileSheet* sheet, int16_t& row,
                                                         int16_t& columnCount) {
    Reset();
    databaseRow = row;
    for (int16_t index = 0; index < columnCount; ++index) {
        cVirtualHeader column;
        if (row > 0) {
            const TXString title = CellText(*sheet, row - 1, index);
            if (!title.BeginsWith("="))
                column.title = title;
        }
        column.formula = CellText(*sheet, row, index);
        if (column.formula == keyFormula) {
            keyColumn = index;
            column.isKey = true;
        }
        GetRecordFieldInfo(column);
        column.styleMismatch = IsStyleMismatch(column, CellText(*sheet, row + 1, index));
        columns.emplace_hint(columns.end(), index, std::move(column));
    }
    ++row;
    CheckKeyColumn();
}

namespace WorksheetImport {

TXString CellText(IExcelFileSheet& sheet, int16_t row, int16_t column) {
    TXString text;
    sheet.GetCellString(row, column, text);
    return text;
}

// The rows are walked with a counter wider than the host's row numbers, so that a sheet that reaches the
// last addressable row ends the walk there rather than wrapping round to its start.
void ReadSheet(IExcelFileSheet& sheet, WorkbookContent& content, const ExportedTexts& exported) {
    int16_t rowCount = 0;
    int16_t columnCount = 0;
    sheet.GetRowCount(rowCount);
    sheet.GetColumnCount(columnCount);
    if (rowCount <= 1)
        return;
    const TXString trueText = TXResStr("WorksheetManager", "ValueTrue");
    TXString sheetName;
    sheet.GetSheetName(sheetName);
    TXString worksheetName;
    Database view;
    EndedDatabaseRows afterEnd;
    for (int32_t row = 0; row < rowCount; ++row) {
        const int16_t sheetRow = int16_t(row);
        const TXString first = CellText(sheet, sheetRow, 0);
        if (row == 0) {
            worksheetName = first;
            continue;
        }
        if (first.BeginsWith("=")) {
            afterEnd.Stop(sheetName, content);
            EndDatabase(view, content);
            int16_t secondHeaderRow = sheetRow;
            view.ReadHeaderRows(&sheet, secondHeaderRow, columnCount);
            row = secondHeaderRow;
            view.worksheetName = worksheetName;
            view.sheetName = sheetName;
            ++content.headersRead;
            continue;
        }
        if (view.databaseRow == -1) {
            afterEnd.Look(sheet, sheetRow, trueText);
            continue;
        }
        if (IsEmptyRow(sheet, sheetRow, columnCount, first)) {
            afterEnd.Start(view);
            EndDatabase(view, content);
        } else if (view.keyColumn != -1) {
            view.objectRows.push_back(ReadObjectRow(sheet, sheetRow, view, trueText, exported));
            view.objectSheetRows.push_back(row);
        }
    }
    EndDatabase(view, content);
    afterEnd.Stop(sheetName, content);
    if (rowCount >= kLastWorkbookRow)
        content.cutSheets.push_back(sheetName);
}

std::optional<WorkbookContent> ReadWorkbook(IFileIdentifier& file, TXString& failure) {
    bool exists = false;
    if (file.Exists(exists) != kVCOMError_NoError || !exists) {
        failure = TXResStr("WorksheetManager", "Failure_Missing");
        return std::nullopt;
    }
    VCOMPtr<IExcelFile> workbook(VazavaZerev::Filing::IID_ExcelFile);
    if (!workbook)
        return std::nullopt;
    if (workbook->OpenWorkbook(&file) != kVCOMError_NoError) {
        workbook->GetLastFailure(failure);
        return std::nullopt;
    }
    ExportedTexts exported;
    IExcelFileSheet* found = nullptr;
    if (workbook->GetSheetByName(kExportedValuesSheet, &found) == kVCOMError_NoError) {
        const VCOMPtr<IExcelFileSheet> exportedSheet(found);
        for (const cWorksheetManager::ExportedCell& cell :
             cWorksheetManager::ReadExportedCells(*exportedSheet.Get()))
            exported.emplace(std::tuple(cell.sheet.GetStdString(), int32_t(cell.row), cell.column),
                             cell.value.text.GetStdString());
    }
    int16_t sheetCount = 0;
    workbook->GetSheetCount(sheetCount);
    WorkbookContent content;
    for (int16_t index = 0; index < sheetCount; ++index) {
        VCOMPtr<IExcelFileSheet> sheet;
        TXString name;
        if (workbook->GetSheet(index, sheet.Put()) == kVCOMError_NoError && sheet &&
            sheet->GetSheetName(name) == kVCOMError_NoError && name != kExportedValuesSheet)
            ReadSheet(*sheet.Get(), content, exported);
    }
    TXString fileName;
    file.GetName(fileName);
    for (Database& database : content.databases)
        database.workbookName = fileName;
    return content;
}

} // namespace WorksheetImport

} // namespace Zeruzid
