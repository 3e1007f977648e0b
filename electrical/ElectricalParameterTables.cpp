// Every parameter of the electrical tables is written once, in kRows; a table shape is the order in which
// it picks them. The shapes share the four display flags and the ten symbol and size rows at their end;
// the switch alone starts its "Type" at "Not defined" (10) and holds the switch types of list 129.

#include "electrical/ElectricalParameterTables.h"

#include "components/ParameterTableRows.h"
#include "electrical/ElectricalDeviceTypeRecords.h"
#include "frame/FixedPaneRows.h"

#include <algorithm>
#include <string_view>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SParametricParamDef;

using namespace ParameterRows;
using namespace MEP::Electrical;

using Rows = std::vector<SParametricParamDef>;
using Names = std::initializer_list<std::string_view>;

// The host's own labels of the control point's coordinates.
using VWFC::PluginSupport::kParameterTypeStrings;

constexpr SParametricParamDef kRows[] = {
    Row("Class", "param_Class", kFieldClassesPopup),
    Row("Name", "param_Name", kFieldText),
    Row("Description", "param_Description", kFieldText),
    Row("UID", "param_UID", kFieldLongInt, "-1"),
    Row("Type", "param_Type", kFieldPopUp, "5", 129),
    // The id of the custom reference level the object stands on; -1 for none.
    Row("ReferenceLevel", "param_ReferenceLevel", kFieldPopUp, "-1"),
    Row("Symbol_VAlign", "param_VAlign", kFieldPopUp, "1", 135),
    Row("CustomType", "param_Type", kFieldText),
    Row("__ShowConnectors", "param_ShowConnectors", kFieldBoolean, "1"),
    // Carries the style rule on whether the pane offers to manage the operating areas.
    Row("__ManageOperatingAreas", "param_ManageOperatingAreas", kFieldBoolean, "1"),
    Row("ShowOperatingareas", "param_ShowOperatingAreas", kFieldBoolean, "1"),
    // Set, a new object reloads its connectors from its symbol at its first regeneration.
    Row("__ReloadConnectors", "param_Reload", kFieldBoolean, "1"),
    // Numbered at the first regeneration of the switch, the first read of the panel; -1 until then.
    Row("SwitchID", "param_SwitchID", kFieldLongInt, "-1"),
    Row("PanelID", "param_PanelID", kFieldLongInt, "-1"),
    Row("LimitCircuits", "param_LimitCircuits", kFieldBoolean, "0"),
    Row("MaxCircuits", "param_MaxCircuits", kFieldLongInt, "1"),
    // A panel's name, labelled like a device's.
    Row("PanelName", "param_Name", kFieldText),
    {"DistributionSystem", {"MEPSettings", "DistributionSystem"}, "-1", "-1", kFieldPopUp, 0},
    // The box drawn when the object has no symbol.
    Row("Length", "param_Length", kFieldCoordDisp, "0"),
    Row("Width", "param_Width", kFieldCoordDisp, "0"),
    Row("Height", "param_Height", kFieldCoordDisp, "0"),
    Row("Symbol", "param_Primary", kFieldText),
    Row("SecondarySymbol", "param_Secondary", kFieldText),
    Row("Rotation", "param_Rotation", kFieldAngle, "0"),
    {"ControlPoint01X", {kParameterTypeStrings, "10"}, "0", "0", kFieldCoordLocX, 0},
    {"ControlPoint01Y", {kParameterTypeStrings, "11"}, "0", "0", kFieldCoordLocY, 0},
    Row("NumUnassignedConnectors", "param_UnassignedConnectors", kFieldLongInt, "0"),
    Row("__Version", "param_DoNotChange", kFieldStaticText, "2023.04.01"),
};

constexpr Names kFlags{"__ShowConnectors", "__ManageOperatingAreas", "ShowOperatingareas",
                       "__ReloadConnectors"};
constexpr Names kSymbolAndSize{"Length",          "Width",           "Height",
                               "Symbol",          "SecondarySymbol", "Rotation",
                               "ControlPoint01X", "ControlPoint01Y", "NumUnassignedConnectors",
                               "__Version"};

constexpr Names kDeviceHead{"Class", "Name",           "Description",   "UID",
                            "Type",  "ReferenceLevel", "Symbol_VAlign", "CustomType"};
constexpr Names kSwitchHead{"Class", "Name",       "Description",    "UID",
                            "Type",  "CustomType", "ReferenceLevel", "Symbol_VAlign"};
constexpr Names kPanelHead{"Class", "UID", "Type", "ReferenceLevel", "Symbol_VAlign", "CustomType"};
constexpr Names kPanelData{"PanelID", "LimitCircuits", "MaxCircuits", "PanelName", "Description"};
constexpr Names kGenericHead{"Class", "Name", "UID", "ReferenceLevel", "Symbol_VAlign", "CustomType"};

constexpr const char* kSwitchTable = "ElectricalDevices/ElectricalSwitch";

// List 129 of the switch, ending with the plug-in's shared "user defined" and "not defined".
const Choices kSwitchTypes{
    {129, "0", {kSwitchTable, "Type_Contactor"}},       {129, "1", {kSwitchTable, "Type_DimmerSwitch"}},
    {129, "2", {kSwitchTable, "Type_EmergencyStop"}},   {129, "3", {kSwitchTable, "Type_Keypad"}},
    {129, "4", {kSwitchTable, "Type_MomentarySwitch"}}, {129, "5", {kSwitchTable, "Type_SelectorSwitch"}},
    {129, "6", {kSwitchTable, "Type_Starter"}},         {129, "7", {kSwitchTable, "Type_SwitchDisconnector"}},
    {129, "8", {kSwitchTable, "Type_ToggleSwitch"}},    {129, "9", {"Global", "Type_UserDefined"}},
    {129, "10", {"Global", "Type_Notdefined"}},
};

constexpr const char* kSwitchTypeNotDefined = "10";

const SParametricParamDef& RowNamed(std::string_view name) {
    static const RowsByName kByName = IndexByName(kRows, std::identity());
    return *kByName.at(name);
}

// The rows of the groups, in order, ended by the empty row.
Rows Pick(std::initializer_list<Names> groups) {
    Rows rows;
    for (const Names& group : groups)
        for (std::string_view name : group)
            rows.push_back(RowNamed(name));
    rows.push_back({});
    return rows;
}

Rows SwitchRows() {
    Rows rows = Pick({kSwitchHead, kFlags, {"SwitchID"}, kSymbolAndSize});
    SParametricParamDef& type = *std::ranges::find_if(
        rows, [](const SParametricParamDef& row) { return std::string_view(row.name) == "Type"; });
    type.imperialDefault = type.metricDefault = kSwitchTypeNotDefined;
    return rows;
}

Rows RowsOf(eDeviceType kind) {
    switch (kind) {
    case kElectricalSwitch:
        return SwitchRows();
    case kBranchPanel:
    case kSwitchBoard:
        return Pick({kPanelHead, kFlags, kPanelData, {"DistributionSystem"}, kSymbolAndSize});
    case kDataPanel:
        return Pick({kPanelHead, kFlags, kPanelData, kSymbolAndSize});
    case kGenericElectricalDevice:
        return Pick({kGenericHead, kFlags, kSymbolAndSize});
    default:
        return Pick({kDeviceHead, kFlags, kSymbolAndSize});
    }
}

// Only the generic device goes into walls.
ComponentObjectTables TablesOf(const sDeviceTypeRecord& type) {
    ComponentObjectTables tables{type.universalName, PointObject(type.stringTable), RowsOf(type.kind),
                                 type.kind == kElectricalSwitch ? Concat({&kAlignmentChoices, &kSwitchTypes})
                                                                : Concat({&kAlignmentChoices})};
    if (type.kind == kGenericElectricalDevice) {
        ParametricObjectBehaviour& behaviour = tables.definition.behaviour;
        behaviour.wallInsertOnEdge = behaviour.wallBreak = behaviour.wallHideCaps =
            behaviour.wallInsertAnywhere = true;
    }
    return tables;
}

std::vector<ComponentObjectTables> AllTables() {
    std::vector<ComponentObjectTables> tables;
    for (const sDeviceTypeRecord& type : AllDeviceTypeRecords())
        tables.push_back(TablesOf(type));
    return tables;
}

// In the order of the type records.
const std::vector<ComponentObjectTables> kTables = AllTables();

} // namespace

const ComponentObjectTables* FindElectricalDeviceTables(eDeviceType kind) {
    const sDeviceTypeRecord* type = FindDeviceTypeRecord(kind);
    return type ? &kTables[size_t(type - AllDeviceTypeRecords().data())] : nullptr;
}

} // namespace Zeruzid
