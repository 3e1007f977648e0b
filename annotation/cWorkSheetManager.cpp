/*
 * Makes a report worksheet from its definition and deletes an earlier one of that name,
 * registering both with undo. To replace a worksheet, RemoveWorksheet runs before CreateWorksheet,
 * as GenerateZeruzidWorksheets does.
 */
#include "annotation/cWorkSheetManager.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace {

void SetCellFormula(MCObjectHandle worksheet, int16_t row, int16_t column, const TXString& formula) {
    const WorksheetCell cell{row, column};
    gSDK->SetWorksheetCellFormula(worksheet, cell, cell, formula);
}

} // namespace

void cWorkSheetManager::CreateWorksheet(const sWorkSheetDefinition& definition) {
    MCObjectHandle worksheet =
        gSDK->CreateWorksheet(definition.name, definition.rowCount, int16_t(definition.columns.size()));
    CUndoSupport().AddAfterSwapObject(worksheet);
    if (!worksheet)
        return;
    CreateDatabaseRow(worksheet, kDatabaseRow, definition.criterion);
    // Column 0 of the database row holds the criterion, so the definition's columns start at 1.
    int16_t column = 1;
    for (const auto& [title, cell] : definition.columns) {
        SetCellFormula(worksheet, kTitleRow, column, title);
        SetCellFormula(worksheet, kDatabaseRow, column, cell);
        ++column;
    }
}

void cWorkSheetManager::RemoveWorksheet(const sWorkSheetDefinition& definition) {
    MCObjectHandle object = gSDK->GetNamedObject(definition.name);
    // Another kind of object may bear the name; it is left alone.
    if (!object || gSDK->GetObjectType(object) != ObjectKinds::Worksheet)
        return;
    // Undo must take the worksheet while it still exists, so this comes before the deletion.
    CUndoSupport().AddBeforeSwapObject(object);
    gSDK->DeleteObject(object);
}

void cWorkSheetManager::CreateDatabaseRow(MCObjectHandle worksheet, int16_t row, const TXString& criterion) {
    if (worksheet)
        SetCellFormula(worksheet, row, 0, criterion);
}
