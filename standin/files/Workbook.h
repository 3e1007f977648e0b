#pragma once
// A workbook as the stand-in keeps it in memory: its sheets in order, each a map of cells. Texts are UTF-8;
// fills are kept as the host keeps them, by colour-table index (standin/document/ColorTable.h).
//
// Reading (ReadWorkbook) takes the workbook part and its relationships, shared and inline strings,
// numbers, booleans, formula cells by their cached value and solid fills; what else the file holds that
// the stand-in cannot write back (formulas, drawings, charts, tables, macros, values a cell cannot hold,
// ...) is named in `unwritable`. A cell whose value is no number, text or boolean a cell holds is kept as
// an UntakenValue, so that one such cell never costs the whole workbook. Texts are read with the format's
// "_xHHHH_" escapes decoded.
// Writing (WriteWorkbook) makes the whole ".xlsx" file anew; it refuses a workbook with anything unwritable.
// A text that holds what reads as an escape is written so that it reads back as it is.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Standin {

// A value the file holds that a cell cannot hold as a number, text or boolean, with its text as the file
// gives it.
struct UntakenValue {
    enum class Kind {
        Error,        // an error value ("#NAME?", "#DIV/0!")
        Uncalculated, // a formula saved without its value; the text is "=" and the formula
        Date,         // a date or time: an ISO date, or a number in a date or time format, in the ISO form
        TooLong,      // a text of more than kLongestCellText characters, kept whole
        Unreadable,   // a value that does not read as its type says ("12abc" as a number)
    };
    Kind kind = Kind::Unreadable;
    std::string text;
    friend bool operator==(const UntakenValue&, const UntakenValue&) = default;
};

struct WorkbookCell {
    std::variant<std::monostate, double, std::string, bool, UntakenValue> value;
    // A solid fill of the foreground colour when the pattern is kExcelFillPattern_Solid (host/ExcelFile.h);
    // none when kExcelFillPattern_None.
    uint16_t fillPattern = 0;
    uint16_t fillForeColor = 0;
    uint16_t fillBackColor = 0;

    bool Empty() const { return value.index() == 0 && fillPattern == 0; }
};

// The most characters (UTF-16 units) a cell holds.
inline constexpr size_t kLongestCellText = 32767;

// A cell's place: (row, column), both from 0.
using CellPlace = std::pair<int32_t, int32_t>;

struct WorkbookSheet {
    std::string name;
    std::map<CellPlace, WorkbookCell> cells;
};

struct Workbook {
    // Shared with the sheet objects handed out, which outlive a sheet's deletion without reaching it.
    std::vector<std::shared_ptr<WorkbookSheet>> sheets;
    // What the file read held that cannot be written back, one entry each: "formula in Sheet1!B2", ...
    std::vector<std::string> unwritable;
};

// Sheet names as a spreadsheet allows them: 1 to 31 characters (UTF-16 units), none of []:*?/\, not
// starting or ending with "'".
bool IsValidSheetName(const std::u16string& name);
// The text with the format's "_xHHHH_" escapes decoded: "_x0007_" is U+0007 and "_x005F_" the underscore.
// An escape of no character (a lone half of a surrogate pair, U+0000) stays as it is written.
std::string DecodeEscapes(const std::string& text);
// The text with every part that would read as an escape written as one, so that DecodeEscapes gives it
// back: "_x0041_" becomes "_x005F_x0041_".
std::string EscapeLiteralEscapes(const std::string& text);
// The cell's name as a spreadsheet shows it: "A1" for (0, 0), "AB12" for (11, 27).
std::string CellName(const CellPlace& place);

// Whether a number format shows its number as a date or a time: one of the built-in date and time formats
// by its number, or a format code with a day, month, year, hour, minute or second in it (literal texts,
// escaped characters, colours and conditions aside).
bool IsBuiltinDateFormat(size_t id);
bool IsDateFormatCode(std::string_view code);
// A date's or time's serial number (days since 30 December 1899) as the ISO form: "2026-02-01T00:00:00",
// or "12:30:00" for a time of day alone.
std::string SerialDateText(double serial);

// Empty when the file was read into the workbook; otherwise why not ("not a zip archive: ...").
std::string ReadWorkbook(const std::filesystem::path& file, Workbook& workbook);
// Writes the workbook as a new file at the path; empty when done, otherwise why not.
std::string WriteWorkbook(const Workbook& workbook, const std::filesystem::path& file);

} // namespace Standin
