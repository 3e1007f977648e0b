#include "equipment/CRadiatorObj_DefTool.h"

#include "components/ComponentToolDefs.h"

namespace Zeruzid {

namespace {

// A point tool of host version 20 that names its own help and shows the host's cursor.
VWFC::PluginSupport::SToolDef RadiatorToolRecord() {
    VWFC::PluginSupport::SToolDef record =
        PointToolRecord("QV_Radiator", "Radiator", "Zeruzid/Images/Tools/Tool_Radiator.png", 20);
    record.overrideHelpID = "-";
    record.cursorImage = "";
    return record;
}

} // namespace

CRadiatorObj_DefTool::CRadiatorObj_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, RadiatorToolRecord()) {}

} // namespace Zeruzid
