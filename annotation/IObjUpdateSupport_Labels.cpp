#include "annotation/IObjUpdateSupport_Labels.h"

#include "annotation/VWMEPLabelObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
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
        if (const TXString name = VWMEPLabelObj::CompanionName(object); !name.IsEmpty())
            Utility::MoveObject2D(name, state.position, false);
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
