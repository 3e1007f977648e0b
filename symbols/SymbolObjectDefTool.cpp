/*
 * Builds the tool's definition record and its event sink, which the tool creates for the host,
 * both from VWSymbolObjectObj::kUniversalName, so the type the tool is defined for and the type
 * its click places stay the same.
 */
#include "symbols/SymbolObjectDefTool.h"

#include "components/ComponentToolDefs.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

VWFC::PluginSupport::SToolDef SymbolObjectToolRecord() {
    return PointToolRecord(VWSymbolObjectObj::kUniversalName, "SymbolObject",
                           "Zeruzid/Images/Tools/Tool_SymbolObject.png", 20);
}

} // namespace

SymbolObjectDefTool_EventSink::SymbolObjectDefTool_EventSink(IVWUnknown* parent)
    : VWToolDefaultPoint_EventSink(parent, VWSymbolObjectObj::kUniversalName) {}

SymbolObjectDefTool::SymbolObjectDefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, SymbolObjectToolRecord()) {}

} // namespace Zeruzid
