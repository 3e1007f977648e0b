#include "symbols/ArrayObjectDefTool.h"

#include "components/ComponentToolDefs.h"
#include "symbols/VWArrayObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWArrayObj;

namespace {

// First made for the same host version as the symbol object tool.
VWFC::PluginSupport::SToolDef ArrayObjectToolRecord() {
    return PointToolRecord(VWArrayObj::kUniversalName, "ArrayObject",
                           "Zeruzid/Images/Tools/Tool_ArrayObject.png", 20);
}

} // namespace

ArrayObjectDefTool_EventSink::ArrayObjectDefTool_EventSink(IVWUnknown* parent)
    : VWToolDefaultPoint_EventSink(parent, VWArrayObj::kUniversalName) {}

ArrayObjectDefTool::ArrayObjectDefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, ArrayObjectToolRecord()) {}

} // namespace Zeruzid
