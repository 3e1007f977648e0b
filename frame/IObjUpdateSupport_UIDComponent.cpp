/*
 * Gives plug-in objects their document-wide numbers in response to state changes. Init subscribes
 * the types and keeps the void's identifier, which OnState compares to choose between the two
 * numbering schemes. The value -1 stands for "no number": adding an object to a drawing writes it,
 * and a later change replaces it.
 */
#include "frame/IObjUpdateSupport_UIDComponent.h"

#include "definitions/UID.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "host/VWViewportObj.h"

using VWFC::Definitions::UID;
using VWFC::VWObjects::kViewportGroupType_Annotations;
using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWViewportObj;

namespace VazavaZerev::Extension {

namespace {

// A type missing from this list is never subscribed here. Each type other than "QV_Void" takes the
// "UID" path in OnState.
constexpr const char* kNumberedTypes[] = {
    "QV_DuctComponent",
    "QV_DuctPlaceholder",
    "Duct Flexible Segment",
    "QV_PipeComponent",
    "QV_PipePlaceholder",
    "Pipe Flexible Segment",
    "QV_CablecarrierComponent",
    "QV_CablecarrierPlaceholder",
    "QV_ElectricalCircuit",
    "QV_ElectricalFixture",
    "QV_LightingFixture",
    "QV_ElectricalSwitch",
    "QV_CircuitBreaker",
    "QV_CommunicationDevice",
    "QV_DataDevice",
    "QV_FireAlarmDevice",
    "QV_NurseCallDevice",
    "QV_SecurityDevice",
    "QV_TelephoneDevice",
    "QV_OtherElectricalDevice",
    "QV_BranchPanel",
    "QV_SwitchBoard",
    "QV_DataPanel",
    "QV_Junctionbox",
    "QV_DataSwitch",
    "QV_ElectricalDevice",
    "QV_FloorHeating",
    "QV_Insulation",
    "QV_Lining",
    "QV_Radiator",
    "QV_AirTerminal",
    "QV_MechanicalEquipment",
    "QV_PlumbingFixture",
    "QV_PipeAccessory",
    "QV_DuctAccessory",
    "QV_Void",
};

// The number also goes into "strID" as text, for example 7 as "7", because OnState reads that
// parameter to decide whether a void still lacks a number.
void NumberVoid(VWParametricObj& object) {
    const int32_t number = UID::Provide(&object, "VoidCounter", "ID");
    object.SetParamString("strID", TXString::Format("%d", number));
}

void NumberObject(VWParametricObj& object) {
    UID::Provide(&object, "MEP_UID", "UID");
}

// Objects in the contents of a plug-in object (a segment group's member segments, a component's insulation)
// are deleted and made again at every regeneration of their container: numbering them would draw a new
// number each time, and the counter would grow whenever a drawing is regenerated.
bool InPluginObjectContents(MCObjectHandle object) {
    // The walk starts at the parent, so a plug-in object doesn't count as its own container, and
    // it climbs through all ancestors, so an object in a group inside a plug-in object is found
    // too.
    for (MCObjectHandle above = gSDK->ParentObject(object); above; above = gSDK->ParentObject(above))
        if (VWParametricObj::IsParametricObject(above))
            return true;
    return false;
}

} // namespace

void IObjUpdateSupport_UIDComponent::Init(IObjUpdateSupportContext* context) {
    for (const char* universalName : kNumberedTypes) {
        // The identifier returned by the subscription is what OnState later compares with an
        // object's type, so the void's must be stored before any state arrives.
        const int16_t id = context->AcceptStateChanges(universalName);
        const TXString name(universalName);
        if (name == "QV_DuctComponent")
            fDuctComponentID = id;
        else if (name == "QV_PipeComponent")
            fPipeComponentID = id;
        else if (name == "QV_CablecarrierComponent")
            fCableCarrierComponentID = id;
        else if (name == "QV_Void")
            fVoidID = id;
    }
}

void IObjUpdateSupport_UIDComponent::OnState(IObjUpdateSupportContext* context, const ObjectState& state) {
    MCObjectHandle handle = state.object;
    // The null test comes first because the other two checks need a valid object.
    if (!handle || VWViewportObj::IsViewportGroupContainedObject(handle, kViewportGroupType_Annotations) ||
        InPluginObjectContents(handle))
        return;
    const bool isVoid = context->GetObjectTypeID(handle) == fVoidID;
    VWParametricObj object(handle);
    switch (state.kind) {
    case kObjectState_Created:
        isVoid ? NumberVoid(object) : NumberObject(object);
        break;
    case kObjectState_Changed:
        // Without the test for -1, each change would draw a new number: an object with UID 12
        // keeps it, one with -1 gets the next.
        if (isVoid && object.GetParamString("strID").atoi() == -1)
            NumberVoid(object);
        else if (!isVoid && object.GetParamLong("UID") == -1)
            NumberObject(object);
        break;
    // Only clears the number; drawing a new one is left to the two cases above.
    case kObjectState_AddedToDrawing:
        object.SetParamLong(isVoid ? "ID" : "UID", -1);
        break;
    default:
        break;
    }
}

} // namespace VazavaZerev::Extension
