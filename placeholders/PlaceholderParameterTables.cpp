// The three placeholder tables hold the same rows but the cable carrier's three of its own; the cable
// carrier puts "ConnectionType" before "ComponentType", and the duct and cable-carrier tables put the
// insulation thickness after the two by-range flags. The order is part of each type's definition.

#include "placeholders/PlaceholderParameterTables.h"

#include "components/ParameterTableRows.h"

#include <initializer_list>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;
using VWFC::PluginSupport::SResString;

using namespace ParameterRows;

using Rows = std::vector<SParametricParamDef>;
using Choices = std::vector<SParametricParamChcsDef>;

constexpr const char* kPaletteTable = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";
constexpr const char* kDocumentTabsTable = "Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings";
constexpr const char* kDisplayTable = "Vazavazerev/Strings/2108 2D-3D Strings.vwstrings";

constexpr SParametricParamDef Labelled(const char* name, SResString label, EFieldStyle style,
                                       const char* defaultValue = "", int16_t list = 0) {
    return {name, label, defaultValue, defaultValue, style, list};
}

const Rows kCableCarrierRows{
    Row("Type", "param_Type", kFieldPopUp, "0", 130),
    Labelled("CableTrayHasCover", {"CableCarrier", "param_CableTrayHasCover"}, kFieldBoolean, "false"),
    Row("NumCompartments", "param_NumCompartments", kFieldLongInt, "1"),
};

const SParametricParamDef kUID = Row("UID", "param_UID", kFieldLongInt, "-1");
const SParametricParamDef kComponentType = Row("ComponentType", "param_Type", kFieldPopUp, "0", 150);
const SParametricParamDef kConnectionType =
    Row("ConnectionType", "param_ConnectionType", kFieldPopUp, "0", 149);

// From "StartOffset" to "LockHeight", the same in every table.
const Rows kBodyRows{
    Row("StartOffset", "param_StartOffset", kFieldCoordDisp, "0"),
    Row("EndOffset", "param_EndOffset", kFieldCoordDisp, "0"),
    Row("Slope", "param_Slope", kFieldReal, "0"),
    Row("TopElevation", "param_TopElevation", kFieldCoordDisp, "0"),
    Row("BottomElevation", "param_BottomElevation", kFieldCoordDisp, "0"),
    Row("ProfileRotation", "param_ProfileRotation", kFieldAngle, "0"),
    Row("Family", "param_Family", kFieldPopUp, "0"),
    Row("strFamily", "param_Family", kFieldStaticText),
    Row("FamilyType", "param_FamilyType", kFieldPopUp),
    Row("strFamilyType", "param_FamilyType", kFieldStaticText),
    Row("FamilyTypeAbbreviation", "param_FamilyTypeAbbreviation", kFieldStaticText),
    Row("System", "param_System", kFieldStaticText),
    Row("SystemAbbreviation", "param_SystemAbbreviation", kFieldStaticText),
    Row("EquivalentDiameter", "param_EquivalentDiameter", kFieldCoordDisp, "0"),
    Row("LossCoefficient", "param_LossCoefficient", kFieldReal, "0"),
    Row("HydraulicDiameter", "param_HydraulicDiameter", kFieldCoordDisp, "0"),
    Row("Section", "param_Section", kFieldArea, "0"),
    Row("Area", "param_Area", kFieldArea, "0"),
    Row("__Flow", "param_Flow", kFieldReal, "0"),
    Row("Flow", "param_Flow", kFieldReal, "0"),
    Row("AdditionalFlow", "param_AdditionalFlow", kFieldReal, "0"),
    Row("Velocity", "param_Velocity", kFieldReal, "0"),
    Row("Friction", "param_Friction", kFieldReal, "0"),
    Row("FrictionFactor", "param_FrictionFactor", kFieldReal, "0"),
    Row("PressureLoss", "param_PressureLoss", kFieldReal, "0"),
    Row("PressureDrop", "param_PressureDrop", kFieldReal, "0"),
    Row("VelocityPressure", "param_VelocityPressure", kFieldReal, "0"),
    Row("ReynoldsNumber", "param_ReynoldsNumber", kFieldReal, "0"),
    Row("FlowState", "param_FlowState", kFieldPopUp, "0", 134),
    Row("Material", "param_Material", kFieldPopUp),
    Row("Shape", "param_Shape", kFieldPopUp, "0", 128),
    Row("Size", "param_Size", kFieldStaticText),
    Labelled("Width", {"global", "param_NominalWidth"}, kFieldPopUp),
    Row("LockWidth", "param_LockWidth", kFieldBoolean, "0"),
    Row("Height", "param_NominalHeight", kFieldPopUp),
    Row("LockHeight", "param_LockHeight", kFieldBoolean, "0"),
};

const SParametricParamDef kInsulationThickness =
    Row("InsulationThickness", "param_Thickness", kFieldCoordDisp, "0");
const Rows kByRangeRows{
    Row("InsulationThicknessByRange", "param_ThicknessByRange", kFieldBoolean, "0"),
    Row("LiningThicknessByRange", "param_ThicknessByRange", kFieldBoolean, "0"),
};

// From "InsulationID" to the end, the same in every table.
const Rows kTailRows{
    Row("InsulationID", "param_DoNotChange", kFieldLongInt, "-1"),
    Row("LiningID", "param_DoNotChange", kFieldLongInt, "-1"),
    Row("LiningThickness", "param_Thickness", kFieldCoordDisp, "0"),
    Row("Length", "param_Length", kFieldCoordDisp, "0"),
    Row("Class", "param_Class", kFieldClassesPopup),
    Labelled("Display", {kDocumentTabsTable, "1"}, kFieldPopUp, "1", 133),
    Labelled("ShowDirection", {kPaletteTable, "254"}, kFieldBoolean, "False"),
    Row("__DirectionIsReversed", "param_DoNotChange", kFieldBoolean, "False"),
    Row("__Version", "param_DoNotChange", kFieldStaticText, "2023.04.01"),
    Row("InheritConnectorSettings", "param_InheritConnectorSettings", kFieldBoolean, "0"),
    Row("ConstraintConnectorDirection", "param_ConstraintConnectorDirection", kFieldBoolean, "0"),
};

constexpr SResString Global(const char* key) {
    return {"Global", key};
}

const Choices kChoicesBeforeCarriers{
    {128, "0", Global("choice_Round")},
    {128, "1", Global("param_Rectangular")},
    {128, "2", Global("choice_Oval")},
    {129, "0", {"PipeSegment", "localized_name"}},
    {129, "1", {"PipeElbow", "localized_name"}},
    {129, "2", {"PipeTransition", "localized_name"}},
    {129, "3", {"PipeJunction", "localized_name"}},
};
const Choices kCarrierChoices{
    {130, "0", {"CableCarrier", "CableTray"}},     {130, "1", {"CableCarrier", "CableLadder"}},
    {130, "2", {"CableCarrier", "CableTrunking"}}, {130, "3", {"CableCarrier", "CableBasket"}},
    {130, "4", {"CableCarrier", "CableConduit"}},
};
const Choices kChoicesAfterCarriers{
    {133, "0", {kDisplayTable, "1"}},
    {133, "1", {kDisplayTable, "2"}},
    {133, "2", Global("param_Hybrid")},
    {134, "0", Global("FlowState_Unknown")},
    {134, "1", Global("FlowState_Laminar")},
    {134, "2", Global("FlowState_Transition")},
    {134, "3", Global("FlowState_Turbulent")},
    {149, "0", Global("param_Tee")},
    {149, "1", Global("param_Tap")},
    {150, "0", {"MEPSettings", "UnknownComponent"}},
    {150, "1", {"MEPSettings", "SegmentComponent"}},
    {150, "2", {"MEPSettings", "SegmentGroupComponent"}},
    {150, "3", {"MEPSettings", "FlexibleComponent"}},
    {150, "4", {"MEPSettings", "ElbowComponent"}},
    {150, "5", {"MEPSettings", "TransitionComponent"}},
    {150, "6", {"MEPSettings", "JunctionComponent"}},
    {150, "8", {"MEPSettings", "Placeholder"}},
};

template <class Row> std::vector<Row> Joined(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    joined.push_back({}); // the end of the table
    return joined;
}

// A type on a 3D path, reset neither on move nor on turn, inserted into no wall.
ComponentObjectTables Tables(const char* universalName, const char* localizedNameTable, Rows parameters,
                             Choices choices) {
    VWFC::PluginSupport::SParametricDef definition{{localizedNameTable, "localized_name"}, {}};
    definition.behaviour.objectType = kParametricObjectType_3DPath;
    return {universalName, definition, std::move(parameters), std::move(choices)};
}

} // namespace

const ComponentObjectTables kPipePlaceholderTables =
    Tables("QV_PipePlaceholder", "PipePlaceholder",
           Joined<SParametricParamDef>({{kUID, kComponentType, kConnectionType},
                                        kBodyRows,
                                        {kInsulationThickness},
                                        kByRangeRows,
                                        kTailRows}),
           Joined<SParametricParamChcsDef>({kChoicesBeforeCarriers, kChoicesAfterCarriers}));

const ComponentObjectTables kDuctPlaceholderTables =
    Tables("QV_DuctPlaceholder", "DuctPlaceholder",
           Joined<SParametricParamDef>({{kUID, kComponentType, kConnectionType},
                                        kBodyRows,
                                        kByRangeRows,
                                        {kInsulationThickness},
                                        kTailRows}),
           Joined<SParametricParamChcsDef>({kChoicesBeforeCarriers, kChoicesAfterCarriers}));

const ComponentObjectTables kCableCarrierPlaceholderTables =
    Tables("QV_CablecarrierPlaceholder", "CableCarrierPlaceholder",
           Joined<SParametricParamDef>({kCableCarrierRows,
                                        {kUID, kConnectionType, kComponentType},
                                        kBodyRows,
                                        kByRangeRows,
                                        {kInsulationThickness},
                                        kTailRows}),
           Joined<SParametricParamChcsDef>({kChoicesBeforeCarriers, kCarrierChoices, kChoicesAfterCarriers}));

} // namespace Zeruzid
