// The equipment tables share eleven rows; the mechanical equipment, the air terminal and the plumbing
// fixture add their type rows (the air terminal also its airflow arrows). The choice tables hold the
// shape list 128 (all but the plumbing fixture's) and the alignment list 135; the air terminal and the
// plumbing fixture add their type list 129 before the alignment list.

#include "equipment/EquipmentParameterTables.h"

#include "components/ParameterTableRows.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SParametricParamDef;

using namespace ParameterRows;

using Rows = std::vector<SParametricParamDef>;

// The rows and choice lists here are copied into the tables at the end of the file. Objects in one
// source file are initialized from top to bottom, so they must stay above the tables; moved below,
// they would be copied while still empty.
const SParametricParamDef kClass = Row("Class", "param_Class", kFieldClassesPopup);
const SParametricParamDef kUID = Row("UID", "param_UID", kFieldLongInt, "-1");
const SParametricParamDef kName = Row("Name", "param_Name", kFieldText);
const SParametricParamDef kDescription = Row("Description", "param_Description", kFieldText);
const SParametricParamDef kCustomType = Row("CustomType", "param_Type", kFieldText);
// The last argument ties the pop-up to choice list 135, so each table using this row must also
// include kAlignmentChoices.
const SParametricParamDef kVAlign = Row("Symbol_VAlign", "param_VAlign", kFieldPopUp, "1", 135);
const SParametricParamDef kShowConnectors =
    Row("__ShowConnectors", "param_ShowConnectors", kFieldBoolean, "1");
// ChangeSymbolParameters writes this parameter by its name, so a rename has to be made there as
// well.
const SParametricParamDef kReloadConnectors = Row("__ReloadConnectors", "param_Reload", kFieldBoolean, "0");
// Written out in full because its label comes from one of the host's own string files, not from
// the string table that the other rows use.
const SParametricParamDef kSymbol = {
    "Symbol", {"Vazavazerev/Strings/4501 Localized Object Names.vwstrings", "16"}, "", "", kFieldStaticText,
    0};
const SParametricParamDef kFlow = Row("Flow", "param_Flow", kFieldReal, "0");
const SParametricParamDef kUnassigned =
    Row("NumUnassignedConnectors", "param_UnassignedConnectors", kFieldLongInt, "0");
const SParametricParamDef kVersion = Row("__Version", "param_DoNotChange", kFieldStaticText, "2023.04.01");
// An empty row that marks the end of a parameter list; Tables appends it.
const SParametricParamDef kEnd{};

// Each entry gives the list number, the key stored as the parameter's value and the text shown for
// it.
const Choices kShapeChoices{
    {128, "0", {"Global", "choice_Round"}},
    {128, "1", {"Global", "param_Rectangular"}},
    {128, "2", {"Global", "choice_Oval"}},
};

// Takes the rows by value, so the end mark goes into this table's own copy before it is moved into
// the result. Callers pass their rows without an end mark; with one, the list would end there and
// then carry a second.
ComponentObjectTables Tables(const char* universalName, const char* stringTable, Rows rows, Choices choices) {
    rows.push_back(kEnd);
    return {universalName, PointObject(stringTable), std::move(rows), std::move(choices)};
}

// The keys are what the Type row stores: its default "5" selects Type_Notdefined, so a new
// terminal starts without a type. Reordering the keys would change the meaning of values already
// stored.
const Choices kAirTerminalTypes{
    {129, "0", {"DuctAirTerminal", "Type_Grille"}},   {129, "1", {"DuctAirTerminal", "Type_Register"}},
    {129, "2", {"DuctAirTerminal", "Type_Diffuser"}}, {129, "3", {"DuctAirTerminal", "Type_Louvre"}},
    {129, "4", {"Global", "Type_UserDefined"}},       {129, "5", {"Global", "Type_Notdefined"}},
};

// Names both the fixture's own string table and the source of its type texts, which keeps the two
// together.
constexpr const char* kFixtureTable = "Accessories/PlumbingFixture";

// Uses list number 129 like the air terminal, without a clash, because each object type carries
// its own choice table. Here "not defined" is key "11", so the Type default differs from the
// terminal's "5".
const Choices kFixtureTypes{
    {129, "0", {kFixtureTable, "Type_Bath"}},      {129, "1", {kFixtureTable, "Type_Bidet"}},
    {129, "2", {kFixtureTable, "Type_Cistern"}},   {129, "3", {kFixtureTable, "Type_SanitaryFountain"}},
    {129, "4", {kFixtureTable, "Type_Shower"}},    {129, "5", {kFixtureTable, "Type_Sink"}},
    {129, "6", {kFixtureTable, "Type_ToiletPan"}}, {129, "7", {kFixtureTable, "Type_Urinal"}},
    {129, "8", {kFixtureTable, "Type_WCSeat"}},    {129, "9", {kFixtureTable, "Type_WashHandBasin"}},
    {129, "10", {"Global", "Type_UserDefined"}},   {129, "11", {"Global", "Type_Notdefined"}},
};

// Builds the tables of the duct and pipe accessories, which differ just in name and string table.
// They hold the eleven shared rows and the end mark, twelve in all, with no type row and so no
// list 129.
ComponentObjectTables AccessoryTables(const char* universalName, const char* stringTable) {
    return Tables(universalName, stringTable,
                  {kClass, kUID, kName, kDescription, kVAlign, kShowConnectors, kReloadConnectors, kSymbol,
                   kFlow, kUnassigned, kVersion},
                  Concat({&kShapeChoices, &kAlignmentChoices}));
}

} // namespace

// Adds CustomType and DuctGroupID to the shared rows, thirteen before the end mark. CustomType is
// free text here, with no Type pop-up beside it, so no type list is included.
const ComponentObjectTables kMechanicalEquipmentTables =
    Tables("QV_MechanicalEquipment", "Accessories/MechanicalEquipment",
           {kClass, kUID, kName, kDescription, kCustomType, kVAlign, kShowConnectors, kReloadConnectors,
            kSymbol, kFlow, Row("DuctGroupID", "param_DoNotChange", kFieldText), kUnassigned, kVersion},
           Concat({&kShapeChoices, &kAlignmentChoices}));

// Holds twenty rows before the end mark: the eleven shared ones, three on type and airflow, and
// six for the arrows. Type refers to list 129, which is why kAirTerminalTypes has to be among the
// choices.
const ComponentObjectTables kDuctAirTerminalTables =
    Tables("QV_AirTerminal", "DuctAirTerminal",
           {kClass,
            kUID,
            kName,
            kDescription,
            Row("Type", "param_Type", kFieldPopUp, "5", 129),
            kCustomType,
            Row("AirFlowType", "param_AirFlowType", kFieldStaticText),
            kVAlign,
            kShowConnectors,
            kReloadConnectors,
            kSymbol,
            kFlow,
            kUnassigned,
            Row("Arrow_Left", "param_Arrow_Left", kFieldBoolean, "false"),
            Row("Arrow_Top", "param_Arrow_Top", kFieldBoolean, "false"),
            Row("Arrow_Bottom", "param_Arrow_Bottom", kFieldBoolean, "false"),
            Row("Arrow_Right", "param_Arrow_Right", kFieldBoolean, "false"),
            Row("Arrow_Offset", "param_Offset", kFieldCoordDisp, "350"),
            Row("Arrow_Length", "param_Length", kFieldCoordDisp, "250"),
            kVersion},
           Concat({&kShapeChoices, &kAirTerminalTypes, &kAlignmentChoices}));

const ComponentObjectTables kDuctAccessoryTables =
    AccessoryTables("QV_DuctAccessory", "Accessories/DuctAccessory");

const ComponentObjectTables kPipeAccessoryTables =
    AccessoryTables("QV_PipeAccessory", "Accessories/PipeAccessory");

// Adds the Type pop-up and CustomType to the shared rows. Its choices leave out kShapeChoices, so
// a row referring to list 128 could not be added here without including that list too.
const ComponentObjectTables kPlumbingFixtureTables =
    Tables("QV_PlumbingFixture", kFixtureTable,
           {kClass, kUID, kName, kDescription, Row("Type", "param_Type", kFieldPopUp, "11", 129), kCustomType,
            kVAlign, kShowConnectors, kReloadConnectors, kSymbol, kFlow, kUnassigned, kVersion},
           Concat({&kFixtureTypes, &kAlignmentChoices}));

} // namespace Zeruzid
