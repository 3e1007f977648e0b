#include "symbols/SymbolObject_EventSink.h"

#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ExtendedProps.h"
#include "host/ISDK.h"
#include "host/ObjUpdateSupport.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

// Declared before program variable 590 is set to 3, then after it.
constexpr sExtendedProperty kSymbolObjectPropertiesBefore[] = {
    BooleanProperty(30, true),  BooleanProperty(49, true), BooleanProperty(54, false),
    BooleanProperty(55, false), BooleanProperty(8, true),  BooleanProperty(12, true),
    BooleanProperty(17, false),
};
constexpr sExtendedProperty kSymbolObjectPropertiesAfter[] = {
    BooleanProperty(18, true),  BooleanProperty(19, false), BooleanProperty(40, true),
    BooleanProperty(45, false), BooleanProperty(53, true),  ByteProperty(81, 2),
};

// The setting of a parameter whose value the style fixes; "numReferencedObjects" stands for the further
// layers.
constexpr int16_t kSymbolObjectSetByStyle = 1;

// The members of the source, copied in their order into the reference.
void CopyContents(MCObjectHandle source, MCObjectHandle reference) {
    for (MCObjectHandle member = gSDK->FirstMemberObj(source); member; member = gSDK->NextObject(member))
        if (const MCObjectHandle copy = gSDK->DuplicateObject(member))
            gSDK->AddObjectToContainer(copy, reference);
}

// An object added to the drawing (placed, duplicated or pasted) may carry the number of the object it was
// copied from: it is cleared, so that the next regeneration gives the object a number of its own. The host
// tells of a placed object before its first regeneration.
void ClearAddedNumber(MCObjectHandle object) {
    VWFC::VWObjects::VWParametricObj(object).SetParamLong("ID", 0);
}

} // namespace

EventResult SymbolObject_EventSink::Recalculate() {
    const MCObjectHandle object = GetParametricHandle();
    VWFC::PluginSupport::ReadWithinTypeLimits(object);
    const MCObjectHandle source = gSDK->GetLayerReferenceSource(object);
    if (!source)
        VWSymbolObjectObj(object).DrawObject();
    else if (gSDK->GetObjectType(source) == ObjectKinds::Parametric)
        CopyContents(source, object);
    return kParametricEventResult_Done;
}

EventResult SymbolObject_EventSink::OnInitXProperties(int32_t objectTypeID) {
    SetExtendedProperties(objectTypeID, kSymbolObjectPropertiesBefore);
    DeclareExtendedProperties(objectTypeID, kSymbolObjectPropertiesAfter);
    return kParametricEventResult_Done;
}

EventResult SymbolObject_EventSink::OnAddState(const ParametricObjectState& state) {
    const MCObjectHandle object = GetParametricHandle();
    if (state.type == VazavaZerev::Extension::kObjectState_Turned)
        VWSymbolObjectObj(object).TransformLabelPosition(state.matrix);
    else if (state.type == VazavaZerev::Extension::kObjectState_AddedToDrawing &&
             gSDK->GetObjectType(object) == ObjectKinds::Parametric)
        ClearAddedNumber(object);
    return kParametricEventResult_Done;
}

EventResult SymbolObject_EventSink::OnFinalizeCreatePluginStyle() {
    const MCObjectHandle object = GetParametricHandle();
    VWStyledParametricObj::OnFinalizeCreatePluginStyle(object, VWSymbolObjectObj::GetStyleMap());
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(object);
}

EventResult SymbolObject_EventSink::OnUpdateStyledObject() {
    const MCObjectHandle object = GetParametricHandle();
    int16_t setting = 0;
    if (gSDK->GetPluginStyleSetting(object, "numReferencedObjects", setting) &&
        setting == kSymbolObjectSetByStyle)
        if (const MCObjectHandle first = VWStyledParametricObj::StyleInstanceOf(object);
            first != object && VWSymbolObjectObj::IsSymbolObjectObj(first))
            if (const MCObjectHandle layers = gSDK->GetRecordByName(first, VWSymbolObjectObj::kLayersRecord))
                gSDK->AttachRecordCopy(object, layers);
    return VWStyledParametricObj::OnUpdateStyledObject_Default(object);
}

} // namespace Zeruzid
