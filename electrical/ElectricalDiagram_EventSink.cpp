/*
 * Prepares a diagram object for drawing and guards its two spacings against values outside their
 * limits. BeginRegeneration comes first in each regeneration: it fills the panel lists and
 * spacings that the drawing code then reads, and its result says whether to go on. The state kept
 * from the last run is dropped before the service is asked.
 */
#include "electrical/ElectricalDiagram_EventSink.h"

#include "electrical/ElectricalDiagramTables.h"
#include "electrical/ElectricalIdentifiers.h"
#include "host/ISDK.h"
#include "host/ObjUpdateSupport.h"
#include "host/VWClass.h"
#include "host/VWParametricObj.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"

namespace Zeruzid {

namespace {

constexpr int16_t kObjectVariable_Regenerated = 800;

} // namespace

MCObjectHandle ElectricalDiagram_EventSink::AddText(const TXString& text, const WorldPt& at,
                                                    int16_t justification, int16_t verticalAlignment) {
    const MCObjectHandle block = gSDK->CreateTextBlock(text, at);
    gSDK->SetTextJustification(block, justification);
    gSDK->SetTextVerticalAlignment(block, verticalAlignment);
    return block;
}

EventResult ElectricalDiagram_EventSink::OnAddState(const ParametricObjectState& state) {
    if (state.type == VazavaZerev::Extension::kObjectState_ParameterChanged)
        VWFC::PluginSupport::RefuseOutsideLimits(GetParametricHandle(), kDiagramLimits, state.parameterIndex,
                                                 state.previousValue);
    return kParametricEventResult_Done;
}

bool ElectricalDiagram_EventSink::BeginRegeneration(VCOMPtr<IElectricalSystemSupport>& service) {
    const MCObjectHandle object = GetParametricHandle();
    gSDK->SetObjectVariable(object, kObjectVariable_Regenerated, TVariableBlock(true));
    // The host keeps what the last regeneration drew: the diagram is drawn anew from the drawing's panels.
    Utility::ClearParametricObjectContents(object, false, false);
    // GetPanels only appends to the fed list, so handles left from an earlier run would count as
    // already fed and drop those panels from the roots.
    fPanels.clear();
    fFedPanels.clear();
    if (!service.Query(IID_IElectricalSystemSupport))
        return false;

    VWFC::VWObjects::VWParametricObj diagram(object);
    // The stored choice, 0 or 1, is already the service's family number.
    const int32_t family = diagram.GetParamLong("Type");
    // The limits are picked by position: entry 0 must stay "Width" and entry 1 "Height".
    fWidth = VWFC::PluginSupport::ReadWithinLimit(diagram, kDiagramLimits[0]);
    fHeight = VWFC::PluginSupport::ReadWithinLimit(diagram, kDiagramLimits[1]);
    const TXString className = diagram.GetParamString("Class");
    if (!className.IsEmpty() && VWFC::VWObjects::VWClass::Find(className).IsValidClass())
        Utility::ForceClass(object, className, false);

    // True does not promise panels: two that feed each other leave no root, so fPanels comes back
    // empty with kDone.
    return service->GetPanels(fPanels, fFedPanels, family) == IElectricalSystemSupport::kDone;
}

} // namespace Zeruzid
