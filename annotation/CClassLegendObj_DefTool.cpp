#include "annotation/CClassLegendObj_DefTool.h"

#include "annotation/VWClassLegendObj.h"
#include "components/ComponentToolDefs.h"

namespace Zeruzid {

using VWFC::VWObjects::VWClassLegendObj;

namespace {

VWFC::PluginSupport::SToolDef ClassLegendToolRecord() {
    VWFC::PluginSupport::SToolDef record =
        ToolTextsRecord("ClassLegend", "Zeruzid/Images/Tools/Tool_ClassLegend.png");
    record.toolType = 1;
    record.parametricName = VWClassLegendObj::kUniversalName;
    record.pickAndUpdate = true;
    record.use2DCursor = true;
    record.constrainCursor = true;
    record.showScreenHints = true;
    record.isPlanarContext = true;
    record.barDisplay = 1;
    record.minimumCompatibleVersion = 20;
    record.versionCreated = 20;
    record.versionModified = 28;
    return record;
}

} // namespace

CClassLegendObj_DefTool_EventSink::CClassLegendObj_DefTool_EventSink(IVWUnknown* parent)
    : VWToolDefaultPoint_EventSink(parent, VWClassLegendObj::kUniversalName) {}

CClassLegendObj_DefTool::CClassLegendObj_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, ClassLegendToolRecord()) {}

} // namespace Zeruzid
