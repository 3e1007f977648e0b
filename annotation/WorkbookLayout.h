#pragma once
// What the worksheet export and import share: the four cell styles of an exported workbook, the pop-up
// choices collected for its "PopupData" sheet, the in-memory view of one worksheet database, the names
// of the record field styles and the unit conversion of record values between the drawing and worksheets.
// One manager serves one export or import and is discarded afterwards.

#include "annotation/DefaultReportDefinitions.h"
#include "host/ExcelFile.h"
#include "host/HostTypes.h"
#include "host/SDKWorksheets.h"
#include "host/VCOMImpl.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Zeruzid {

// The workbook sheet that holds the pop-up choices.
inline constexpr const char* kPopupSheet = "PopupData";
// The workbook sheet that holds the read-only cells as the export wrote them, one a row: the sheet's name,
// the cell's row and column (from 1, as a spreadsheet counts) and its value. The import tells a read-only
// cell left as exported from an edit by it, whatever the file is called and whenever it is imported.
inline constexpr const char* kExportedValuesSheet = "ExportedValues";
// The last row the host's sheets address, counted from 0; a sheet that reaches it reports it as its row
// count.
inline constexpr int32_t kLastWorkbookRow = 32767;

class cWorksheetManager {
public:
    // The field style of a column whose formula is a function that names no record field.
    static constexpr EFieldStyle kFunction = -2;

    using ChoiceList = std::vector<std::pair<TXString, TXString>>; // (key, display text)

    // How the import reads, compares, shows and writes the values of a column of a field style.
    enum class ValueClass { Integer, Boolean, Real, ChoiceText, Text };

    // One database column.
    struct cVirtualHeader {
        TXString formula;
        TXString title;
        TXString recordName;
        TXString fieldName;
        TXString localizedFieldName;
        ChoiceList choices;
        EFieldStyle fieldStyle = -1;
        bool isKey = false;
        bool readOnly = false;
        bool changed = false;
        bool styleMismatch = false;
        // A cell of the column was refused by the import: the review shows the column.
        bool hasRefusals = false;
    };

    // One imported cell of an object row. A refused cell is shown with its reason and never written; a
    // blank cell of a column that holds no text leaves its field as it is.
    struct cVirtualCell {
        TVariableBlock currentValue;
        TVariableBlock importedValue;
        bool changed = false;
        bool missingRecord = false;
        bool blank = false;
        // A read-only cell that holds the text the export wrote there: left as exported, no edit.
        bool asExported = false;
        TXString refusal;

        bool Refused() const { return !refusal.IsEmpty(); }
    };

    // One worksheet database. In the export a column index k stands for worksheet column k + 1 and the
    // rows are worksheet rows; in the import they are workbook columns and rows.
    class cVirtualDatabase {
    public:
        cVirtualDatabase() { Reset(); }

        // Empties the view of its database; the worksheet name, booleans as numbers and the key formula stay.
        void Reset();
        // Fills the column's record, field, style, localized name, choices and read-only flag from its
        // formula; true when the formula names an existing field of a record format.
        static bool GetRecordFieldInfo(cVirtualHeader& column);
        // True when the view has a key column; otherwise tells the user which formula the key column needs.
        bool CheckKeyColumn() const;
        // Makes the view of the worksheet's database row: its criterion, column operators and the first
        // columnCount columns. A database row that merges objects by summarize columns loses them (and is
        // recalculated) so that every object has a sub-row of its own; the caller puts them back once it
        // has read the sub-rows.
        void ReadFromWorksheet(MCObjectHandle worksheet, int16_t databaseRow, int16_t& columnCount);
        // Reads the two header rows of a database whose first header row is `row` of the sheet, over its
        // `columnCount` columns: each column's formula, its title from the row above unless that row holds
        // a formula, the key column, and a style mismatch of the field-style name below. The view is reset
        // first and `row` ends on the second header row. Tells the user when there is no key column.
        void ReadHeaderRows(VazavaZerev::Filing::IExcelFileSheet* sheet, int16_t& row, int16_t& columnCount);

        std::map<int16_t, cVirtualHeader> columns;
        std::vector<std::map<int16_t, cVirtualCell>> objectRows;
        // In the import: the sheet row of each object row, and the workbook and sheet they were read from.
        std::vector<int32_t> objectSheetRows;
        TXString workbookName;
        TXString sheetName;
        TXString criterion;
        int16_t summarizeColumns[3] = {-1, -1, -1};
        int16_t sortColumns[3] = {-1, -1, -1};
        MCObjectHandle worksheet = nullptr;
        TXString worksheetName;
        int16_t databaseRow = -1;
        int16_t keyColumn = -1;
        bool titleRowAbove = false;
        bool booleansAsNumbers = true;
        TXString keyFormula = DefaultReports::kKeyFormula;
    };

    // Pop-up fields by (field name, localized field name).
    using PopupMap = std::map<std::pair<TXString, TXString>, ChoiceList>;
    // A read-only cell of an object row as the export wrote it: its sheet, its row and column from 0, and
    // its value.
    struct ExportedCell {
        TXString sheet;
        int16_t row = 0;
        int16_t column = 0;
        WorksheetCellValue value;
    };

    // Builds the four cell styles: solid fills of the host colour table's colours.
    cWorksheetManager();
    virtual ~cWorksheetManager() = default;

    // Shows the export's dialog, writes the chosen worksheets into workbooks and tells the user which of
    // them were written and saved.
    void ExportToExcell();

    // The export's workbook rows. Each writer starts at the running workbook row and leaves it past what it
    // wrote; a writer that answers false stopped because a row it had to write would pass the last workbook
    // row. The empty rows after a database's objects may pass it: the next row written then finds no room.
    void ExportWorksheetHeaderRow(VazavaZerev::Filing::IExcelFileSheet* sheet, int16_t& row,
                                  const int16_t& columnCount, const TXString& name) const;
    bool ExportDBHeaderRows(const cVirtualDatabase& database, VazavaZerev::Filing::IExcelFileSheet* sheet,
                            int16_t& row) const;
    // The object rows; their read-only cells join the collected ones (fExportedCells).
    bool ExportDBContentRows(cVirtualDatabase& database, VazavaZerev::Filing::IExcelFileSheet* sheet,
                             int16_t& row);
    // Copies what the worksheet cell shows, a number or a text, into the sheet's cell, without a style.
    static void ExportCell(MCObjectHandle worksheet, const WorksheetCell& cell,
                           VazavaZerev::Filing::IExcelFileSheet* sheet, const int16_t& row,
                           const int16_t& column);
    // Writes the worksheet from the sheet's first row: its name, its static rows when asked, and every
    // database row with its objects, collecting the database's pop-up choices. False when the worksheet's
    // rows do not fit into a sheet, fRowsNotHeld telling from where; its rows up to the last that fits are
    // written.
    bool ExportWorksheet(MCObjectHandle worksheet, const TXString& name,
                         VazavaZerev::Filing::IExcelFileSheet* sheet, bool includeStaticData,
                         bool booleansAsNumbers);
    // The workbook's sheet of that name, made anew when asked to replace it and added when missing; null
    // when it cannot be had. The user is told when it cannot be added, and, with `tellUnopened`, when it
    // cannot be found afterwards.
    static VCOMPtr<VazavaZerev::Filing::IExcelFileSheet>
    PrepareSheet(VazavaZerev::Filing::IExcelFile* workbook, const TXString& name, bool replace,
                 bool tellUnopened = true);
    // Writes the collected pop-up choices into the workbook's sheet "PopupData", made anew when replace.
    void ExportPopupData(VazavaZerev::Filing::IExcelFile* workbook, bool replace) const;
    // Writes the collected read-only cells into the workbook's sheet "ExportedValues", in place of what it
    // held for the sheets they belong to; what it held for other sheets of the workbook stays. Nothing when
    // there are none and the workbook has no such sheet. The collected cells are forgotten.
    void ExportExportedValues(VazavaZerev::Filing::IExcelFile* workbook);
    // The read-only cells a sheet "ExportedValues" holds, in its order; rows that name no sheet or no cell
    // a sheet has are left out. A number cell's value is its number, any other its text.
    static std::vector<ExportedCell> ReadExportedCells(VazavaZerev::Filing::IExcelFileSheet& sheet);

    // Lets the user choose workbooks, reads their databases, compares every object row with the drawing,
    // shows each database for review and writes the accepted ones into the objects' records, all in one
    // undo event.
    void ImportFromExcell();

    const VazavaZerev::Filing::ExcelCellStyle& EditableStyle() const { return fEditableStyle; }
    const VazavaZerev::Filing::ExcelCellStyle& DatabaseHeaderStyle() const { return fDatabaseHeaderStyle; }
    const VazavaZerev::Filing::ExcelCellStyle& ReadOnlyStyle() const { return fReadOnlyStyle; }
    const VazavaZerev::Filing::ExcelCellStyle& KeyAndTitleStyle() const { return fKeyAndTitleStyle; }

    // The names of the field styles that have one, built anew on each call.
    static std::map<EFieldStyle, TXString> GetReadableFieldStyleMap();
    // True with the style's name when it has one; the name stays untouched otherwise.
    static bool FieldStyleToString(const EFieldStyle& style, TXString& name);
    // The lowest style whose name is exactly the text (letter case included); the style stays untouched
    // when none is.
    static bool StringtoFieldStyle(const TXString& name, EFieldStyle& style);
    // The value class of a field style; every style without a class of its own holds text.
    static ValueClass ValueClassOf(EFieldStyle style);
    // The display text of the choice of that key, the key itself when no choice has it; and the reverse.
    static TXString ShownChoice(const ChoiceList& choices, const TXString& key);
    static TXString ChoiceKey(const ChoiceList& choices, const TXString& shown);
    // The value of the record's field in worksheet units (toInternal false) or drawing units (true), by the
    // factor of the first object-update support that answers for the field; the value itself when none does.
    static double TranslateUnit(double value, TXString& recordName, TXString& fieldName, bool toInternal);

    PopupMap fPopupChoices;
    std::vector<ExportedCell> fExportedCells;
    // Where the last worksheet written stopped when its rows did not fit into a sheet: the worksheet row,
    // and for a database row the first object (from 1) left out, 0 when its objects all fit.
    struct RowsNotHeld {
        int16_t worksheetRow = 0;
        int32_t object = 0;
    };
    RowsNotHeld fRowsNotHeld;

private:
    // The two header rows and the object rows of one database row of the worksheet; its pop-up columns'
    // choices join the collected ones (the first column to bring a field wins).
    bool ExportDatabaseRow(MCObjectHandle worksheet, int16_t worksheetRow, int16_t columnCount,
                           VazavaZerev::Filing::IExcelFileSheet* sheet, int16_t& row, bool titleRowAbove,
                           bool booleansAsNumbers);

    VazavaZerev::Filing::ExcelCellStyle fEditableStyle;
    VazavaZerev::Filing::ExcelCellStyle fDatabaseHeaderStyle;
    VazavaZerev::Filing::ExcelCellStyle fReadOnlyStyle;
    VazavaZerev::Filing::ExcelCellStyle fKeyAndTitleStyle;
};

} // namespace Zeruzid
