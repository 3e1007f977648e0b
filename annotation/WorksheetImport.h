#pragma once
// The phases of a worksheet import, each usable on its own: reading the databases of a workbook, comparing
// their object rows with the drawing's objects, and writing an accepted database into the objects' records.
// cWorksheetManager::ImportFromExcell runs them in one undo event, with a review between comparing and
// writing. An object row is found in the drawing by the internal index in its key column.

#include "annotation/WorkbookLayout.h"
#include "host/ExcelFile.h"
#include "host/Filing.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Zeruzid::WorksheetImport {

using Database = cWorksheetManager::cVirtualDatabase;
using Column = cWorksheetManager::cVirtualHeader;
using Cell = cWorksheetManager::cVirtualCell;
using ObjectRow = std::map<int16_t, Cell>;

// What the sheets of one workbook hold.
struct WorkbookContent {
    // The databases with a key column, in sheet order and then row order. A database without one keeps
    // no object rows: the user was told when its header rows were read, and it is left out.
    std::vector<Database> databases;
    // Every database whose header rows were read, with or without a key column.
    int32_t headersRead = 0;
    // The sheets that reach the last row the host's sheets address: what lies below it is not read.
    std::vector<TXString> cutSheets;
    // Rows below a database's end (its first empty row) and above the next database that hold an index in
    // the ended database's key column: edits of rows a user cleared or inserted, which are not read. The
    // sheet rows, from 0, of the first and the last of them, once per ended database.
    struct RowsAfterEnd {
        TXString sheet;
        int32_t first = 0;
        int32_t last = 0;
    };
    std::vector<RowsAfterEnd> rowsAfterEnd;
};

// --- reading (WorksheetImportReading.cpp)
// The texts of the read-only cells as the export wrote them (kExportedValuesSheet), by sheet name, row and
// column, from 0.
using ExportedTexts = std::map<std::tuple<std::string, int32_t, int16_t>, std::string>;
// The cell's text; empty for a cell the sheet does not hold.
TXString CellText(VazavaZerev::Filing::IExcelFileSheet& sheet, int16_t row, int16_t column);
// Appends the databases of the sheet, in the layout the export writes: the worksheet's name in cell (0, 0),
// and for each database two header rows followed by one row per object. Only a row without any value ends
// a database; a new header row ends the one before it too. A sheet of one row or less holds none. Each
// database knows the sheet's name and the sheet row of each object row; a sheet whose rows reach the
// host's last addressable row is listed as cut, and rows after a database's end that hold an index are
// listed as not read. A read-only cell that holds the text `exported` holds for its place is marked so.
void ReadSheet(VazavaZerev::Filing::IExcelFileSheet& sheet, WorkbookContent& content,
               const ExportedTexts& exported = {});
// The databases of every sheet of the workbook file, each knowing the file's name, with the read-only cells
// its sheet "ExportedValues" holds as exported marked; none, with why in `failure` (the host's reason when
// it cannot read the file), when the file does not exist or holds no workbook.
std::optional<WorkbookContent> ReadWorkbook(VazavaZerev::Filing::IFileIdentifier& file, TXString& failure);

// --- values by the value class of a column's field style (WorksheetImportValues.cpp)
// The sheet's cell as the column imports it, by the value class of its style: an integer (a whole number
// within the 32-bit range: a fraction is refused, never cut off), a boolean (the texts of true and false, a
// spreadsheet's TRUE and FALSE, the numbers 1 and 0), a real (a finite number), a pop-up's choice (by its
// shown text or its key) or a text. A cell that holds no value of its column's kind is refused, with the
// reason, and so is, in any column, a value the host read but no cell takes (an error value, a formula saved
// without its value, a date, a number shown as a date or a time, a text longer than a cell holds); a refused
// cell keeps the sheet's text as its imported value, for the review to show what was typed. An empty cell of
// a column that holds no text is blank, and leaves its field as it is.
Cell ImportedCell(VazavaZerev::Filing::IExcelFileSheet& sheet, int16_t row, int16_t columnIndex,
                  const Column& column, const TXString& trueText);
// Fills the cell's current value from the object's record of the column, in worksheet units, and marks the
// cell and the column changed when the imported value differs: reals equal within 1e-9 of their size are
// the same, a pop-up's stored key counts as its shown text. A missing record, and a column that names no
// record field, mark the cell changed and its record missing. A refused or blank cell is never changed; a
// blank one takes the current value as its imported value.
void CompareCell(MCObjectHandle object, Column& column, Cell& cell);
// The value the cell would write into its field, as a text that is equal for equal values: two cells
// that would write the same value into one field agree.
TXString ValueToWrite(const Column& column, const Cell& cell);
// The number a cell of a whole-number or real column writes into its field, in drawing units; none for a
// column of another value class.
std::optional<double> NumberToWrite(const Column& column, const Cell& cell);
// Writes the cell's imported value into the record's field of the column, in drawing units; a pop-up field
// takes the key of the choice shown with that text.
void WriteCell(MCObjectHandle record, const Column& column, const Cell& cell);

// --- object rows (WorksheetImportRows.cpp)
// The drawing's object of the row's internal index; null when the key cell holds no index of an object.
MCObjectHandle ObjectOfRow(const Database& database, const ObjectRow& row);
// Compares every cell but the key's of every row whose object exists and belongs to the database's report:
// one that the worksheet's database row of the same columns lists (while the drawing has it), and that
// carries the parameters of every plug-in type the columns name. The key cell of a row whose index names no
// object (an object deleted, or remade by a regeneration since the export), or an object not in the report
// (a row copied from another report, an index typed by hand), is refused, so that the review shows the row
// and its edits are counted as left out; nothing of such a row is written.
void CompareDatabase(Database& database);
// Refuses every changed cell of the row that its object's Object-Info pane would not take, by the pane's own
// checks: a number of a parameter outside its type's limits, a pop-up's value the pane does not offer (a
// component's size the material lacks, a family type of no family), a symbol name the drawing holds no
// symbol of. The refusal names the parameter and what it takes (WorksheetImportPaneCheck.cpp).
void RefuseWhatThePaneRefuses(MCObjectHandle object, Database& database, ObjectRow& row);
// Refuses every cell of a field that rows of the import would write into the same object with differing
// values, whichever of them agrees with the drawing: rows of one internal index, and members of one run,
// which are written through the run. Each refused cell names the sheet and row of a row it disagrees with;
// cells that agree stay, and so do fields that no row changes. Columns that name no field the import writes
// take no part.
void RefuseConflicts(std::vector<Database>& databases);
// Writes the changed cells of every row whose object exists into the object's records, refused and blank
// cells left out, recorded in the open undo event before anything changes: a missing record is attached when
// its record format exists and is no plug-in type's parameters, and takes all of the row's cells of it;
// rows refused as a whole and read-only columns are not written; a
// column naming an object that is no record format ends the row's writing. A plug-in object drawn inside a
// plug-in object of its own type from that one's parameters (a run's segment) is written through its owner,
// which its next regeneration would otherwise undo. Each plug-in object whose parameters were written is
// regenerated once the database is written. True when anything was written or attached.
bool WriteDatabase(const Database& database);
// Recalculates the worksheet the database was exported from, recorded in the open undo event; nothing when
// no worksheet has its name.
void RecalculateWorksheet(const Database& database);

// --- the summary (WorksheetImportSummary.cpp)
// "sheet Valves, row 6" for the sheet row 5, from 0.
TXString SheetRowPlace(const TXString& sheet, int32_t row);

// What an import left out: refused cells with the rows and databases holding them, rows whose index names
// no object, and sheets cut at the host's last row, with the places of the first few.
struct Summary {
    // Counts the refusals of a database read and compared.
    void Add(const Database& database);
    void AddCutSheets(const TXString& workbook, const std::vector<TXString>& sheets);
    void AddRowsAfterEnd(const TXString& workbook, const std::vector<WorkbookContent::RowsAfterEnd>& rows);
    bool Empty() const;
    // One informational alert, unless nothing was left out.
    void Show() const;

    int32_t refusedCells = 0;
    int32_t refusedRows = 0;
    int32_t refusedDatabases = 0;
    int32_t rowsNotFound = 0;
    std::vector<TXString> cutSheets;
    // "Book.xlsx, sheet Valves, rows 9-14", for every database whose later rows were not read.
    std::vector<TXString> rowsAfterEnd;
    int32_t rowsNotInReport = 0;
    int32_t rowsWithoutIndex = 0;
    // "Book.xlsx, sheet Valves, F7: not a choice of the field", for the first refusals.
    std::vector<TXString> places;
    size_t placesFound = 0;
};

} // namespace Zeruzid::WorksheetImport
