/*
 * Turns one click on an accepted object into a label tied to that object. Init fills the list of
 * names against which Accepts checks an object's parametric name, and HandleComplete takes the
 * object the base class picked and hands it to PlaceLabel. GetStatus and HandleComplete both
 * depend on the mode, so a new mode has to be handled in both. PlaceLabel works in a fixed order:
 * identifier, new label, removal of the earlier label, then parameter, name and reset.
 */
#include "annotation/VWToolDefaultStamp_EventSink.h"

#include "annotation/VWMEPLabelObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityIdentity.h"

#include <algorithm>

namespace VWFC::PluginSupport {

using VWFC::Math::VWPoint3D;
using VWFC::VWObjects::VWMEPLabelObj;
using VWFC::VWObjects::VWParametricObj;

namespace {

// Flexible segments are component objects, accepted under the components' names.
const char* const kAcceptedNames[] = {
    "QV_PipeComponent",      "QV_DuctComponent",   "QV_CablecarrierComponent",
    "Duct Flexible Segment", "QV_AirTerminal",     "Pipe Flexible Segment",
    "QV_PipePlaceholder",    "QV_DuctPlaceholder", "QV_CablecarrierPlaceholder"};

} // namespace

VWToolDefaultStamp_EventSink::VWToolDefaultStamp_EventSink(IVWUnknown* parent)
    : VWToolPickObject_EventSink(parent, kDefaultToolKindPoint,
                                 {VWMEPLabelObj::kUniversalName, "MEP Segment Label Properties"}) {}

// Until this has run the list is empty and Accepts refuses every object. Assigning instead of
// appending keeps a repeated start from doubling the names.
void VWToolDefaultStamp_EventSink::Init(const TXString& toolName) {
    VWToolPickObject_EventSink::Init(toolName);
    fAcceptedNames.assign(std::begin(kAcceptedNames), std::end(kAcceptedNames));
}

bool VWToolDefaultStamp_EventSink::Accepts(MCObjectHandle object) const {
    if (!VWParametricObj::IsParametricObject(object))
        return false;
    const TXString name = gSDK->GetParametricName(object);
    return std::ranges::any_of(fAcceptedNames,
                               [&](const TXString& accepted) { return accepted.EqualNoCase(name); });
}

ToolStatus VWToolDefaultStamp_EventSink::GetStatus() {
    return GetMode() == 0 ? kToolStatus_OnePoint : kToolStatus_TwoPoint;
}

void VWToolDefaultStamp_EventSink::Draw(IToolDrawProvider& provider) {
    if (GetToolPointsCount() == 1)
        provider.DrawLine3D(GetToolPt3D(0, false).AsWorldPt3(), GetToolPtCurrent3D().AsWorldPt3());
}

void VWToolDefaultStamp_EventSink::HandleComplete() {
    const MCObjectHandle target = GetPicked();
    // The target is tested again for being a plug-in object, though not for its name, which is
    // left to Accepts. A return here places nothing and does not reach EndPick.
    if (GetMode() != 0 || GetToolPointsCount() != 1 || !VWParametricObj::IsParametricObject(target))
        return;
    PlaceLabel(target);
    EndPick();
}

// An unnamed target is recorded before the identifier names it. An object holding the label's name already is
// the target's earlier label: it goes before the new label takes the name.
void VWToolDefaultStamp_EventSink::PlaceLabel(MCObjectHandle target) {
    const VWPoint3D anchor = VWMEPLabelObj::TargetPointOf(target);
    CUndoSupport undo(kUndoMethod, "Create MEP Segment Label");
    if (gSDK->GetObjectName(target).IsEmpty())
        undo.AddBothSwapObject(target);
    const TXString id = Utility::GetUID(target);
    if (id.IsEmpty())
        return;
    gSDK->DeselectAll();
    const MCObjectHandle label =
        gSDK->CreateCustomObject(VWMEPLabelObj::kUniversalName, {anchor.x, anchor.y, 0}, 0);
    // Checked before the earlier label is touched, so a failed creation leaves that label in
    // place.
    if (!VWParametricObj::IsParametricObject(label))
        return;
    const TXString name = id + VWMEPLabelObj::kNameSuffix;
    // The search must come before the new label is named, or it could find the new label itself.
    // The earlier one is recorded for undo while it still exists, then deleted.
    if (const MCObjectHandle earlier = gSDK->GetNamedObject(name)) {
        undo.AddBeforeSwapObject(earlier);
        gSDK->DeleteObject(earlier);
    }
    VWParametricObj(label).SetParamString("__OnID", id);
    gSDK->SetObjectName(label, name);
    // The reset comes last so that the label is rebuilt with its identifier and name already set.
    gSDK->ResetObject(label);
}

} // namespace VWFC::PluginSupport
