// What an import left out, counted over every database read and told to the user when the import ends.

#include "annotation/WorksheetImport.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <algorithm>

namespace Zeruzid::WorksheetImport {

namespace {

// How many places the summary names; the rest are counted.
constexpr size_t kPlacesNamed = 5;

TXString Text(const char* key) {
    return TXResStr("WorksheetManager", key);
}

// The cell's name as a spreadsheet shows it: "A1" for row 0 and column 0.
TXString CellName(int32_t row, int32_t column) {
    std::string letters;
    // Column letters are base 26 with no zero digit, so 1 is taken off before each remainder and
    // division, and each letter goes in front because the lowest comes out first. Column 27 starts
    // as 28: 27 % 26 gives B, 27 / 26 leaves 1, which gives A, so the name is AB.
    for (int32_t rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), char('A' + (rest - 1) % 26));
    return TXString(letters) + TXString::ToStringInt(row + 1);
}

TXString SheetPlace(const TXString& workbook, const TXString& sheet) {
    return workbook + ", " + Text("Summary_Sheet") + " " + sheet;
}

} // namespace

TXString SheetRowPlace(const TXString& sheet, int32_t row) {
    return Text("Summary_Sheet") + " " + sheet + ", " + Text("Summary_OneRow") + " " +
           TXString::ToStringInt(row + 1);
}

// Adds to running totals, so a database must be passed once, and only when its refusals are final:
// one that KeepUntouchedReadOnlyCells clears afterwards would stay counted.
void Summary::Add(const Database& database) {
    bool databaseRefused = false;
    for (size_t rowIndex = 0; rowIndex < database.objectRows.size(); ++rowIndex) {
        const int32_t sheetRow =
            rowIndex < database.objectSheetRows.size() ? database.objectSheetRows[rowIndex] : -1;
        bool rowRefused = false;
        for (const auto& [column, cell] : database.objectRows[rowIndex]) {
            if (!cell.Refused())
                continue;
            if (column == database.keyColumn) {
                // A refusal in the key column goes to one of three row counters and leaves
                // refusedCells, refusedRows and refusedDatabases alone. The reason is told by
                // comparing the shown text, so the refusal must come from the same resource keys;
                // one that matches neither counts as not found.
                ++(cell.refusal == Text("Refused_NotInReport") ? rowsNotInReport
                   : cell.refusal == Text("Refused_NoIndex")   ? rowsWithoutIndex
                                                               : rowsNotFound);
            } else {
                // A row with three refused cells adds 3 here but 1 to refusedRows, and its
                // database counts once however many such rows it has.
                ++refusedCells;
                rowRefused = true;
            }
            if (places.size() < kPlacesNamed)
                places.push_back(SheetPlace(database.workbookName, database.sheetName) + ", " +
                                 CellName(sheetRow, column) + ": " + cell.refusal);
            // Counts the places past the limit too: of 8 refusals 5 are named, and Show reports
            // the other 3. Empty relies on this count alone for refusals, since those of key and
            // other cells both pass here.
            ++placesFound;
        }
        refusedRows += rowRefused ? 1 : 0;
        databaseRefused = databaseRefused || rowRefused;
    }
    refusedDatabases += databaseRefused ? 1 : 0;
}

void Summary::AddRowsAfterEnd(const TXString& workbook,
                              const std::vector<WorkbookContent::RowsAfterEnd>& rows) {
    // Rows count from 0 and are shown from 1: first 4 and last 6 read "5-7", while 4 and 4 read as
    // the single row 5.
    for (const WorkbookContent::RowsAfterEnd& ended : rows)
        rowsAfterEnd.push_back(SheetPlace(workbook, ended.sheet) + ", " +
                               (ended.first == ended.last
                                    ? Text("Summary_OneRow") + " " + TXString::ToStringInt(ended.first + 1)
                                    : Text("Summary_RowRange") + " " +
                                          TXString::ToStringInt(ended.first + 1) + "-" +
                                          TXString::ToStringInt(ended.last + 1)));
}

void Summary::AddCutSheets(const TXString& workbook, const std::vector<TXString>& sheets) {
    for (const TXString& sheet : sheets)
        cutSheets.push_back(SheetPlace(workbook, sheet));
}

bool Summary::Empty() const {
    return placesFound == 0 && cutSheets.empty() && rowsAfterEnd.empty();
}

void Summary::Show() const {
    if (Empty())
        return;
    TXString advice;
    // The line break goes before a line, not after it, so the advice neither begins nor ends with
    // an empty line.
    const auto line = [&advice](const TXString& text) { advice += (advice.IsEmpty() ? "" : "\n") + text; };
    if (refusedCells > 0)
        line(Text("Summary_RefusedCells") + " " + TXString::ToStringInt(refusedCells) + " (" +
             Text("Summary_Rows") + " " + TXString::ToStringInt(refusedRows) + ", " +
             Text("Summary_Databases") + " " + TXString::ToStringInt(refusedDatabases) + ")");
    if (rowsNotFound > 0)
        line(Text("Summary_NotFound") + " " + TXString::ToStringInt(rowsNotFound));
    if (rowsWithoutIndex > 0)
        line(Text("Summary_NoIndex") + " " + TXString::ToStringInt(rowsWithoutIndex));
    if (rowsNotInReport > 0)
        line(Text("Summary_NotInReport") + " " + TXString::ToStringInt(rowsNotInReport));
    for (const TXString& sheet : cutSheets)
        line(sheet + ": " + Text("Summary_Cut"));
    for (const TXString& rows : rowsAfterEnd)
        line(Text("Summary_AfterEnd") + " " + rows);
    for (const TXString& place : places)
        line(place);
    if (placesFound > places.size())
        line(Text("Summary_More") + " " + TXString::ToStringInt(int64_t(placesFound - places.size())));
    gSDK->AlertInform(Text("Summary_Title"), advice, false);
}

} // namespace Zeruzid::WorksheetImport
