/*
 * Holds constant data that describes one parametric object type: its definition, a row for each
 * parameter and a row for each pop-up choice. The parameter rows are built by Row, with labels
 * that come from shared string files, from GlobalLabel or from Own. A pop-up row carries a list
 * number, and the choice rows with the same number supply its entries, so that number alone joins
 * the two tables. Neither table stores a count; a reader walks each one up to its closing empty
 * row.
 */
#include "equipment/RadiatorParameterTable.h"
#include "frame/FixedPaneRows.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::GlobalLabel;
using VWFC::PluginSupport::SParametricDef;
using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;
using VWFC::PluginSupport::SResString;

using VWFC::PluginSupport::kObjectInfoStrings;
// Each path names a string file, and the number beside it in a row is a key inside that file.
constexpr const char* kObjectNames = "Vazavazerev/Strings/4501 Localized Object Names.vwstrings";
using VWFC::PluginSupport::kAxisLabelStrings;
using VWFC::PluginSupport::kParameterTypeStrings;
constexpr const char* kLayers = "Vazavazerev/Strings/5000 Layers.vwstrings";
constexpr const char* kLocations = "Vazavazerev/Strings/7102 Location Type.vwstrings";

// Style 0 must stay free, because a row with an empty name and style 0 ends the parameter table.
constexpr EFieldStyle kLongInt = 1;
constexpr EFieldStyle kReal = 3;
constexpr EFieldStyle kText = 4;
constexpr EFieldStyle kCoordDisp = 7;
constexpr EFieldStyle kPopUp = 8;
constexpr EFieldStyle kCoordLocX = 10;
constexpr EFieldStyle kCoordLocY = 11;
constexpr EFieldStyle kStaticText = 14;
constexpr EFieldStyle kClassesPopup = 18;

// List numbers start above 0, since 0 closes the choice table and is also what Row gives a
// parameter without choices.
constexpr int16_t kShapes = 128;
constexpr int16_t kPositions = 129;
constexpr int16_t kOrientations = 130;
constexpr int16_t kThermostats = 131;

// A row whose imperial and metric defaults are the same, as in every row of the type.
constexpr SParametricParamDef Row(const char* name, SResString label, EFieldStyle style,
                                  const char* defaultValue, int16_t choiceList = 0) {
    // One text fills both default fields, so a parameter with different imperial and metric
    // defaults can't be built with this helper.
    return {name, label, defaultValue, defaultValue, style, choiceList};
}

// Own("param5") gives {"Radiator", "param5"}, in the same group that holds the object's localized
// name.
constexpr SResString Own(const char* key) {
    return {"Radiator", key};
}

} // namespace

const SParametricDef kRadiatorDefinition = {
    {"Radiator", "localized_name"},
    {.objectType = kParametricObjectType_Point, .resetOnMove = true, .resetOnRotate = true}};

// Defaults are text whatever the field style, so numbers appear as "25" or "-1". Labels are not
// unique: control points 02 to 04 share the same two, and only the name in the first column tells
// them apart. A new row must go above the closing empty one.
const SParametricParamDef kRadiatorParameters[] = {
    Row("Class", GlobalLabel("param_Class"), kClassesPopup, "@SFB,56"),
    Row("UID", GlobalLabel("param_UID"), kLongInt, "-1"),
    Row("Number", GlobalLabel("param_ID"), kLongInt, "0"),
    Row("Type", GlobalLabel("param_Type"), kText, ""),
    Row("Brand", GlobalLabel("param_Brand"), kText, ""),
    Row("Model", GlobalLabel("param_Model"), kText, ""),
    Row("SubModel", GlobalLabel("param_Submodel"), kText, ""),
    Row("ModelThermalPower", Own("param5"), kReal, "0"),
    Row("ThermalPower_Request", Own("param25"), kReal, "0"),
    Row("ThermalPower_Balance", Own("param26"), kReal, "0"),
    Row("ModelShape", GlobalLabel("param_Shape"), kPopUp, "", kShapes),
    Row("RectangleRadius", GlobalLabel("param_Radius"), kReal, "25"),
    Row("ModelLength", GlobalLabel("param_Length"), kCoordDisp, "0"),
    Row("ModelWidth", GlobalLabel("param_Width"), kCoordDisp, "0"),
    Row("ModelHeight", {kObjectInfoStrings, "415"}, kCoordDisp, "0"),
    Row("RelativePosition", GlobalLabel("param_HAlign"), kPopUp, "1", kPositions),
    Row("ControlPoint01X", {kAxisLabelStrings, "4"}, kCoordLocX, "0"),
    Row("ControlPoint01Y", {kAxisLabelStrings, "5"}, kCoordLocY, "0"),
    Row("ControlPoint01Z", {kAxisLabelStrings, "6"}, kCoordDisp, "0"),
    Row("ControlPoint02X", {kParameterTypeStrings, "10"}, kCoordLocX, "0"),
    Row("ControlPoint02Y", {kParameterTypeStrings, "11"}, kCoordLocY, "0"),
    Row("ControlPoint03X", {kParameterTypeStrings, "10"}, kCoordLocX, "0"),
    Row("ControlPoint03Y", {kParameterTypeStrings, "11"}, kCoordLocY, "0"),
    Row("ControlPoint04X", {kParameterTypeStrings, "10"}, kCoordLocX, "0"),
    Row("ControlPoint04Y", {kParameterTypeStrings, "11"}, kCoordLocY, "0"),
    Row("Label_SymbolName", {kObjectNames, "16"}, kStaticText, "Radiator_LabelSymbol"),
    Row("Label_ApproachAngle", Own("param16"), kReal, "45"),
    Row("Label_ShoulderAngle", Own("param17"), kReal, "0"),
    Row("Label_Orientation", GlobalLabel("param_HAlign"), kPopUp, "0", kOrientations),
    Row("__InSpace_ID", GlobalLabel("param_DoNotChange"), kText, "0"),
    Row("InSpace_Building", GlobalLabel("param_Building"), kStaticText, ""),
    Row("InSpace_RoomName", GlobalLabel("param_SpaceName"), kStaticText, ""),
    Row("InSpace_RoomNumber", GlobalLabel("param_SpaceNumber"), kStaticText, ""),
    Row("Thermostat_Position", Own("param27"), kPopUp, "", kThermostats),
    Row("__Version", GlobalLabel("param_DoNotChange"), kStaticText, "2023.04.01"),
    {},
};

// Each row pairs a choice key with its label. Three lists use digits as keys and kOrientations
// uses words, so code that compares a value must use the form of its list: label 292 belongs to
// "0" in kPositions but to "Left" in kOrientations. The thermostat labels follow no numeric order,
// so they can't be worked out from the key.
const SParametricParamChcsDef kRadiatorChoices[] = {
    {kShapes, "0", {kObjectNames, "4"}},
    {kShapes, "1", {kObjectNames, "14"}},
    {kPositions, "0", {kObjectInfoStrings, "292"}},
    {kPositions, "1", {kObjectInfoStrings, "289"}},
    {kPositions, "2", {kObjectInfoStrings, "293"}},
    {kOrientations, "None", GlobalLabel("choice_None")},
    {kOrientations, "Left", {kObjectInfoStrings, "292"}},
    {kOrientations, "Right", {kObjectInfoStrings, "293"}},
    {kOrientations, "Floating", {kObjectInfoStrings, "117"}},
    {kThermostats, "0", {kLayers, "8"}},
    {kThermostats, "1", {kLocations, "13"}},
    {kThermostats, "2", {kLocations, "10"}},
    {kThermostats, "3", {kLocations, "12"}},
    {kThermostats, "4", {kLocations, "11"}},
    {},
};

} // namespace Zeruzid
