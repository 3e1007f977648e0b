#pragma once
// A workbook as the stand-in keeps it in memory: its sheets in order, each a map of cells. Texts are UTF-8;
// fills are kept as the host keeps them, by colour-table index (standin/document/ColorTable.h).
//
// Reading (ReadWorkbook) takes the workbook part and its relationships, shared and inline strings,
// numbers, booleans, formula cells by their cached value and solid fills; what else the file holds that
// the stand-in cannot write back (formulas, drawings, charts, tables, macros, ...) is named in `unwritable`.
// Writing (WriteWorkbook) makes the whole ".xlsx" file anew; it refuses a workbook with anything unwritable.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Standin {

struct WorkbookCell {
    std::variant<std::monostate, double, std::string, bool> value;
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
// The cell's name as a spreadsheet shows it: "A1" for (0, 0), "AB12" for (11, 27).
std::string CellName(const CellPlace& place);

// Empty when the file was read into the workbook; otherwise why not ("not a zip archive: ...").
std::string ReadWorkbook(const std::filesystem::path& file, Workbook& workbook);
// Writes the workbook as a new file at the path; empty when done, otherwise why not.
std::string WriteWorkbook(const Workbook& workbook, const std::filesystem::path& file);

} // namespace Standin
