/*
 * Builds the record of the floor heating tool and constructs the tool definition from it.
 */
#include "equipment/FloorHeating_DefTool.h"

#include "equipment/EquipmentIdentifiers.h"
#include "equipment/PlainToolRecord.h"

namespace Zeruzid {

namespace {

const VWFC::PluginSupport::SToolDef& ToolRecord() {
    // The lambda runs once, on the first call. It starts from the plain record and changes two
    // fields while the record is still a local, because the static itself is const.
    static const VWFC::PluginSupport::SToolDef record = [] {
        VWFC::PluginSupport::SToolDef def = PlainToolRecord(
            "QV_FloorHeating", "FloorHeating", "Zeruzid/Images/Tools/Piping.png", "", {22, 22, 28, 0});
        def.isPlanarContext = true;
        def.overrideHelpID = "Contextual help";
        return def;
    }();
    return record;
}

} // namespace

FloorHeating_DefTool::FloorHeating_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, ToolRecord()) {}

const VWIID& FloorHeating_DefTool::_GetIID() {
    return IID_FloorHeating_DefTool;
}

} // namespace Zeruzid
