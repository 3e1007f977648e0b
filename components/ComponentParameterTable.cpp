/*
 * Builds the parameter and choice tables of the component types and the flexible segments from one
 * shared list of rows, so that a parameter common to several types is written once. Each row
 * carries a mask of the types that have it; Build copies the matching rows in list order, and
 * BuildFlexible also drops, moves and replaces some. ComponentChoices gathers the choice lists
 * which those rows name by number. Both builders close their tables with an empty row, which must
 * stay last. The finished tables are filled while the module loads, from constant data that is
 * ready before then.
 */
#include "components/ComponentParameterTable.h"

#include "components/ParameterTableRows.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::GlobalLabel;
using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;
using VWFC::PluginSupport::SResString;

// Which component types carry a row.
enum Members : unsigned {
    // One bit for each type, so that a mask can be tested with a single "and". "Height" carries
    // kSized, 2 | 4 = 6: 6 & kDuct is 2 and the duct gets the row, 6 & kPipe is 0 and the pipe
    // does not.
    kPipe = 1,
    kDuct = 2,
    kCable = 4,
    kFlow = kPipe | kDuct,
    kSized = kDuct | kCable,
    kAll = kPipe | kDuct | kCable
};

// The mask serves only the builders here; the row alone is copied into a type's table.
struct SharedRow {
    unsigned members;
    SParametricParamDef row;
};

// One parameter whose imperial and metric defaults are the same, as in every component row.
constexpr SharedRow Row(unsigned members, const char* name, EFieldStyle style, SResString label,
                        const char* defaultValue, int16_t choiceList = 0) {
    // The one default fills both the imperial and the metric field. A choice list of 0 means that
    // the row has none, which is why no list in kChoices may be numbered 0.
    return {members, {name, label, defaultValue, defaultValue, style, choiceList}};
}

// Every parameter of the three types, in the order of each type's record format.
constexpr SharedRow kRows[] = {
    Row(kAll, "UID", 1, GlobalLabel("param_UID"), "-1"),
    Row(kAll, "ComponentType", 8, GlobalLabel("param_Type"), "0", 150),
    Row(kCable, "Type", 8, GlobalLabel("param_Type"), "0", 130),
    Row(kCable, "CableTrayHasCover", 2, {"CableCarrier", "param_CableTrayHasCover"}, "false"),
    Row(kCable, "NumCompartments", 1, GlobalLabel("param_NumCompartments"), "1"),
    Row(kAll, "OnPrevious", 14, GlobalLabel("param_UID"), ""),
    Row(kAll, "StartOffset", 7, GlobalLabel("param_StartOffset"), "0"),
    Row(kAll, "EndOffset", 7, GlobalLabel("param_EndOffset"), "0"),
    Row(kAll, "Slope", 3, GlobalLabel("param_Slope"), "0"),
    Row(kAll, "TopElevation", 7, GlobalLabel("param_TopElevation"), "0"),
    Row(kAll, "BottomElevation", 7, GlobalLabel("param_BottomElevation"), "0"),
    Row(kAll, "ProfileRotation", 20, GlobalLabel("param_ProfileRotation"), "0"),
    Row(kAll, "RoundElbow", 2, GlobalLabel("param_RoundElbow"), "true"),
    Row(kAll, "numElbowSegments", 1, GlobalLabel("param_numElbowSegments"), "1"),
    Row(kAll, "Family", 8, GlobalLabel("param_Family"), "0"),
    Row(kAll, "strFamily", 14, GlobalLabel("param_Family"), ""),
    Row(kAll, "FamilyType", 8, GlobalLabel("param_FamilyType"), ""),
    Row(kAll, "strFamilyType", 14, GlobalLabel("param_FamilyType"), ""),
    Row(kAll, "FamilyTypeAbbreviation", 14, GlobalLabel("param_FamilyTypeAbbreviation"), ""),
    Row(kAll, "System", 14, GlobalLabel("param_System"), ""),
    Row(kAll, "SystemAbbreviation", 14, GlobalLabel("param_SystemAbbreviation"), ""),
    Row(kAll, "EquivalentDiameter", 7, GlobalLabel("param_EquivalentDiameter"), "0"),
    Row(kAll, "LossCoefficient", 3, GlobalLabel("param_LossCoefficient"), "0"),
    Row(kAll, "HydraulicDiameter", 7, GlobalLabel("param_HydraulicDiameter"), "0"),
    Row(kAll, "Section", 21, GlobalLabel("param_Section"), "0"),
    Row(kAll, "Area", 21, GlobalLabel("param_Area"), "0"),
    Row(kFlow, "__Flow", 3, GlobalLabel("param_Flow"), "0"),
    Row(kFlow, "Flow", 3, GlobalLabel("param_Flow"), "0"),
    Row(kFlow, "AdditionalFlow", 3, GlobalLabel("param_AdditionalFlow"), "0"),
    Row(kFlow, "Velocity", 3, GlobalLabel("param_Velocity"), "0"),
    Row(kFlow, "Friction", 3, GlobalLabel("param_Friction"), "0"),
    Row(kFlow, "FrictionFactor", 3, GlobalLabel("param_FrictionFactor"), "0"),
    Row(kPipe, "FrictionLoss", 3, GlobalLabel("param_FrictionLoss"), "0"),
    Row(kDuct, "PressureLoss", 3, GlobalLabel("param_PressureLoss"), "0"),
    Row(kFlow, "PressureDrop", 3, GlobalLabel("param_PressureDrop"), "0"),
    Row(kPipe, "RelativeRoughness", 3, GlobalLabel("param_RelativeRoughness"), "0"),
    Row(kFlow, "VelocityPressure", 3, GlobalLabel("param_VelocityPressure"), "0"),
    Row(kFlow, "ReynoldsNumber", 3, GlobalLabel("param_ReynoldsNumber"), "0"),
    Row(kFlow, "FlowState", 8, GlobalLabel("param_FlowState"), "0", 134),
    Row(kAll, "Material", 8, GlobalLabel("param_Material"), ""),
    Row(kAll, "Shape", 8, GlobalLabel("param_Shape"), "0", 128),
    Row(kAll, "Size", 14, GlobalLabel("param_Size"), ""),
    Row(kAll, "Width", 8, {"global", "param_NominalWidth"}, ""),
    Row(kAll, "LockWidth", 2, GlobalLabel("param_LockWidth"), "0"),
    Row(kSized, "Height", 8, GlobalLabel("param_NominalHeight"), ""),
    Row(kSized, "LockHeight", 2, GlobalLabel("param_LockHeight"), "0"),
    Row(kAll, "EndShape", 8, GlobalLabel("param_Shape"), "0", 128),
    Row(kAll, "EndSize", 14, GlobalLabel("param_Size"), ""),
    Row(kAll, "EndWidth", 8, {"global", "param_NominalWidth"}, ""),
    Row(kSized, "EndHeight", 8, GlobalLabel("param_NominalHeight"), ""),
    Row(kAll, "InsulationThicknessByRange", 2, GlobalLabel("param_ThicknessByRange"), "0"),
    Row(kAll, "LiningThicknessByRange", 2, GlobalLabel("param_ThicknessByRange"), "0"),
    Row(kAll, "InsulationThickness", 7, GlobalLabel("param_Thickness"), "0"),
    Row(kAll, "InsulationID", 1, GlobalLabel("param_DoNotChange"), "-1"),
    Row(kAll, "LiningID", 1, GlobalLabel("param_DoNotChange"), "-1"),
    Row(kAll, "LiningThickness", 7, GlobalLabel("param_Thickness"), "0"),
    Row(kAll, "Length", 7, GlobalLabel("param_Length"), "0"),
    Row(kAll, "Angle", 20, GlobalLabel("param_Angle"), "0"),
    Row(kAll, "Radius", 7, GlobalLabel("param_Radius"), "0"),
    Row(kAll, "TaperAngle", 20, GlobalLabel("param_TaperAngle"), "20"),
    Row(kAll, "Class", 18, GlobalLabel("param_Class"), ""),
    Row(kAll, "Display", 8, {"Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1"}, "1", 133),
    Row(kAll, "ShowDirection", 2, {"Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "254"}, "False"),
    Row(kAll, "LoftSurface", 2, {"Vazavazerev/Strings/4353 AppTools.vwstrings", "344"}, "False"),
    Row(kAll, "LoftRule", 2, {"Vazavazerev/Strings/4055 Loft Surface Dlg.vwstrings", "17"}, "True"),
    Row(kAll, "SegmentDistance", 7, GlobalLabel("param_SegmentDistance"), "50"),
    Row(kAll, "SegmentDepth", 7, GlobalLabel("param_SegmentDepth"), "-25"),
    Row(kAll, "__DirectionIsReversed", 2, GlobalLabel("param_DoNotChange"), "False"),
    Row(kAll, "__Version", 14, GlobalLabel("param_DoNotChange"), "2023.04.01"),
    Row(kAll, "InheritConnectorSettings", 2, GlobalLabel("param_InheritConnectorSettings"), "0"),
    Row(kAll, "ConstraintConnectorDirection", 2, GlobalLabel("param_ConstraintConnectorDirection"), "0"),
};

// Holds the texts of the first two choices of list 133; the third takes a global label.
constexpr const char* kDisplayTable = "Vazavazerev/Strings/2108 2D-3D Strings.vwstrings";

// Every choice list, each list's rows together.
constexpr SParametricParamChcsDef kChoices[] = {
    {128, "0", GlobalLabel("choice_Round")},
    {128, "1", GlobalLabel("param_Rectangular")},
    {128, "2", GlobalLabel("choice_Oval")},
    {130, "0", {"CableCarrier", "CableTray"}},
    {130, "1", {"CableCarrier", "CableLadder"}},
    {130, "2", {"CableCarrier", "CableTrunking"}},
    {130, "3", {"CableCarrier", "CableBasket"}},
    {130, "4", {"CableCarrier", "CableConduit"}},
    {133, "0", {kDisplayTable, "1"}},
    {133, "1", {kDisplayTable, "2"}},
    {133, "2", GlobalLabel("param_Hybrid")},
    {134, "0", GlobalLabel("FlowState_Unknown")},
    {134, "1", GlobalLabel("FlowState_Laminar")},
    {134, "2", GlobalLabel("FlowState_Transition")},
    {134, "3", GlobalLabel("FlowState_Turbulent")},
    {150, "0", {"MEPSettings", "UnknownComponent"}},
    {150, "1", {"MEPSettings", "SegmentComponent"}},
    {150, "2", {"MEPSettings", "SegmentGroupComponent"}},
    {150, "3", {"MEPSettings", "FlexibleComponent"}},
    {150, "4", {"MEPSettings", "ElbowComponent"}},
    {150, "5", {"MEPSettings", "TransitionComponent"}},
    {150, "6", {"MEPSettings", "JunctionComponent"}},
};

// The tables of one type: its rows of kRows, and its choice lists in the order given.
ComponentObjectTables Build(const char* universalName, const char* localizedNameTable, unsigned member,
                            std::initializer_list<int16_t> lists) {
    // Only the object type is given for the behaviour; its other settings keep the defaults of the
    // struct. Both vectors start empty and are filled below.
    ComponentObjectTables tables{
        universalName, {{localizedNameTable, "localized_name"}, {kParametricObjectType_3DPath}}, {}, {}};
    // Rows are copied in the order of kRows, so moving a row there moves it in the record format
    // of each type that carries it.
    for (const SharedRow& shared : kRows)
        if (shared.members & member)
            tables.parameters.push_back(shared.row);
    // The closing row marks the end for a reader that gets no count, so the vector is one longer
    // than the number of parameters. A row added after it would not be reached.
    tables.parameters.push_back({});
    // The lists must cover every list number that the type's rows name, or a pop-up would have no
    // choices. The order given here is the order in the table.
    tables.choices = ComponentChoices(lists);
    tables.choices.push_back({});
    return tables;
}

// The families of a discipline (list 129 of the flexible-segment types).
constexpr SParametricParamChcsDef kDuctFamilies[] = {
    {129, "0", GlobalLabel("DuctFamily_SupplyAir")},
    {129, "1", GlobalLabel("DuctFamily_ReturnAir")},
    {129, "2", GlobalLabel("DuctFamily_ExhaustAir")},
    {129, "3", GlobalLabel("DuctFamily_Other")},
};
// The same list number as the duct families, but a table takes only one of the two sets. The keys
// have a meaning only within their discipline: "3" is the other family for a duct and the vent
// family for a pipe.
constexpr SParametricParamChcsDef kPipeFamilies[] = {
    {129, "0", GlobalLabel("PipeFamily_HydronicSupply")},
    {129, "1", GlobalLabel("PipeFamily_HydronicReturn")},
    {129, "2", GlobalLabel("PipeFamily_Sanitary")},
    {129, "3", GlobalLabel("PipeFamily_Vent")},
    {129, "4", GlobalLabel("PipeFamily_DomesticHotWater")},
    {129, "5", GlobalLabel("PipeFamily_DomesticColdWater")},
    {129, "6", GlobalLabel("PipeFamily_FireProtectionWet")},
    {129, "7", GlobalLabel("PipeFamily_FireProtectionDry")},
    {129, "8", GlobalLabel("PipeFamily_FireProtectionPreAction")},
    {129, "9", GlobalLabel("PipeFamily_FireProtectionOther")},
    {129, "10", GlobalLabel("PipeFamily_Other")},
};

// The component rows that a flexible segment does without.
constexpr std::string_view kNotFlexible[] = {"ComponentType",
                                             "RoundElbow",
                                             "numElbowSegments",
                                             "strFamily",
                                             "strFamilyType",
                                             "EndShape",
                                             "EndSize",
                                             "EndWidth",
                                             "EndHeight",
                                             "InsulationThicknessByRange",
                                             "LiningThicknessByRange",
                                             "Angle",
                                             "Radius",
                                             "TaperAngle",
                                             "InheritConnectorSettings",
                                             "ConstraintConnectorDirection"};

// The component type's rows without kNotFlexible, "Family" choosing from list 129; the duct's
// "FrictionFactor" moves before "Friction" and its "PressureLoss" becomes "FrictionLoss".
ComponentObjectTables BuildFlexible(const char* universalName, const char* localizedNameTable,
                                    unsigned member, ParametricObjectBehaviour behaviour,
                                    std::span<const SParametricParamChcsDef> families) {
    ComponentObjectTables tables{universalName, {{localizedNameTable, "localized_name"}, behaviour}, {}, {}};
    // The member must be a single type here, not a combined mask: kFlow would select the rows of
    // both types yet count as no duct.
    const bool duct = member == kDuct;
    for (const SharedRow& shared : kRows) {
        // A string_view makes the comparisons below compare the text; comparing the plain pointers
        // would compare addresses.
        const std::string_view name = shared.row.name;
        // Three reasons to leave a row out: the type does not carry it, a flexible segment does
        // without it, or it is the duct's "FrictionFactor", which is added at another place below
        // and would otherwise appear twice.
        if (!(shared.members & member) || std::ranges::find(kNotFlexible, name) != std::end(kNotFlexible) ||
            (duct && name == "FrictionFactor"))
            continue;
        // In kRows the order is "Velocity", "Friction", "FrictionFactor"; here the factor is added
        // just before "Friction" is, so the duct gets "Velocity", "FrictionFactor", "Friction".
        // The pipe keeps the order of kRows.
        if (duct && name == "Friction")
            tables.parameters.push_back(ComponentParameterRow("FrictionFactor"));
        // The "FrictionLoss" row belongs to the pipe alone in kRows, so the mask has kept it from
        // the duct and this replacement does not double it. It takes the place of "PressureLoss",
        // before "PressureDrop".
        tables.parameters.push_back(duct && name == "PressureLoss" ? ComponentParameterRow("FrictionLoss")
                                                                   : shared.row);
        // Changes the copy just added; the shared row keeps its list 0, and the component types
        // are not affected.
        if (name == "Family")
            tables.parameters.back().choiceList = 129;
    }
    tables.parameters.push_back({});
    // List 150 is absent because its only user, "ComponentType", is among the dropped rows, and
    // list 130 because it belongs to the cable carrier's "Type".
    tables.choices = ComponentChoices({128, 133, 134});
    // The families are list 129, which kChoices does not hold. They must go in before the closing
    // row to be found.
    tables.choices.insert(tables.choices.end(), families.begin(), families.end());
    tables.choices.push_back({});
    return tables;
}

// Sets both reset flags together, for moving and for rotating, on an otherwise default behaviour
// of a path object.
ParametricObjectBehaviour PathBehaviour(bool resetOnMoveAndRotate) {
    ParametricObjectBehaviour behaviour{kParametricObjectType_3DPath};
    behaviour.resetOnMove = behaviour.resetOnRotate = resetOnMoveAndRotate;
    return behaviour;
}

} // namespace

// The returned reference stays valid while the program runs, since it leads into kRows or to the
// static empty row. A misspelt name raises no error: it yields the empty row, which would end a
// table early if it were added to one.
const SParametricParamDef& ComponentParameterRow(std::string_view name) {
    static const SParametricParamDef kNone{};
    // Made at the first call and not at load, so the lookup already works while tables at
    // namespace scope are being built, as BuildFlexible needs. The index points into kRows, which
    // is constant, so its entries do not go stale.
    static const ParameterRows::RowsByName kByName = ParameterRows::IndexByName(kRows, &SharedRow::row);
    const auto found = kByName.find(name);
    return found == kByName.end() ? kNone : *found->second;
}

std::vector<SParametricParamChcsDef> ComponentChoices(std::initializer_list<int16_t> lists) {
    std::vector<SParametricParamChcsDef> choices;
    // The lists run in the outer loop, so the caller's order wins over that of kChoices: {130,
    // 128} gives the carrier types first and then the shapes. A number without choices adds
    // nothing.
    for (int16_t list : lists)
        for (const SParametricParamChcsDef& choice : kChoices)
            if (choice.list == list)
                choices.push_back(choice);
    // No closing row is added, so that a caller can append choices of its own first; each caller
    // must add the end itself.
    return choices;
}

// Filled by running code at load. The language sets no order between source files for this, so a
// static object built elsewhere must not count on the table being filled.
const ComponentObjectTables kPipeComponentTables =
    Build("QV_PipeComponent", "PipeComponent", kPipe, {128, 133, 134, 150});
const ComponentObjectTables kDuctComponentTables =
    Build("QV_DuctComponent", "DuctComponent", kDuct, {128, 133, 134, 150});
// List 134 is left out because "FlowState" is carried by pipes and ducts only; list 130 serves the
// "Type" row that the cable carrier alone has.
const ComponentObjectTables kCableCarrierComponentTables =
    Build("QV_CablecarrierComponent", "CableCarrierComponent", kCable, {130, 128, 133, 150});

// The duct is not reset when it is moved or rotated, while the pipe below is.
const ComponentObjectTables kDuctFlexSegmentTables =
    BuildFlexible("Duct Flexible Segment", "DuctFlexSegment", kDuct, PathBehaviour(false), kDuctFamilies);
const ComponentObjectTables kPipeFlexibleSegmentTables =
    BuildFlexible("Pipe Flexible Segment", "PipeFlexibleSegment", kPipe, PathBehaviour(true), kPipeFamilies);

} // namespace Zeruzid
