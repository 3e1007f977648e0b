/*
 * Sets up the class legend tool from a point tool record and an event sink, both built with
 * VWClassLegendObj::kUniversalName, so that the tool's record and the object its click places name
 * the same type.
 */
#include "annotation/CClassLegendObj_DefTool.h"

#include "annotation/VWClassLegendObj.h"
#include "components/ComponentToolDefs.h"

namespace Zeruzid {

using VWFC::VWObjects::VWClassLegendObj;

namespace {

VWFC::PluginSupport::SToolDef ClassLegendToolRecord() {
    return PointToolRecord(VWClassLegendObj::kUniversalName, "ClassLegend",
                           "Zeruzid/Images/Tools/Tool_ClassLegend.png", 20);
}

} // namespace

CClassLegendObj_DefTool_EventSink::CClassLegendObj_DefTool_EventSink(IVWUnknown* parent)
    : VWToolDefaultPoint_EventSink(parent, VWClassLegendObj::kUniversalName) {}

CClassLegendObj_DefTool::CClassLegendObj_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, ClassLegendToolRecord()) {}

} // namespace Zeruzid
