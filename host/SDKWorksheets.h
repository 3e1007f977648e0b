#pragma once
// Host operations on worksheets: objects of kind 18 in the drawing header's worksheet list, each a grid of
// cells of rows 1 to its row count and columns 1 to its column count, plus column 0, the row-header cell of
// every row. A cell holds a formula ("=" and an expression) or a typed value (any other text: a number when
// it reads as one, text otherwise).
//
// A row whose header cell holds a criterion "=DATABASE(...)" is a database row: after a recalculation it
// lists one sub-row per object that meets the criterion (or per group of objects merged by its summarize
// columns), numbered from 1, and each of its cells in columns 1 and up shows, in every sub-row, its formula
// worked out for that sub-row's object. Formulas:
//   "='T'"                       the text T;
//   "='R'.'F'"                   field F of the object's record R: a number in the unit the worksheet shows
//                                (see IObjUpdateSupport::WSCustomUnitsTranslate), a pop-up as its choice's
//                                text, a boolean as 1 or 0, a text as it is; empty when the object has no
//                                such record or field;
//   "=RUNSCRIPT(120; 'file')"    the result of the script file of host folder 120 run for the object;
//   "=Count"                     1, the object counted: in a merged sub-row the number of its objects;
//   "=Layer"                     the name of the layer the object lies on (inside groups and objects too);
//   "=Class"                     the name of the object's class.
// Any other formula shows kWorksheetErrorText. Criteria join terms with "&" inside "=DATABASE((...))" or
// "=DATABASE(...)": INOBJECT (objects inside groups and other objects too, not only those placed directly on
// a layer), NOTINREFDLVP (objects of referenced design-layer viewports left out), (R IN['U']) (objects that
// carry a record of format U), (S = 'D') (instances of the symbol definition D) and ('U'.'F'<>'v') /
// ('U'.'F'='v') (the text of field F of their record U differs from / equals v; false without the record).
// A criterion that cannot be read lists no object.
//
// Plain cells show their typed value, or their formula worked out without an object, at once (a formula of
// the object, a field, a script, "=Count", "=Layer" or "=Class", shows kWorksheetErrorText there); sub-rows
// are those of the last RecalculateWorksheet. Every call that takes a worksheet answers false (or 0, or
// null) for a handle that is not a live worksheet, and for a cell, row or sub-row outside it.

#include "host/HostTypes.h"

#include <array>
#include <vector>

// The header list that holds the document's worksheets, in creation order.
inline constexpr int16_t kHeaderList_Worksheets = 57;

// The most rows and columns a worksheet has.
inline constexpr int16_t kMaxWorksheetRows = 4096;
inline constexpr int16_t kMaxWorksheetColumns = 256;

// What a cell shows for a formula it cannot work out.
inline constexpr const char* kWorksheetErrorText = "#ERROR";

// A cell: row from 1, column from 0 (the row-header cell).
struct WorksheetCell {
    int16_t row = 1;
    int16_t column = 0;
    friend bool operator==(const WorksheetCell&, const WorksheetCell&) = default;
};

// What a cell or sub-row cell shows.
struct WorksheetCellValue {
    enum Kind : int16_t { kEmpty = 0, kNumber = 1, kText = 2 };
    Kind kind = kEmpty;
    double number = 0; // kNumber
    TXString text;     // kText: the text; kNumber: the number as the cell shows it; kEmpty: empty
    friend bool operator==(const WorksheetCellValue&, const WorksheetCellValue&) = default;
};

// The column operators of a database row: up to three columns (1 and up) whose values order the sub-rows,
// the first deciding first, and up to three whose values merge the sub-rows that agree on all of them into
// one; -1 for none. In a merged sub-row a column shows the shared value when its objects agree, the sum when
// they show differing numbers, and nothing otherwise.
struct WorksheetColumnOperators {
    std::array<int16_t, 3> sort{-1, -1, -1};
    std::array<int16_t, 3> summarize{-1, -1, -1};
    friend bool operator==(const WorksheetColumnOperators&, const WorksheetColumnOperators&) = default;
};

class ISDKWorksheets {
public:
    // The first object of a list of the drawing header (kHeaderList_Worksheets); NextObject walks on. Null
    // when the list is empty or unknown.
    virtual MCObjectHandle FirstHeaderListMember(int16_t list) = 0;

    // A new empty worksheet at the end of the worksheet list, named; null when the name is empty or held by
    // another object, or rows or columns lie outside 1 to kMaxWorksheetRows / kMaxWorksheetColumns. As for
    // any new object, the caller records it in its undo event (an after-swap record); deleting one is
    // deleting an object. Cell and operator changes are not recorded: a caller that wants them undone
    // records the worksheet before it changes it.
    virtual MCObjectHandle CreateWorksheet(const TXString& name, int16_t rows, int16_t columns) = 0;
    virtual bool GetWorksheetRowColumnCount(MCObjectHandle worksheet, int16_t& rows, int16_t& columns) = 0;

    // Sets every cell from topLeft to bottomRight (both included) to the formula or typed value; an empty
    // text empties them. False, with nothing changed, when the range is empty or leaves the worksheet.
    virtual bool SetWorksheetCellFormula(MCObjectHandle worksheet, const WorksheetCell& topLeft,
                                         const WorksheetCell& bottomRight, const TXString& formula) = 0;
    // The formula or typed value as set; column 0 of a database row holds its criterion.
    virtual bool GetWorksheetCellFormula(MCObjectHandle worksheet, const WorksheetCell& cell,
                                         TXString& formula) = 0;
    virtual bool IsWorksheetDatabaseRow(MCObjectHandle worksheet, int16_t row) = 0;

    // What a plain cell shows; for a cell of a database row, its value without an object.
    virtual bool GetWorksheetCellValue(MCObjectHandle worksheet, const WorksheetCell& cell,
                                       WorksheetCellValue& value) = 0;
    // The sub-rows of a database row at the last recalculation (0 before the first), and what a cell of
    // one shows; the cell's row is the database row, its column 1 and up.
    virtual int32_t GetWorksheetSubrowCount(MCObjectHandle worksheet, int16_t databaseRow) = 0;
    virtual bool GetWorksheetSubrowCellValue(MCObjectHandle worksheet, const WorksheetCell& cell,
                                             int32_t subrow, WorksheetCellValue& value) = 0;

    // False for a row that is not a database row; writing takes effect at the next recalculation.
    virtual bool GetWorksheetColumnOperators(MCObjectHandle worksheet, int16_t databaseRow,
                                             WorksheetColumnOperators& operators) = 0;
    virtual bool SetWorksheetColumnOperators(MCObjectHandle worksheet, int16_t databaseRow,
                                             const WorksheetColumnOperators& operators) = 0;

    // Lists the objects of every database row anew and works out their cells.
    virtual bool RecalculateWorksheet(MCObjectHandle worksheet) = 0;
    // The objects that a database row of the criterion would list now, in the drawing's order, merged
    // sub-rows apart; false, with no object, for a formula that is no readable criterion.
    virtual bool GetWorksheetCriterionObjects(const TXString& criterion,
                                              std::vector<MCObjectHandle>& objects) = 0;

    // Opens the worksheet's window to the user (true) or closes it (false). Nothing of the worksheet's cells
    // changes, and nothing is recorded for undo.
    virtual bool ShowWorksheet(MCObjectHandle worksheet, bool show) = 0;

protected:
    ~ISDKWorksheets() = default;
};
