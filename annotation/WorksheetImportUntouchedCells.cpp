// Read-only cells of a workbook that a user left as they were. An import shows a read-only cell that differs
// from the drawing as refused, for the user to learn that an edit there is not written; but once an import
// has changed the drawing, the read-only cells the workbook was exported with (a segment's size after its
// shape changed) differ too. The cells an import found equal to the drawing are remembered while the program
// runs, by drawing, object, workbook, sheet and place: the same value found there again is the exported one,
// no edit.

#include "annotation/WorksheetImport.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace Zeruzid::WorksheetImport {

namespace {

using CellPlace = std::tuple<MCObjectHandle, MCObjectHandle, std::string, std::string, int32_t, int16_t>;

// What each read-only cell held when an import found it equal to the drawing.
std::map<CellPlace, std::string>& UntouchedCells() {
    static std::map<CellPlace, std::string> cells;
    return cells;
}

// Remembers the read-only cells of a row compared with its object that are as the drawing holds them, and
// takes back the refusal of those that hold what was remembered for their place.
void KeepUntouched(const Database& database, MCObjectHandle drawing, ObjectRow& row, int32_t sheetRow) {
    const TXString readOnly = TXResStr("WorksheetManager", "Refused_ReadOnly");
    const auto key = row.find(database.keyColumn);
    MCObjectHandle object = key == row.end() || key->second.Refused() ? nullptr : ObjectOfRow(database, row);
    for (auto& [index, cell] : row) {
        const auto column = database.columns.find(index);
        if (!object || column == database.columns.end() || !column->second.readOnly ||
            index == database.keyColumn || cell.missingRecord || cell.blank)
            continue;
        const CellPlace place{
            drawing,  object, database.workbookName.GetStdString(), database.sheetName.GetStdString(),
            sheetRow, index};
        const std::string value = ValueToWrite(column->second, cell).GetStdString();
        if (!cell.Refused()) {
            UntouchedCells()[place] = value;
            continue;
        }
        const auto untouched = UntouchedCells().find(place);
        if (cell.refusal == readOnly && untouched != UntouchedCells().end() && untouched->second == value)
            cell.refusal.Clear();
    }
}

} // namespace

void KeepUntouchedReadOnlyCells(Database& database) {
    MCObjectHandle drawing = gSDK->GetDrawingHeader();
    for (size_t row = 0; row < database.objectRows.size() && row < database.objectSheetRows.size(); ++row)
        KeepUntouched(database, drawing, database.objectRows[row], database.objectSheetRows[row]);
    for (auto& [index, column] : database.columns)
        column.hasRefusals = std::ranges::any_of(database.objectRows, [index](const ObjectRow& row) {
            const auto cell = row.find(index);
            return cell != row.end() && cell->second.Refused();
        });
}

} // namespace Zeruzid::WorksheetImport
