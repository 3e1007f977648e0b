/*
 * Turns a double-click on a symbol in the resource browser into the name of a placing tool. Init
 * subscribes the event; the handler then looks at the symbol's first member, asks ToolNameOf for a
 * tool and marks the member through the extended-properties interface.
 */
#include "frame/IObjUpdateSupport_Tools.h"

#include "electrical/VWDeviceObj.h"
#include "host/ExtendedProps.h"
#include "host/ISDK.h"

namespace VazavaZerev::Extension {

namespace {

// The host's extended property that marks the object that activated a tool.
constexpr int16_t kToolActivationProperty = 59;

struct ToolOfType {
    const char* universalName;
    const char* toolName;
};

// Universal names are compared whole against this table, and the tool names are handed on exactly
// as spelled here, including the mix of "Tool" and "TOOL".
constexpr ToolOfType kTools[] = {
    {"QV_DuctConnector", "qf_DuctConnector Tool"},
    {"QV_PipeConnector", "qf_PipeConnector Tool"},
    {"QV_ElectricalConnector", "qf_ElectricalConnector Tool"},
    {"QV_SymbolObject", "qf_SymbolObject Tool"},
    {"QV_ClassLegend", "qf_ClassLegend Tool"},
    {"QV_PlumbingFixture", "qf_PlumbingFixture TOOL"},
    {"QV_PipeAccessory", "qf_PipeAccessory TOOL"},
    {"QV_DuctAccessory", "qf_DuctAccessory TOOL"},
    {"QV_MechanicalEquipment", "qf_MechanicalEquipment TOOL"},
};

// The tool that places objects like the member: by its universal name, else the tool of its kind of
// electrical device; empty for any other object.
TXString ToolNameOf(MCObjectHandle member) {
    const TXString universalName = gSDK->GetParametricName(member);
    for (const auto& [type, tool] : kTools)
        if (universalName == type)
            return tool;
    // Reached only when no table entry matched, so electrical devices need no entry above.
    return VWFC::VWObjects::VWDeviceObj::GetToolName(VWFC::VWObjects::VWDeviceObj::GetDeviceType(member));
}

} // namespace

IObjUpdateSupport_Tools::IObjUpdateSupport_Tools(CallBackBlock*) {}

void IObjUpdateSupport_Tools::Init(IObjUpdateSupportContext* context) {
    context->AcceptResourceBrowserDoubleClick();
}

bool IObjUpdateSupport_Tools::OnResourceBrowserDoubleClickOnSymbol(IObjUpdateSupportContext* context,
                                                                   TXString& toolName) {
    MCObjectHandle symbol = context->GetDoubleClickedSymbol();
    if (!symbol)
        return false;
    // Only the first member counts: a symbol that starts with, say, a line is refused even if a
    // plug-in object follows.
    MCObjectHandle member = gSDK->FirstMemberObj(symbol);
    if (!member || gSDK->GetObjectType(member) != ObjectKinds::Parametric)
        return false;
    const TXString tool = ToolNameOf(member);
    // An empty result leaves the caller's toolName alone, so a name that was already there still
    // passes the next test.
    if (!tool.IsEmpty())
        toolName = tool;
    if (toolName.IsEmpty())
        return false;
    // toolName may already be written when this returns false, so callers must go by the result
    // and not by the name.
    VCOMPtr<IExtendedProps> properties(IID_ExtendedProps);
    if (!properties)
        return false;
    properties->SetObjectProperty(properties->GetObjectReferenceNumber(member), kToolActivationProperty,
                                  true);
    return true;
}

} // namespace VazavaZerev::Extension
