/*
 * Writes a finished run's results into one folder and enters the bare file names of the drawing
 * and its pictures in the report, where a failed picture costs only a console line.
 */
#include "SavedDrawing.h"

#include "standin/plan/ModelSvg.h"
#include "standin/plan/PlanSvg.h"

#include <ostream>
#include <stdexcept>

namespace VzHost {

namespace {

// Saves one picture of the drawing and names it in the report under `key`.
void SavePicture(bool (*save)(const Standin::Document&, const std::string&),
                 const Standin::Document& document, nlohmann::json& report, const char* key,
                 const std::filesystem::path& file, std::ostream& console) {
    if (save(document, file.string()))
        report[key] = file.filename().string();
    else
        console << "vzhost: cannot write " << file.string() << "\n";
}

} // namespace

void SaveDrawing(Standin::Application& app, ScenarioPlayer& player, nlohmann::json& report,
                 const std::filesystem::path& folder, std::ostream& console) {
    // The names go first, so a failure here throws before the drawing, the pictures or the report
    // are touched. The report gets no entry for names.json.
    if (const std::string failure = SaveGivenNames(player, folder / kGivenNamesFile); !failure.empty())
        throw std::runtime_error(failure);
    app.Doc().SaveFile((folder / "drawing.json").string());
    report["drawing"] = "drawing.json";
    SavePicture(Standin::SavePlanSvg, app.Doc(), report, "plan", folder / "plan.svg", console);
    SavePicture(Standin::SaveModelSvg, app.Doc(), report, "model", folder / "model.svg", console);
}

} // namespace VzHost
