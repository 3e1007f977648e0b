// Writing a ".xlsx" file with libxlsxwriter: one worksheet per sheet in order, every cell with its value,
// and one cell format per solid fill colour pair. The library writes a control character as its escape
// but leaves a text that already reads as one as it is: that text is escaped here, so that it reads back
// as written.

#include "host/ExcelFile.h"
#include "standin/document/ColorTable.h"
#include "standin/files/Workbook.h"

#include <xlsxwriter.h>

namespace Standin {

namespace {

// The colour of a colour-table index as the library takes it; LXW_COLOR_UNSET for no colour.
lxw_color_t HexColor(uint16_t index) {
    const std::optional<TRGBColor> color = ColorOfIndex(index);
    if (!color)
        return LXW_COLOR_UNSET;
    const auto rgb = lxw_color_t((color->red >> 8) << 16 | (color->green >> 8) << 8 | (color->blue >> 8));
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb; // the library takes 0 for no colour
}

class WorkbookFile {
public:
    explicit WorkbookFile(const std::filesystem::path& file) {
        lxw_workbook_options options{};
        fWorkbook = workbook_new_opt(file.c_str(), &options);
    }
    ~WorkbookFile() {
        if (fWorkbook)
            lxw_workbook_free(fWorkbook);
    }
    WorkbookFile(const WorkbookFile&) = delete;
    WorkbookFile& operator=(const WorkbookFile&) = delete;

    lxw_workbook* Get() const { return fWorkbook; }
    // Writes the file and lets go of the workbook; what the library answered.
    lxw_error Close() { return workbook_close(std::exchange(fWorkbook, nullptr)); }

    // The format of a solid fill of the two colours, made once.
    lxw_format* Fill(uint16_t foreColor, uint16_t backColor) {
        auto [found, added] = fFormats.try_emplace({foreColor, backColor}, nullptr);
        if (added) {
            found->second = workbook_add_format(fWorkbook);
            format_set_pattern(found->second, LXW_PATTERN_SOLID);
            // The library puts a solid fill's background colour first, as the file keeps it.
            format_set_bg_color(found->second, HexColor(foreColor));
            if (HexColor(backColor) != LXW_COLOR_UNSET)
                format_set_fg_color(found->second, HexColor(backColor));
        }
        return found->second;
    }

private:
    lxw_workbook* fWorkbook = nullptr;
    std::map<std::pair<uint16_t, uint16_t>, lxw_format*> fFormats;
};

lxw_error WriteCell(lxw_worksheet* worksheet, const CellPlace& place, const WorkbookCell& cell,
                    lxw_format* format) {
    const auto row = lxw_row_t(place.first);
    const auto column = lxw_col_t(place.second);
    if (const auto* number = std::get_if<double>(&cell.value))
        return worksheet_write_number(worksheet, row, column, *number, format);
    if (const auto* text = std::get_if<std::string>(&cell.value))
        return worksheet_write_string(worksheet, row, column, EscapeLiteralEscapes(*text).c_str(), format);
    if (const auto* flag = std::get_if<bool>(&cell.value))
        return worksheet_write_boolean(worksheet, row, column, *flag, format);
    return worksheet_write_blank(worksheet, row, column, format);
}

} // namespace

std::string WriteWorkbook(const Workbook& workbook, const std::filesystem::path& file) {
    if (!workbook.unwritable.empty())
        return "the workbook holds what cannot be written back: " + workbook.unwritable.front();
    if (workbook.sheets.empty())
        return "the workbook has no sheet";
    WorkbookFile written(file);
    if (!written.Get())
        return "cannot start the workbook " + file.string();
    for (const std::shared_ptr<WorkbookSheet>& sheet : workbook.sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(written.Get(), sheet->name.c_str());
        if (!worksheet)
            return "cannot add the sheet " + sheet->name;
        for (const auto& [place, cell] : sheet->cells) {
            lxw_format* format = cell.fillPattern == VazavaZerev::Filing::kExcelFillPattern_Solid
                                     ? written.Fill(cell.fillForeColor, cell.fillBackColor)
                                     : nullptr;
            if (const lxw_error error = WriteCell(worksheet, place, cell, format); error != LXW_NO_ERROR)
                return "cannot write a cell of " + sheet->name + ": " + lxw_strerror(error);
        }
    }
    if (const lxw_error error = written.Close(); error != LXW_NO_ERROR)
        return "cannot write " + file.string() + ": " + lxw_strerror(error);
    return {};
}

} // namespace Standin
