#include "symbols/Guideline_DefTool.h"

#include "components/ComponentToolDefs.h"
#include "symbols/VWGuidelineObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWGuidelineObj;

namespace {

// First made for the same host version as the symbol object tool; the host's own cursor, none of its own.
VWFC::PluginSupport::SToolDef GuidelineToolRecord() {
    VWFC::PluginSupport::SToolDef record = PointToolRecord(VWGuidelineObj::kUniversalName, "Guideline",
                                                           "Zeruzid/Images/Tools/Tool_GuideLine.png", 20);
    record.cursorImage = "";
    return record;
}

} // namespace

Guideline_DefTool_EventSink::Guideline_DefTool_EventSink(IVWUnknown* parent)
    : VWToolDefaultPoint_EventSink(parent, VWGuidelineObj::kUniversalName) {}

Guideline_DefTool::Guideline_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, GuidelineToolRecord()) {}

} // namespace Zeruzid
