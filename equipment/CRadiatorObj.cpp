/*
 * Builds the radiator type from its definition, parameter and choice tables and answers the host's
 * events for it. The type offers its two providers, while the sink works on the object handle the
 * host gives it. Each event is served on its own, with no state kept in the sink between calls.
 * Style events go to the host's default handlers, one of them after the radiator's own style map
 * has been handed over.
 */
#include "equipment/CRadiatorObj.h"

#include "equipment/CProviderSelectSimilar_Radiator.h"
#include "equipment/CProviderShapePane_Radiator.h"
#include "equipment/RadiatorParameterTable.h"
#include "equipment/VWRadiatorbj.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/ParameterLimits.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ExtendedProps.h"
#include "host/ISDK.h"
#include "host/ProviderSelectSimilar.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::VWStyledParametricObj;

// Selector for a variable of one object; the 800 in kPropertiesBefore is a property id set on the
// whole type through another call.
constexpr int16_t kObjectVariable_Regenerated = 800;

struct RadiatorBooleanProperty {
    int16_t id;
    bool value;
};

// Declared before program variable 590 is set, then after it.
constexpr RadiatorBooleanProperty kPropertiesBefore[] = {{49, true},  {54, false}, {55, false}, {8, false},
                                                         {800, true}, {800, true}, {12, false}, {17, false},
                                                         {2, false},  {15, false}};
constexpr RadiatorBooleanProperty kPropertiesAfter[] = {{18, true}, {19, true}, {7, true},
                                                        {23, true}, {25, true}, {45, false}};
// Kept out of the tables because its value is a number and goes through the host's char setter,
// not the boolean one.
constexpr int16_t kByteProperty = 81;
constexpr uint8_t kByteValue = 2;

} // namespace

CRadiatorObj::CRadiatorObj(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kRadiatorDefinition, kRadiatorParameters, kRadiatorChoices) {}

void CRadiatorObj::DefineSinks() {
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_Radiator>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
    OfferSink<CProviderSelectSimilar_Radiator>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
}

EventResult CRadiatorObj_EventSink::Recalculate() {
    const MCObjectHandle object = GetParametricHandle();
    // Runs before the wrapper is built on the same handle, so the drawing comes after the type's
    // limits have been applied.
    VWFC::PluginSupport::ReadWithinTypeLimits(object);
    gSDK->SetObjectVariable(object, kObjectVariable_Regenerated, TVariableBlock(true));
    VWFC::VWObjects::VWRadiatorbj(object).DrawObject();
    return kParametricEventResult_Done;
}

// The two tables are separate because the program variable must be set between them. Without the
// extended-properties service both tables and the byte property are skipped, yet the variable is
// still set and the event still answers done.
EventResult CRadiatorObj_EventSink::OnInitXProperties(int32_t objectTypeID) {
    using namespace VazavaZerev::Extension;
    VCOMPtr<IExtendedProps> host(IID_ExtendedProps);
    if (host)
        for (const RadiatorBooleanProperty& property : kPropertiesBefore)
            host->SetObjectProperty(objectTypeID, property.id, property.value);
    // The cast makes the variable block hold a 16-bit value; a bare 3 would be passed as an int.
    gSDK->SetProgramVariable(kProgramVariable_ExtendedProps, TVariableBlock(int16_t(3)));
    if (host) {
        for (const RadiatorBooleanProperty& property : kPropertiesAfter)
            host->SetObjectProperty(objectTypeID, property.id, property.value);
        host->SetObjectPropertyChar(objectTypeID, kByteProperty, kByteValue);
    }
    return kParametricEventResult_Done;
}

EventResult CRadiatorObj_EventSink::OnCreatePluginStyle() {
    return VWStyledParametricObj::OnCreatePluginStyle_Default(GetParametricHandle());
}

EventResult CRadiatorObj_EventSink::OnEditPluginStyle() {
    return VWStyledParametricObj::OnEditPluginStyle_Default(GetParametricHandle());
}

EventResult CRadiatorObj_EventSink::OnUpdateStyledObject() {
    return VWStyledParametricObj::OnUpdateStyledObject_Default(GetParametricHandle());
}

EventResult CRadiatorObj_EventSink::OnFinalizeUpdateStyledObject() {
    return VWStyledParametricObj::OnFinalizeUpdateStyledObject_Default(GetParametricHandle());
}

EventResult CRadiatorObj_EventSink::OnFinalizeCreatePluginStyle() {
    const MCObjectHandle style = GetParametricHandle();
    // The map goes in first, so it is already in place when the default handler completes the
    // style; that handler's result is the answer.
    VWStyledParametricObj::OnFinalizeCreatePluginStyle(style, VWFC::VWObjects::VWRadiatorbj::GetStyleMap());
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(style);
}

} // namespace Zeruzid
