#include "annotation/IObjUpdateSupport_Labels.h"

#include "annotation/VWMEPLabelObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "services/UtilityPosition.h"

namespace VazavaZerev::Extension {

namespace {

using VWFC::VWObjects::VWMEPLabelObj;

constexpr const char* kLabelledTypes[] = {
    "QV_DuctComponent",         "QV_DuctPlaceholder",         "QV_PipeComponent",   "QV_PipePlaceholder",
    "QV_CablecarrierComponent", "QV_CablecarrierPlaceholder", "QV_Radiator",        "QV_AirTerminal",
    "QV_DuctAccessory",         "QV_PipeAccessory",           "QV_PlumbingFixture", "QV_MechanicalEquipment",
};

// An object the user deletes lies in a layer or a group; one inside a plug-in object is deleted by its
// container, which makes it again, and its companion stays for the object made in its place.
bool DeletedByUser(MCObjectHandle object) {
    const ObjectKind parent = gSDK->GetObjectType(gSDK->ParentObject(object));
    return parent == ObjectKinds::Layer || parent == ObjectKinds::Group;
}

// A segment label pointing to the object can be placed again from the object's target point.
bool IsSegmentLabelOf(MCObjectHandle companion, MCObjectHandle object) {
    return VWMEPLabelObj::IsParametricObject(companion, VWMEPLabelObj::kUniversalName) &&
           VWFC::VWObjects::VWParametricObj(companion).GetParamString("__OnID") ==
               gSDK->GetObjectName(object);
}

bool IsPlanMove(const SObjectPositionChange& change) {
    using VWFC::Math::MathUtils::Equalish;
    return !Equalish(change.offset.x, 0, kNearlyEqualEpsilonForWorldCoords) ||
           !Equalish(change.offset.y, 0, kNearlyEqualEpsilonForWorldCoords);
}

// The host reports a turn, like a reshape or a vertical move, without an offset. The label moves in plan by
// as much as the point it points to moved since it was drawn, so that it keeps its place beside the run,
// and is drawn again, its leader with it.
void FollowTargetPoint(MCObjectHandle object, MCObjectHandle label) {
    const VWFC::Math::VWPoint3D shift =
        VWMEPLabelObj::TargetPointOf(object) - VWMEPLabelObj::DrawnTargetPoint(label);
    CUndoSupport().AddBothSwapObject(label);
    if (SObjectPositionChange change{{shift.x, shift.y, 0}}; IsPlanMove(change))
        gSDK->MoveObject(label, change.offset);
    gSDK->ResetObject(label);
}

// The host's move, turn and mirror commands edit the selection: a selected companion is placed by the same
// command as its object, and following the object as well would place it twice.
void FollowChange(MCObjectHandle object, const SObjectPositionChange& change) {
    const TXString name = VWMEPLabelObj::CompanionName(object);
    if (name.IsEmpty())
        return;
    const MCObjectHandle companion = gSDK->GetNamedObject(name);
    if (companion && gSDK->IsSelected(companion))
        return;
    if (!IsPlanMove(change) && IsSegmentLabelOf(companion, object)) {
        FollowTargetPoint(object, companion);
        return;
    }
    Utility::MoveObject2D(name, change, false);
}

void DeleteCompanion(MCObjectHandle object) {
    if (!DeletedByUser(object))
        return;
    const MCObjectHandle companion = VWMEPLabelObj::CompanionOf(object);
    if (!companion)
        return;
    CUndoSupport().AddBeforeSwapObject(companion);
    gSDK->DeleteObject(companion);
}

} // namespace

void UpdateCompanionLabel(MCObjectHandle object, const ObjectState& state) {
    if (!object)
        return;
    switch (state.kind) {
    case kObjectState_Changed:
        FollowChange(object, state.position);
        break;
    case kObjectState_BeforeDelete:
        DeleteCompanion(object);
        break;
    default:
        break;
    }
}

void IObjUpdateSupport_Labels::Init(IObjUpdateSupportContext* context) {
    for (const char* universalName : kLabelledTypes)
        context->AcceptStateChanges(universalName);
}

void IObjUpdateSupport_Labels::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    UpdateCompanionLabel(state.object, state);
}

} // namespace VazavaZerev::Extension
