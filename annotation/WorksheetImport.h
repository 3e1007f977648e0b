#pragma once
// The phases of a worksheet import, each usable on its own: reading the databases of a workbook, comparing
// their object rows with the drawing's objects, and writing an accepted database into the objects' records.
// cWorksheetManager::ImportFromExcell runs them in one undo event, with a review between comparing and
// writing. An object row is found in the drawing by the internal index in its key column.

#include "annotation/WorkbookLayout.h"
#include "host/ExcelFile.h"
#include "host/Filing.h"

#include <optional>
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
};

// --- reading (WorksheetImportReading.cpp)
// The cell's text; empty for a cell the sheet does not hold.
TXString CellText(VazavaZerev::Filing::IExcelFileSheet& sheet, int16_t row, int16_t column);
// Appends the databases of the sheet, in the layout the export writes: the worksheet's name in cell (0, 0),
// and for each database two header rows followed by one row per object. Only a row without any value ends
// a database; a new header row ends the one before it too. A sheet of one row or less holds none.
void ReadSheet(VazavaZerev::Filing::IExcelFileSheet& sheet, WorkbookContent& content);
// The databases of every sheet of the workbook file; none when the file does not exist or holds no
// workbook.
std::optional<WorkbookContent> ReadWorkbook(VazavaZerev::Filing::IFileIdentifier& file);

// --- values by the value class of a column's field style (WorksheetImportValues.cpp)
// The value of a sheet's cell as a column of that style imports it: an integer (the number truncated), a
// boolean (true for the text `trueText` or the number 1), a real, or a text. A text where a number
// belongs imports as 0.
TVariableBlock ImportedValue(VazavaZerev::Filing::IExcelFileSheet& sheet, int16_t row, int16_t column,
                             EFieldStyle style, const TXString& trueText);
// Fills the cell's current value from the object's record of the column, in worksheet units, and marks the
// cell and the column changed when the imported value differs: reals equal within 1e-9 of their size are
// the same, a pop-up's stored key counts as its shown text. A missing record, and a column that names no
// record field, mark the cell changed and its record missing.
void CompareCell(MCObjectHandle object, Column& column, Cell& cell);
// Writes the cell's imported value into the record's field of the column, in drawing units; a pop-up field
// takes the key of the choice shown with that text.
void WriteCell(MCObjectHandle record, const Column& column, const Cell& cell);

// --- object rows (WorksheetImportRows.cpp)
// The drawing's object of the row's internal index; null when the key cell holds no index of an object.
MCObjectHandle ObjectOfRow(const Database& database, const ObjectRow& row);
// Compares every cell but the key's of every row whose object exists.
void CompareDatabase(Database& database);
// Writes the changed cells of every row whose object exists into the object's records, recorded in the
// open undo event before anything changes: a missing record is attached when its record format exists and
// takes all of the row's cells of it; read-only columns are not written; a column naming an object that is
// no record format ends the row's writing. A plug-in object drawn inside a plug-in object of its own type
// from that one's parameters (a run's segment) is written through its owner, which its next regeneration
// would otherwise undo. Each plug-in object whose parameters were written is regenerated once the database
// is written.
void WriteDatabase(const Database& database);
// Recalculates the worksheet the database was exported from, recorded in the open undo event; nothing when
// no worksheet has its name.
void RecalculateWorksheet(const Database& database);

} // namespace Zeruzid::WorksheetImport
