#include "equipment/CRadiatorObj_DefTool.h"

namespace Zeruzid {

namespace {

VWFC::PluginSupport::SToolDef RadiatorToolRecord() {
    VWFC::PluginSupport::SToolDef record;
    record.toolType = 1;
    record.parametricName = "QV_Radiator";
    record.pickAndUpdate = true;
    record.waitMoveDistance = 0;
    record.constraintFlags = 0;
    record.barDisplay = 1;
    record.minimumCompatibleVersion = 20;
    record.stringTable = "Radiator";
    record.message = "tool_message";
    record.title = "tool_title";
    record.category = "tool_category";
    record.help = "tool_help";
    record.versionCreated = 20;
    record.versionModified = 28;
    record.versionRetired = 0;
    record.overrideHelpID = "-";
    record.iconImage = "Zeruzid/Images/Tools/Tool_Radiator.png";
    return record;
}

} // namespace

CRadiatorObj_DefTool::CRadiatorObj_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, RadiatorToolRecord()) {}

} // namespace Zeruzid
