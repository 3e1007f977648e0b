// The step that shows what a user sees of workbooks (".xlsx"), such as those the module exported: each
// sheet with its cells, their values and solid fills. The workbooks are named by path, or chosen by the
// user in the host's file chooser (answered by answer-dialog with choose-files or choose-file).

#include "ScenarioPlayer.h"
#include "StepFields.h"

#include "host/ExcelFile.h"
#include "standin/document/ColorTable.h"
#include "standin/files/Workbook.h"

namespace VzHost {

namespace {

constexpr const char* kChooserTitle = "Read workbooks";

nlohmann::json ValueOf(const Standin::WorkbookCell& cell) {
    if (const auto* number = std::get_if<double>(&cell.value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&cell.value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&cell.value))
        return *flag;
    return nullptr;
}

// The sheet's cells in row order, each with its value and the fill's colour as (r, g, b) from 0 to 255.
nlohmann::json SheetCells(const Standin::WorkbookSheet& sheet, std::ostream& console) {
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& [place, cell] : sheet.cells) {
        nlohmann::json entry = {{"cell", Standin::CellName(place)}, {"value", ValueOf(cell)}};
        console << "    " << Standin::CellName(place) << " " << entry["value"].dump();
        if (const auto color = Standin::ColorOfIndex(cell.fillForeColor);
            color && cell.fillPattern == VazavaZerev::Filing::kExcelFillPattern_Solid) {
            entry["fill"] = {color->red >> 8, color->green >> 8, color->blue >> 8};
            console << ", fill " << entry["fill"].dump();
        }
        console << "\n";
        cells.push_back(std::move(entry));
    }
    return cells;
}

nlohmann::json ReadOne(const std::string& path, std::ostream& console) {
    Standin::Workbook workbook;
    console << "workbook " << path << "\n";
    if (const std::string failure = Standin::ReadWorkbook(path, workbook); !failure.empty()) {
        console << "  cannot be read: " << failure << "\n";
        return {{"file", path}, {"failure", failure}};
    }
    nlohmann::json sheets = nlohmann::json::array();
    for (const auto& sheet : workbook.sheets) {
        console << "  sheet " << sheet->name << "\n";
        sheets.push_back({{"name", sheet->name}, {"cells", SheetCells(*sheet, console)}});
    }
    return {{"file", path}, {"sheets", sheets}};
}

} // namespace

nlohmann::json ScenarioPlayer::ReadWorkbooks(const nlohmann::json& step) {
    std::vector<std::string> paths;
    size_t index = 0;
    for (const nlohmann::json& path : ArrayOr(step, "paths"))
        paths.push_back(RunPath(TextOf(path, "paths[" + std::to_string(index++) + "]")));
    if (!Has(step, "paths")) {
        Standin::FileChoice choice;
        choice.several = true;
        choice.filter = ".xlsx";
        const auto chosen = fApp.Dialogs().ChooseFiles(kChooserTitle, choice);
        if (!chosen)
            fConsole << "no workbook chosen\n";
        for (const TXString& path : chosen.value_or(std::vector<TXString>()))
            paths.push_back(path.GetStdString());
    }
    nlohmann::json workbooks = nlohmann::json::array();
    for (const std::string& path : paths)
        workbooks.push_back(ReadOne(path, fConsole));
    return {{"workbooks", workbooks}};
}

} // namespace VzHost
