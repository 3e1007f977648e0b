#pragma once
// What the user of a scenario run saw: the alerts with the buttons that closed them, the undo events of
// the drawing and the string-table texts that were missing.

#include "standin/Application.h"

#include <nlohmann/json.hpp>

namespace VzHost {

nlohmann::json UserReport(Standin::Application& app);

} // namespace VzHost
