#pragma once
// The duct component report of the default report worksheets, made in the drawing.

#include "annotation/DefaultReportDefinitions.h"
#include "standin/application/Application.h"

#include <algorithm>
#include <string>

inline MCObjectHandle DuctComponentReport(Standin::Application& app) {
    const auto definitions = DefaultReports::Definitions();
    const auto duct = std::ranges::find_if(definitions, [](const cWorkSheetManager::sWorkSheetDefinition& d) {
        return d.criterion.GetStdString().find("'QV_DuctComponent'") != std::string::npos;
    });
    cWorkSheetManager().CreateWorksheet(*duct);
    return app.SDK().GetNamedObject(duct->name);
}
