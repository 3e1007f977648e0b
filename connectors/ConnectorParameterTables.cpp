// The connector tables share sixteen rows; ducts and pipes add their flow rows, electrical connectors their
// load rows and both electrical kinds the circuit-tag rows. The order of the rows differs from table to
// table and is part of each type's definition.

#include "connectors/ConnectorParameterTables.h"

#include "components/ParameterTableRows.h"

#include <initializer_list>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::GlobalLabel;
using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;

using namespace ParameterRows;

// The tag alignments take their texts from this table by number; the other choices go through
// GlobalLabel.
constexpr const char* kPaletteTable = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";

using Rows = std::vector<SParametricParamDef>;
using Choices = std::vector<SParametricParamChcsDef>;

// These four rows stand apart from the blocks because their place differs between the tables. The
// shape starts as "0", the round entry of list 128.
const SParametricParamDef kShape = Row("Shape", "param_Shape", kFieldPopUp, "0", 128);
const SParametricParamDef kOnPrevious = Row("OnPrevious", "param_UID", kFieldStaticText);
const SParametricParamDef kOnID = Row("__OnID", "param_DoNotChange", kFieldStaticText);
const SParametricParamDef kVersion = Row("__Version", "param_DoNotChange", kFieldStaticText, "2023.04.01");

// The rows every table holds, with the shape after "OnPrevious" (ducts put it before) and the discipline's
// undefined family as the default of "__Family".
Rows CommonRows(bool shapeFirst, const char* undefinedFamily) {
    // Gives 14 rows: the class, the two rows ordered by shapeFirst and the eleven below. "__OnID"
    // and "__Version" make them sixteen, but the callers add those two, since the electrical table
    // puts the circuit-tag rows between them.
    Rows rows{Row("Class", "param_Class", kFieldClassesPopup)};
    if (shapeFirst)
        rows.insert(rows.end(), {kShape, kOnPrevious});
    else
        rows.insert(rows.end(), {kOnPrevious, kShape});
    // "__Family" is a pop-up without a list number, because the pane fills its choices at each
    // refresh. "__SystemIndex" starts at -1, which means no system; with 0 a new connector would
    // count as a member of one.
    rows.insert(rows.end(), {
                                Row("Family", "param_Family", kFieldStaticText),
                                Row("FamilyType", "param_FamilyType", kFieldStaticText),
                                Row("System", "param_System", kFieldStaticText),
                                Row("__Family", "param_Family", kFieldPopUp, undefinedFamily),
                                Row("__SystemIndex", "param_System", kFieldLongInt, "-1"),
                                Row("Width", "param_Width", kFieldCoordDisp, "0"),
                                Row("Height", "param_Height", kFieldCoordDisp, "0"),
                                Row("Radius", "param_Radius", kFieldCoordDisp, "0"),
                                Row("ConnectorHeight", "param_ExtrusionHeight", kFieldCoordDisp, "0"),
                                Row("Primary", "param_Primary", kFieldBoolean, "false"),
                                Row("Description", "param_Description", kFieldText),
                            });
    return rows;
}

// The configuration starts as "1", preset, and this is the value at which the pane lets "Flow" be
// typed. The loss method starts as "0", so the pane hides both "LossCoefficient" and
// "PressureDrop". The pop-ups need lists 130 to 132 from kFlowChoices in the same table.
const Rows kFlowRows{
    Row("FlowFactor", "param_FlowFactor", kFieldReal, "0"),
    Row("LossCoefficient", "param_LossCoefficient", kFieldReal, "0"),
    Row("FlowConfiguration", "param_FlowConfiguration", kFieldPopUp, "1", 130),
    Row("FlowDirection", "param_FlowDirection", kFieldPopUp, "0", 131),
    Row("LossMethod", "param_LossMethod", kFieldPopUp, "0", 132),
    Row("PressureDrop", "param_PressureDrop", kFieldReal, "0"),
    Row("MinFlow", "param_MinFlow", kFieldReal, "0"),
    Row("Flow", "param_Flow", kFieldReal, "0"),
    Row("MaxFlow", "param_MaxFlow", kFieldReal, "0"),
};

// The balance starts as "0", unbalanced, so the pane leaves the apparent loads of phases 2 and 3
// open for typing. "__LoadCategory" names no list, as the pane fills it. The other pop-ups need
// both kLoadChoices and kPowerFactorStates, which holds list 129.
const Rows kLoadRows{
    Row("ApparentLoad_Balance", "param_ApparentLoad_Balance", kFieldPopUp, "0", 130),
    Row("ApparentLoad_Phase1", "param_ApparentLoad_Phase1", kFieldReal, "0"),
    Row("ApparentLoad_Phase2", "param_ApparentLoad_Phase2", kFieldReal, "0"),
    Row("ApparentLoad_Phase3", "param_ApparentLoad_Phase3", kFieldReal, "0"),
    Row("RealLoad_Phase1", "param_RealLoad_Phase1", kFieldReal, "0"),
    Row("RealLoad_Phase2", "param_RealLoad_Phase2", kFieldReal, "0"),
    Row("RealLoad_Phase3", "param_RealLoad_Phase3", kFieldReal, "0"),
    Row("__LoadCategory", "param_LoadCategory", kFieldPopUp, "-1"),
    Row("LoadCategory", "param_LoadCategory", kFieldStaticText),
    Row("NumPoles", "param_NumPoles", kFieldPopUp, "1", 131),
    Row("PowerFactor", "param_PowerFactor", kFieldReal, "1"),
    Row("Voltage", "param_Voltage", kFieldReal, "0"),
    Row("PowerFactorState", "param_PowerFactorState", kFieldPopUp, "0", 129),
};

// The circuit-tag rows: the electrical table keeps them as texts and lengths, the cable-carrier table as
// pop-ups and location coordinates.
Rows CircuitTagRows(bool asPopups) {
    // The list number follows the field type: a pop-up names list 132 or 133, a text row passes 0
    // for none. The defaults "2" and "3" are the same in both forms.
    return {
        Row("__CircuitTag_HAlign", "param_DoNotChange", asPopups ? kFieldPopUp : kFieldStaticText, "2",
            asPopups ? 132 : 0),
        Row("__CircuitTag_VAlign", "param_DoNotChange", asPopups ? kFieldPopUp : kFieldStaticText, "3",
            asPopups ? 133 : 0),
        Row("__CircuitTag_PositionX", "param_DoNotChange", asPopups ? kFieldCoordLocX : kFieldCoordDisp, "0"),
        Row("__CircuitTag_PositionY", "param_DoNotChange", asPopups ? kFieldCoordLocY : kFieldCoordDisp, "0"),
    };
}

// The round entry must stay first, because the pipe table takes kShapes.front() as its only shape.
const Choices kShapes{{128, "0", GlobalLabel("choice_Round")},
                      {128, "1", GlobalLabel("param_Rectangular")},
                      {128, "2", GlobalLabel("choice_Oval")}};
// The keys are the stored values, and the pane compares them as integers: loss method 1 shows
// "LossCoefficient", 2 shows "PressureDrop". Renumbering a choice means changing SetFlowRows too.
const Choices kFlowChoices{
    {130, "0", GlobalLabel("FlowConfig_Calculated")},  {130, "1", GlobalLabel("FlowConfig_Preset")},
    {131, "0", GlobalLabel("FlowDirection_In")},       {131, "1", GlobalLabel("FlowDirection_Out")},
    {131, "2", GlobalLabel("FlowDirection_Bi")},       {132, "0", GlobalLabel("LossMethod_Undefined")},
    {132, "1", GlobalLabel("LossMethod_Coefficient")}, {132, "2", GlobalLabel("LossMethod_specific")},
};
const Choices kPowerFactorStates{{129, "0", GlobalLabel("choice_Lagging")},
                                 {129, "1", GlobalLabel("choice_Leading")}};
// Lists 130 and 131 mean something else here than in kFlowChoices, so the two blocks cannot go
// into one table. The pole keys are the pole counts themselves, which is why they start at 1.
const Choices kLoadChoices{
    {130, "0", GlobalLabel("choice_Unbalanced")}, {130, "1", GlobalLabel("choice_Balanced")},
    {131, "1", GlobalLabel("choice_1")},          {131, "2", GlobalLabel("choice_2")},
    {131, "3", GlobalLabel("choice_3")},
};
// List 132 has the horizontal and 133 the vertical alignments. The defaults of the tag rows, "2"
// and "3", both lead to text 289.
const Choices kTagAlignments{
    {132, "1", {kPaletteTable, "292"}}, {132, "2", {kPaletteTable, "289"}},
    {132, "3", {kPaletteTable, "293"}}, {133, "1", {kPaletteTable, "287"}},
    {133, "2", {kPaletteTable, "288"}}, {133, "3", {kPaletteTable, "289"}},
    {133, "4", {kPaletteTable, "290"}}, {133, "5", {kPaletteTable, "291"}},
};

// Copies the parts in the order given and adds one empty row. For pipes that is 14 common, 9 flow
// and 2 closing rows, 25 in all, and the empty one as the 26th. A part must not bring an empty row
// of its own, since that would end the table early. The template parameter Row hides the function
// Row in here.
template <class Row> std::vector<Row> Joined(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    joined.push_back({}); // the end of the table
    return joined;
}

// A point object whose objects are reset when moved, not when turned.
ComponentObjectTables Tables(const char* universalName, const char* localizedNameTable, Rows parameters,
                             Choices choices) {
    VWFC::PluginSupport::SParametricDef definition{{localizedNameTable, "localized_name"}, {}};
    definition.behaviour.objectType = 0;
    definition.behaviour.resetOnMove = true;
    return {universalName, definition, std::move(parameters), std::move(choices)};
}

} // namespace

// Built during static initialisation from the blocks above, which must therefore stay defined
// before the tables. A static initialiser in another file cannot count on finding them filled.
const ComponentObjectTables kDuctConnectorTables =
    Tables("QV_DuctConnector", "DuctConnector",
           Joined<SParametricParamDef>({CommonRows(true, "4"), kFlowRows, {kOnID, kVersion}}),
           Joined<SParametricParamChcsDef>({kShapes, kFlowChoices}));

// The shape row still names list 128, but "0" is its only choice here. With that shape the pane
// shows "Radius" and hides "Width" and "Height".
const ComponentObjectTables kPipeConnectorTables =
    Tables("QV_PipeConnector", "PipeConnector",
           Joined<SParametricParamDef>({CommonRows(false, "12"), kFlowRows, {kOnID, kVersion}}),
           Joined<SParametricParamChcsDef>({{kShapes.front()}, kFlowChoices}));

// No alignment lists are passed, because CircuitTagRows(false) makes plain rows that name none.
const ComponentObjectTables kElectricalConnectorTables =
    Tables("QV_ElectricalConnector", "ElectricalConnector",
           Joined<SParametricParamDef>(
               {CommonRows(false, "9"), kLoadRows, {kOnID}, CircuitTagRows(false), {kVersion}}),
           Joined<SParametricParamChcsDef>({kShapes, kPowerFactorStates, kLoadChoices}));

// Here the tag rows come after "__Version" and are pop-ups, so kTagAlignments has to supply lists
// 132 and 133.
const ComponentObjectTables kCableCarrierConnectorTables =
    Tables("QV_CableCarrierConnector", "CableCarrierConnector",
           Joined<SParametricParamDef>({CommonRows(false, "9"), {kOnID, kVersion}, CircuitTagRows(true)}),
           Joined<SParametricParamChcsDef>({kShapes, kPowerFactorStates, kTagAlignments}));

} // namespace Zeruzid
