// Worksheets of the open document, as host/SDKWorksheets.h describes them; changes are written to the call
// log, and a worksheet whose cells or operators change is kept in the open undo event first, so that undo
// gives them back.

#include "standin/application/Application.h"
#include "standin/worksheets/WorksheetCalculation.h"
#include "standin/worksheets/WorksheetCriterion.h"

namespace Standin {

namespace {

// Row first, then column: row 2, column 3 is written "(2, 3)".
std::string CellText(const WorksheetCell& cell) {
    return "(" + std::to_string(cell.row) + ", " + std::to_string(cell.column) + ")";
}

// An entry of -1 passes whatever the column count. With four columns, {2, -1, 4} is valid, while
// an entry of 0 or 5 fails the whole set. Repeated columns are not refused.
bool ValidColumns(const std::array<int16_t, 3>& columns, int16_t columnCount) {
    return std::all_of(columns.begin(), columns.end(), [&](int16_t column) {
        return column == -1 || (column >= 1 && column <= columnCount);
    });
}

} // namespace

// Null for any list other than the worksheets, and also when there is no worksheet yet.
MCObjectHandle HostSDK::FirstHeaderListMember(int16_t list) {
    return list == kHeaderList_Worksheets ? Doc().WorksheetList()->firstMember : nullptr;
}

MCObjectHandle HostSDK::CreateWorksheet(const TXString& name, int16_t rows, int16_t columns) {
    // Logged before the document acts, so the line stands whatever handle comes back.
    Log("CreateWorksheet(" + name.GetStdString() + ", " + std::to_string(rows) + ", " +
        std::to_string(columns) + ")");
    return Doc().CreateWorksheet(name, rows, columns);
}

bool HostSDK::GetWorksheetRowColumnCount(MCObjectHandle worksheet, int16_t& rows, int16_t& columns) {
    // Here and in the methods below, AsWorksheet gives null for a handle it does not take as a
    // worksheet, and the call then fails with its outputs unchanged.
    const HostObject* sheet = Doc().AsWorksheet(worksheet);
    if (!sheet)
        return false;
    rows = sheet->worksheet.rows;
    columns = sheet->worksheet.columns;
    return true;
}

bool HostSDK::SetWorksheetCellFormula(MCObjectHandle worksheet, const WorksheetCell& topLeft,
                                      const WorksheetCell& bottomRight, const TXString& formula) {
    HostObject* sheet = Doc().AsWorksheet(worksheet);
    // Both corners must exist and be in order. All of this is settled before the log and the undo
    // record, so a refused range changes nothing.
    if (!sheet || !sheet->worksheet.HasCell(topLeft) || !sheet->worksheet.HasCell(bottomRight) ||
        bottomRight.row < topLeft.row || bottomRight.column < topLeft.column)
        return false;
    Log("SetWorksheetCellFormula(" + sheet->name.GetStdString() + ", " + CellText(topLeft) + ", " +
        CellText(bottomRight) + ", " + formula.GetStdString() + ")");
    // Must come before the first write, or undo would get the changed cells back instead of the
    // old ones.
    Doc().KeepBeforeChange(sheet);
    // Both corners are included: (2, 1) to (3, 2) writes four cells. Each gets the same text, with
    // no references shifted from cell to cell.
    for (int16_t row = topLeft.row; row <= bottomRight.row; ++row)
        for (int16_t column = topLeft.column; column <= bottomRight.column; ++column)
            if (formula.IsEmpty())
                sheet->worksheet.cells.erase({row, column});
            else
                sheet->worksheet.cells[{row, column}] = formula;
    return true;
}

bool HostSDK::GetWorksheetCellFormula(MCObjectHandle worksheet, const WorksheetCell& cell,
                                      TXString& formula) {
    const HostObject* sheet = Doc().AsWorksheet(worksheet);
    if (!sheet || !sheet->worksheet.HasCell(cell))
        return false;
    formula = sheet->worksheet.Formula(cell);
    return true;
}

bool HostSDK::IsWorksheetDatabaseRow(MCObjectHandle worksheet, int16_t row) {
    const HostObject* sheet = Doc().AsWorksheet(worksheet);
    // The criterion of a database row stands in column 0 of that row, ahead of the columns
    // numbered from 1.
    return sheet && sheet->worksheet.HasCell({row, 0}) &&
           IsWorksheetCriterion(sheet->worksheet.Formula({row, 0}));
}

bool HostSDK::GetWorksheetCellValue(MCObjectHandle worksheet, const WorksheetCell& cell,
                                    WorksheetCellValue& value) {
    const HostObject* sheet = Doc().AsWorksheet(worksheet);
    if (!sheet || !sheet->worksheet.HasCell(cell))
        return false;
    // Worked out from the cell's formula on each call, not read from a stored result.
    value = WorksheetCalculation(fApp).Value(ReadWorksheetFormula(sheet->worksheet.Formula(cell)), nullptr);
    return true;
}

int32_t HostSDK::GetWorksheetSubrowCount(MCObjectHandle worksheet, int16_t databaseRow) {
    const HostObject* sheet = Doc().AsWorksheet(worksheet);
    if (!sheet)
        return 0;
    const auto found = sheet->worksheet.subrows.find(databaseRow);
    // A row without kept subrows counts 0, the same as a handle that is no worksheet.
    return found == sheet->worksheet.subrows.end() ? 0 : int32_t(found->second.size());
}

bool HostSDK::GetWorksheetSubrowCellValue(MCObjectHandle worksheet, const WorksheetCell& cell, int32_t subrow,
                                          WorksheetCellValue& value) {
    const HostObject* sheet = Doc().AsWorksheet(worksheet);
    // Column 0 is refused here, though a database row keeps its criterion there: subrow values
    // start at column 1.
    if (!sheet || cell.column < 1 || cell.column > sheet->worksheet.columns)
        return false;
    const auto found = sheet->worksheet.subrows.find(cell.row);
    // The test for less than 1 is needed beside the size test: subrow 0 would pass the latter and
    // then index before the first subrow.
    if (found == sheet->worksheet.subrows.end() || subrow < 1 || size_t(subrow) > found->second.size())
        return false;
    // Subrows and columns count from 1, the vectors from 0: subrow 2, column 3 reads [1][2].
    value = found->second[size_t(subrow) - 1][size_t(cell.column) - 1];
    return true;
}

bool HostSDK::GetWorksheetColumnOperators(MCObjectHandle worksheet, int16_t databaseRow,
                                          WorksheetColumnOperators& operators) {
    if (!IsWorksheetDatabaseRow(worksheet, databaseRow))
        return false;
    // The handle can be used directly, since IsWorksheetDatabaseRow is true only for one that
    // AsWorksheet accepted.
    const auto& kept = worksheet->worksheet.operators;
    const auto found = kept.find(databaseRow);
    // A database row with nothing kept still succeeds and gives default operators; only a row that
    // is no database row fails.
    operators = found == kept.end() ? WorksheetColumnOperators{} : found->second;
    return true;
}

bool HostSDK::SetWorksheetColumnOperators(MCObjectHandle worksheet, int16_t databaseRow,
                                          const WorksheetColumnOperators& operators) {
    if (!IsWorksheetDatabaseRow(worksheet, databaseRow))
        return false;
    const int16_t columns = worksheet->worksheet.columns;
    // One bad column in either set refuses the whole call before anything is logged or kept for
    // undo.
    if (!ValidColumns(operators.sort, columns) || !ValidColumns(operators.summarize, columns))
        return false;
    Log("SetWorksheetColumnOperators(" + worksheet->name.GetStdString() + ", " + std::to_string(databaseRow) +
        ")");
    Doc().KeepBeforeChange(worksheet);
    // Default operators are stored as no entry at all; GetWorksheetColumnOperators gives the same
    // defaults back for a missing one.
    if (operators == WorksheetColumnOperators{})
        worksheet->worksheet.operators.erase(databaseRow);
    else
        worksheet->worksheet.operators[databaseRow] = operators;
    return true;
}

bool HostSDK::RecalculateWorksheet(MCObjectHandle worksheet) {
    HostObject* sheet = Doc().AsWorksheet(worksheet);
    if (!sheet)
        return false;
    Log("RecalculateWorksheet(" + sheet->name.GetStdString() + ")");
    // Unlike the setters, this method puts no copy of the worksheet in the undo event before the
    // change.
    WorksheetCalculation(fApp).Recalculate(*sheet);
    return true;
}

bool HostSDK::GetWorksheetCriterionObjects(const TXString& criterion, std::vector<MCObjectHandle>& objects) {
    // Cleared first, so an unreadable criterion does not leave the caller with the objects of an
    // earlier call. A readable one that lists nothing returns true with an empty list.
    objects.clear();
    const std::optional<WorksheetCriterion> read = ReadWorksheetCriterion(criterion);
    if (!read)
        return false;
    const std::vector<HostObject*> listed = WorksheetCalculation(fApp).ListedObjects(*read);
    objects.assign(listed.begin(), listed.end());
    return true;
}

bool HostSDK::ShowWorksheet(MCObjectHandle worksheet, bool show) {
    HostObject* sheet = Doc().AsWorksheet(worksheet);
    if (!sheet)
        return false;
    Log("ShowWorksheet(" + sheet->name.GetStdString() + ", " + (show ? "true" : "false") + ")");
    // Only the flag changes, and it is not kept for undo. The call is logged even if the worksheet
    // is already in that state.
    sheet->worksheet.shown = show;
    return true;
}

} // namespace Standin
