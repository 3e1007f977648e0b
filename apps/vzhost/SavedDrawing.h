#pragma once
// What vzhost saves after a run whose every step was done: the drawing (drawing.json), the names the scenario
// gave (names.json), the plan (plan.svg) and the model (model.svg), each saved as a whole
// (standin/files/WholeFile.h) into the output folder.

#include "ScenarioPlayer.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace VzHost {

// Saves them into the folder and names each saved file in the report ("drawing", "plan", "model"); a picture
// that cannot be saved is reported on `console` and left out of the report. Throws std::runtime_error when
// the names cannot be saved.
void SaveDrawing(Standin::Application& app, ScenarioPlayer& player, nlohmann::json& report,
                 const std::filesystem::path& folder, std::ostream& console);

} // namespace VzHost
