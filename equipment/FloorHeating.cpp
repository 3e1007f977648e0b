/*
 * Defines the floor heating object type: its parameters, choices and extended properties, and the
 * event sink's answers to the host. The constructor hands the tables to the host framework,
 * OnInitXProperties declares the properties for the type, and Recalculate leaves the drawing to
 * the wrapper class. The rows of the Object-Info pane name these parameters by the same strings,
 * so renaming one means changing IProvider_FloorHeating.cpp as well. Both the parameter and the
 * choice table close with an empty entry, which must stay last.
 */
#include "equipment/FloorHeating.h"

#include "equipment/EquipmentIdentifiers.h"
#include "equipment/IProvider_FloorHeating.h"
#include "equipment/VWFloorHeatingObj.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/ExtendedPropertyList.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;

namespace {

// The type is driven by a 2D polygon path, so an object carries its outline as a path and not as
// parameters.
const SParametricDef kDefinition{
    {"FloorHeating", "localized_name"},
    {kParametricObjectType_2DPolygonPath, true, true, false, false, false, false}};

// "Offset" stands twice; the object reads it by name, which finds the first.
const SParametricParamDef kParameters[] = {
    {"Class", {"Global", "param_Class"}, "", "", 18, 0},
    {"Area_Gross_Class", {"Global", "param_Class"}, "", "", 18, 0},
    {"Area_Net_Class", {"Global", "param_Class"}, "", "", 18, 0},
    {"UID", {"Global", "param_UID"}, "-1", "-1", 1, 0},
    {"Offset", {"Global", "param_Offset"}, "0", "0", 7, 0},
    {"Area_Gross", {"Global", "param_GrossArea"}, "0", "0", 21, 0},
    {"Area_Net", {"Global", "param_NetArea"}, "0", "0", 21, 0},
    {"Material", {"Global", "param_Material"}, "", "", 14, 0},
    {"Temperature_Supply", {"Global", "param_SupplyTemperature"}, "0", "0", 3, 0},
    {"Temperature_Return", {"Global", "param_ReturnTemperature"}, "0", "0", 3, 0},
    {"Temperature_Delta", {"Global", "param_Delta"}, "0", "0", 3, 0},
    {"Temperature_Room", {"Global", "param_RoomTemperature"}, "0", "0", 3, 0},
    {"Clearance", {"Global", "param_Clearance"}, "0", "0", 7, 0},
    {"Offset", {"Global", "param_Offset"}, "0", "0", 7, 0},
    {"HeatEmission", {"Global", "param_HeatEmission"}, "0", "0", 3, 0},
    {"Power_Specified", {"Global", "param_SpecifiedPower"}, "0", "0", 3, 0},
    {"Power_Calculated", {"Global", "param_CalculatedPower"}, "0", "0", 3, 0},
    {"Power_Delta", {"Global", "param_Delta"}, "0", "0", 3, 0},
    {"__Version", {"Global", "param_DoNotChange"}, "2023.04.01", "2023.04.01", 14, 0},
    {"SpaceNumber", {"Global", "param_SpaceNumber"}, "", "", 14, 0},
    {"SpaceName", {"Global", "param_SpaceName"}, "", "", 14, 0},
    {},
};

// List 130 is kept for drawings that name it; no parameter uses it.
const SParametricParamChcsDef kChoices[] = {
    {130, "0", {"Global", "choice_Static"}},
    {130, "1", {"Global", "choice_Sticky"}},
    {},
};

// The first argument is the property's id, the second its value: ByteProperty(11, 8) gives
// property 11 the byte 8. The ids ascend, with gaps such as 9, 13 and 16, and none stands twice;
// keeping that order makes a duplicate easy to spot.
constexpr sExtendedProperty kFloorHeatingProperties[] = {
    ByteProperty(1, 3),         BooleanProperty(2, false),  ByteProperty(3, 3),
    BooleanProperty(4, false),  BooleanProperty(5, false),  BooleanProperty(6, false),
    BooleanProperty(7, true),   BooleanProperty(8, false),  ByteProperty(10, 2),
    ByteProperty(11, 8),        BooleanProperty(12, false), BooleanProperty(14, true),
    BooleanProperty(15, false), BooleanProperty(17, false), BooleanProperty(18, true),
    BooleanProperty(19, true),  BooleanProperty(20, false), BooleanProperty(21, false),
    BooleanProperty(22, false), BooleanProperty(23, false), ByteProperty(24, 3),
    BooleanProperty(25, true),  BooleanProperty(26, false), BooleanProperty(27, false),
    BooleanProperty(28, false), BooleanProperty(29, false), BooleanProperty(30, false),
    BooleanProperty(31, false), ByteProperty(32, 2),        BooleanProperty(35, true),
    BooleanProperty(36, true),  BooleanProperty(38, false), BooleanProperty(39, true),
    BooleanProperty(40, false), BooleanProperty(41, false), BooleanProperty(42, false),
    BooleanProperty(44, true),  ByteProperty(81, 2),
};

} // namespace

// The sink keeps no drawing state of its own. A temporary wrapper is made around the handle of the
// object being regenerated, and Done is returned whatever the wrapper did.
EventResult FloorHeating_EventSink::Recalculate() {
    VWFC::VWObjects::VWFloorHeatingObj(GetParametricHandle()).RecalculateObject(true);
    return kParametricEventResult_Done;
}

// The id is that of the object type, not of one object, so the declared values hold for the type
// as a whole.
EventResult FloorHeating_EventSink::OnInitXProperties(int32_t objectTypeID) {
    DeclareExtendedProperties(objectTypeID, kFloorHeatingProperties);
    return kParametricEventResult_Done;
}

// The name comes from the wrapper's constant, so definition and wrapper cannot drift apart; the
// tool record in FloorHeating_DefTool.cpp spells it out and must be kept equal by hand. The member
// is set after the base constructor has run, so GetUniversalName is usable only once the
// definition is complete.
FloorHeating::FloorHeating(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kDefinition, kParameters, kChoices),
      fUniversalName(VWFC::VWObjects::VWFloorHeatingObj::kUniversalName) {}

const VWIID& FloorHeating::_GetIID() {
    return IID_FloorHeating;
}

void FloorHeating::DefineSinks() {
    // CProvider_FloorHeating is offered and not IProvider_FloorHeating, whose constructor is
    // protected; the derived class adds the reference counting and deletes itself at zero.
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProvider_FloorHeating>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
}

} // namespace Zeruzid
