#pragma once
// The host's spreadsheet files: a workbook (".xlsx") held in memory by a spreadsheet-file object, and its
// sheets. Every query of IID_ExcelFile makes a new spreadsheet-file object without a workbook; opening or
// creating one gives it a workbook, which the next open or create replaces, and which lives until the
// object is released. Nothing reaches a file before SaveWorkbook. A sheet handed out holds a reference of
// its own and stays usable after its spreadsheet-file object was released; once its sheet was deleted
// from the workbook its operations answer kVCOMError_NotInitialized.
//
// Cells are addressed by row and column, both counted from 0 and at most 32767. A cell holds nothing, a
// number, a text or a boolean, and may have a fill. Operations answer kVCOMError_NoError on success,
// kVCOMError_NotInitialized while there is no workbook and kVCOMError_InvalidArg for a cell out of range.

#include "host/Filing.h"

#include <cstdint>

namespace VazavaZerev::Filing {

inline constexpr VWIID IID_ExcelFile = MakeVWIID("4D0B7C61-2E95-4A38-B1F7-93C5A20E6D84");

// How a cell looks, as the host keeps it. The sheets' cell fill takes the four fill values; a fill of
// kind 1 (a pattern fill) with pattern 1 is a solid fill of the foreground colour, pattern 0 no fill. The
// colours are indexes into the host's colour table (ISDKAttributes::RGBToColorIndex), from 1.
struct ExcelCellStyle {
    uint16_t fillKind = 0;
    uint16_t fillForeColor = 0;
    uint16_t fillBackColor = 0;
    uint16_t fillPattern = 0;
    bool bold = false;
    bool italic = false;
};

inline constexpr uint16_t kExcelFillKind_Pattern = 1;
inline constexpr uint16_t kExcelFillPattern_None = 0;
inline constexpr uint16_t kExcelFillPattern_Solid = 1;

// What a cell holds. The kinds from kExcelCell_Error on are values a workbook file holds but a cell does
// not take as a number, text or boolean: an error value ("#NAME?"), a formula saved without its value, a
// date, a text of more than 32767 characters, and a value that does not read as its type says. Their text
// is the one the file gives ("=" and the formula for one without a value); their number is 0.
enum ExcelCellKind : int16_t {
    kExcelCell_Empty = 0,
    kExcelCell_Number = 1,
    kExcelCell_Text = 2,
    kExcelCell_Boolean = 3,
    kExcelCell_Error = 4,
    kExcelCell_Uncalculated = 5,
    kExcelCell_Date = 6,
    kExcelCell_TooLong = 7,
    kExcelCell_Unreadable = 8,
};

class IExcelFileSheet : public IVWUnknown {
public:
    virtual VCOMError GetSheetName(TXString& name) = 0;
    // The rows and columns in use: one past the last row (column) holding a value or a fill; 0 for an
    // empty sheet. Cells beyond the addressable range count as far as it reaches.
    virtual VCOMError GetRowCount(int16_t& rows) = 0;
    virtual VCOMError GetColumnCount(int16_t& columns) = 0;
    // A number cell answers its number, a boolean 1 or 0, a text the number it reads as in full (leading
    // and trailing blanks aside, "2.5", "-1e3") and 0 otherwise; an empty cell 0.
    virtual VCOMError GetCellNumber(int16_t row, int16_t column, double& value) = 0;
    // A text cell answers its text, a number the shortest text that reads back as the same number, a
    // boolean "TRUE" or "FALSE", a value of another kind its text (ExcelCellKind); an empty cell the empty
    // text.
    virtual VCOMError GetCellString(int16_t row, int16_t column, TXString& text) = 0;
    // Replace the cell's value and keep its fill; an empty text leaves the cell without a value.
    // kVCOMError_InvalidArg for a number that is not finite and a text of more than 32767 characters.
    virtual VCOMError SetCellNumber(int16_t row, int16_t column, double value) = 0;
    virtual VCOMError SetCellString(int16_t row, int16_t column, const TXString& text) = 0;
    // Fills the cell: kind kExcelFillKind_Pattern with pattern kExcelFillPattern_Solid fills it with the
    // colour of the foreground index, pattern kExcelFillPattern_None takes its fill away. The background
    // colour is kept with the fill. With keepExisting a cell that has a fill keeps it. kVCOMError_InvalidArg
    // for another kind or pattern, and for a solid fill whose colours are not in the colour table.
    virtual VCOMError SetCellFill(int16_t row, int16_t column, uint16_t kind, uint16_t foreColor,
                                  uint16_t backColor, uint16_t pattern, bool keepExisting) = 0;
    virtual VCOMError GetCellKind(int16_t row, int16_t column, ExcelCellKind& kind) = 0;
};

class IExcelFile : public IVWUnknown {
public:
    // Reads the workbook of the file. kVCOMError_InvalidArg without a file identifier; kVCOMError_Failed
    // when the file is missing, cannot be read or holds no workbook. A failed open leaves no workbook.
    virtual VCOMError OpenWorkbook(IFileIdentifier* file) = 0;
    // A new workbook without sheets, to be saved into the file; the file is not touched.
    virtual VCOMError CreateWorkbook(IFileIdentifier* file) = 0;
    // Writes the whole workbook into the file, replacing it in one step: a save that fails leaves the file
    // as it was. kVCOMError_Failed when the file cannot be written, when the workbook has no sheet and when
    // it was read with content that cannot be written back (formulas, drawings, charts, ...).
    virtual VCOMError SaveWorkbook(IFileIdentifier* file) = 0;

    virtual VCOMError GetSheetCount(int16_t& count) = 0;
    // Sheets by index from 0 in the workbook's order, or by name ignoring letter case; each call hands out
    // a new reference. kVCOMError_Failed when there is no such sheet.
    virtual VCOMError GetSheet(int16_t index, IExcelFileSheet** sheet) = 0;
    virtual VCOMError GetSheetByName(const TXString& name, IExcelFileSheet** sheet) = 0;
    // Appends an empty sheet. kVCOMError_InvalidArg for a name that is empty, longer than 31 characters,
    // holds one of []:*?/\ or starts or ends with "'"; kVCOMError_Failed when a sheet of that name (ignoring
    // letter case) exists. The sheet is handed out when asked for.
    virtual VCOMError AddSheet(const TXString& name, IExcelFileSheet** sheet = nullptr) = 0;
    // kVCOMError_Failed when there is no sheet of that name.
    virtual VCOMError DeleteSheet(const TXString& name) = 0;
    // Why the last open or save failed, in words for the user ("not a readable zip archive: ..."); empty
    // after a success.
    virtual VCOMError GetLastFailure(TXString& reason) = 0;
};

} // namespace VazavaZerev::Filing
