// The three component object types: their parameter and choice tables, their object definitions as the
// host sees them, the defaults of a new object, and what their event sink does on a regenerate event.

#include "ComponentFixture.h"
#include "components/CableCarrierComponent.h"
#include "components/DuctComponent.h"
#include "components/PipeComponent.h"
#include "standin/document/Document.h"

#include <algorithm>
#include <map>

namespace {

using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;

// Holds the expected tables of the pipe, duct and cable carrier components and compares the
// program's tables, and the host's view of them, with these. One shared list of parameter rows
// gives the position of a row in each type, and kComponentTypes tells the parameterised tests
// which position column, row count and choice lists to use. The tests go from the static tables to
// the registered types and on to objects that are created and regenerated. A parameter added to
// the program therefore needs a row here as well as new positions and counts.
constexpr const char* G = "Global";
constexpr const char* kDocPrefs = "Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings";
constexpr const char* kObjInfo = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";
constexpr const char* kAppTools = "Vazavazerev/Strings/4353 AppTools.vwstrings";
constexpr const char* kLoftDlg = "Vazavazerev/Strings/4055 Loft Surface Dlg.vwstrings";
constexpr const char* k2D3D = "Vazavazerev/Strings/2108 2D-3D Strings.vwstrings";

// A parameter row with its position (from 1) in the pipe, duct and cable-carrier table; 0: not there.
struct ParamRow {
    int p, d, c;
    const char* name;
    EFieldStyle style;
    const char* table;
    const char* key;
    const char* defaultValue;
    // Number of the choice list the parameter offers, which is a key of kChoiceLists, or 0 for a
    // parameter without one.
    int16_t choices;
};

// Height with 0, 40, 32 is missing from the pipe table, is row 40 for ducts and row 32 for cable
// carriers. The same position can hold different parameters: row 30 is FrictionLoss for pipes and
// PressureLoss for ducts. Inserting a row means raising the later positions in the columns
// concerned and the row counts in kComponentTypes.
const ParamRow kParamRows[] = {
    {1, 1, 1, "UID", 1, G, "param_UID", "-1", 0},
    {2, 2, 2, "ComponentType", 8, G, "param_Type", "0", 150},
    {0, 0, 3, "Type", 8, G, "param_Type", "0", 130},
    {0, 0, 4, "CableTrayHasCover", 2, "CableCarrier", "param_CableTrayHasCover", "false", 0},
    {0, 0, 5, "NumCompartments", 1, G, "param_NumCompartments", "1", 0},
    {3, 3, 6, "OnPrevious", 14, G, "param_UID", "", 0},
    {4, 4, 7, "StartOffset", 7, G, "param_StartOffset", "0", 0},
    {5, 5, 8, "EndOffset", 7, G, "param_EndOffset", "0", 0},
    {6, 6, 9, "Slope", 3, G, "param_Slope", "0", 0},
    {7, 7, 10, "TopElevation", 7, G, "param_TopElevation", "0", 0},
    {8, 8, 11, "BottomElevation", 7, G, "param_BottomElevation", "0", 0},
    {9, 9, 12, "ProfileRotation", 20, G, "param_ProfileRotation", "0", 0},
    {10, 10, 13, "RoundElbow", 2, G, "param_RoundElbow", "true", 0},
    {11, 11, 14, "numElbowSegments", 1, G, "param_numElbowSegments", "1", 0},
    {12, 12, 15, "Family", 8, G, "param_Family", "0", 0},
    {13, 13, 16, "strFamily", 14, G, "param_Family", "", 0},
    {14, 14, 17, "FamilyType", 8, G, "param_FamilyType", "", 0},
    {15, 15, 18, "strFamilyType", 14, G, "param_FamilyType", "", 0},
    {16, 16, 19, "FamilyTypeAbbreviation", 14, G, "param_FamilyTypeAbbreviation", "", 0},
    {17, 17, 20, "System", 14, G, "param_System", "", 0},
    {18, 18, 21, "SystemAbbreviation", 14, G, "param_SystemAbbreviation", "", 0},
    {19, 19, 22, "EquivalentDiameter", 7, G, "param_EquivalentDiameter", "0", 0},
    {20, 20, 23, "LossCoefficient", 3, G, "param_LossCoefficient", "0", 0},
    {21, 21, 24, "HydraulicDiameter", 7, G, "param_HydraulicDiameter", "0", 0},
    {22, 22, 25, "Section", 21, G, "param_Section", "0", 0},
    {23, 23, 26, "Area", 21, G, "param_Area", "0", 0},
    {24, 24, 0, "__Flow", 3, G, "param_Flow", "0", 0},
    {25, 25, 0, "Flow", 3, G, "param_Flow", "0", 0},
    {26, 26, 0, "AdditionalFlow", 3, G, "param_AdditionalFlow", "0", 0},
    {27, 27, 0, "Velocity", 3, G, "param_Velocity", "0", 0},
    {28, 28, 0, "Friction", 3, G, "param_Friction", "0", 0},
    {29, 29, 0, "FrictionFactor", 3, G, "param_FrictionFactor", "0", 0},
    {30, 0, 0, "FrictionLoss", 3, G, "param_FrictionLoss", "0", 0},
    {0, 30, 0, "PressureLoss", 3, G, "param_PressureLoss", "0", 0},
    {31, 31, 0, "PressureDrop", 3, G, "param_PressureDrop", "0", 0},
    {32, 0, 0, "RelativeRoughness", 3, G, "param_RelativeRoughness", "0", 0},
    {33, 32, 0, "VelocityPressure", 3, G, "param_VelocityPressure", "0", 0},
    {34, 33, 0, "ReynoldsNumber", 3, G, "param_ReynoldsNumber", "0", 0},
    {35, 34, 0, "FlowState", 8, G, "param_FlowState", "0", 134},
    {36, 35, 27, "Material", 8, G, "param_Material", "", 0},
    {37, 36, 28, "Shape", 8, G, "param_Shape", "0", 128},
    {38, 37, 29, "Size", 14, G, "param_Size", "", 0},
    {39, 38, 30, "Width", 8, "global", "param_NominalWidth", "", 0},
    {40, 39, 31, "LockWidth", 2, G, "param_LockWidth", "0", 0},
    {0, 40, 32, "Height", 8, G, "param_NominalHeight", "", 0},
    {0, 41, 33, "LockHeight", 2, G, "param_LockHeight", "0", 0},
    {41, 42, 34, "EndShape", 8, G, "param_Shape", "0", 128},
    {42, 43, 35, "EndSize", 14, G, "param_Size", "", 0},
    {43, 44, 36, "EndWidth", 8, "global", "param_NominalWidth", "", 0},
    {0, 45, 37, "EndHeight", 8, G, "param_NominalHeight", "", 0},
    {44, 46, 38, "InsulationThicknessByRange", 2, G, "param_ThicknessByRange", "0", 0},
    {45, 47, 39, "LiningThicknessByRange", 2, G, "param_ThicknessByRange", "0", 0},
    {46, 48, 40, "InsulationThickness", 7, G, "param_Thickness", "0", 0},
    {47, 49, 41, "InsulationID", 1, G, "param_DoNotChange", "-1", 0},
    {48, 50, 42, "LiningID", 1, G, "param_DoNotChange", "-1", 0},
    {49, 51, 43, "LiningThickness", 7, G, "param_Thickness", "0", 0},
    {50, 52, 44, "Length", 7, G, "param_Length", "0", 0},
    {51, 53, 45, "Angle", 20, G, "param_Angle", "0", 0},
    {52, 54, 46, "Radius", 7, G, "param_Radius", "0", 0},
    {53, 55, 47, "TaperAngle", 20, G, "param_TaperAngle", "20", 0},
    {54, 56, 48, "Class", 18, G, "param_Class", "", 0},
    {55, 57, 49, "Display", 8, kDocPrefs, "1", "1", 133},
    {56, 58, 50, "ShowDirection", 2, kObjInfo, "254", "False", 0},
    {57, 59, 51, "LoftSurface", 2, kAppTools, "344", "False", 0},
    {58, 60, 52, "LoftRule", 2, kLoftDlg, "17", "True", 0},
    {59, 61, 53, "SegmentDistance", 7, G, "param_SegmentDistance", "50", 0},
    {60, 62, 54, "SegmentDepth", 7, G, "param_SegmentDepth", "-25", 0},
    {61, 63, 55, "__DirectionIsReversed", 2, G, "param_DoNotChange", "False", 0},
    {62, 64, 56, "__Version", 14, G, "param_DoNotChange", "2023.04.01", 0},
    {63, 65, 57, "InheritConnectorSettings", 2, G, "param_InheritConnectorSettings", "0", 0},
    {64, 66, 58, "ConstraintConnectorDirection", 2, G, "param_ConstraintConnectorDirection", "0", 0},
};

// A choice repeats its list number because the program keeps the choices of a type in one flat
// sequence, where the number on the row tells the lists apart.
struct ChoiceRow {
    int16_t list;
    const char* value;
    const char* table;
    const char* key;
};

// The order of the lists in this map has no effect, since a type's choiceLists decides it. The
// order of the rows within a list does count.
const std::map<int16_t, std::vector<ChoiceRow>> kChoiceLists = {
    {128, {{128, "0", G, "choice_Round"}, {128, "1", G, "param_Rectangular"}, {128, "2", G, "choice_Oval"}}},
    {130,
     {{130, "0", "CableCarrier", "CableTray"},
      {130, "1", "CableCarrier", "CableLadder"},
      {130, "2", "CableCarrier", "CableTrunking"},
      {130, "3", "CableCarrier", "CableBasket"},
      {130, "4", "CableCarrier", "CableConduit"}}},
    {133, {{133, "0", k2D3D, "1"}, {133, "1", k2D3D, "2"}, {133, "2", G, "param_Hybrid"}}},
    {134,
     {{134, "0", G, "FlowState_Unknown"},
      {134, "1", G, "FlowState_Laminar"},
      {134, "2", G, "FlowState_Transition"},
      {134, "3", G, "FlowState_Turbulent"}}},
    {150,
     {{150, "0", "MEPSettings", "UnknownComponent"},
      {150, "1", "MEPSettings", "SegmentComponent"},
      {150, "2", "MEPSettings", "SegmentGroupComponent"},
      {150, "3", "MEPSettings", "FlexibleComponent"},
      {150, "4", "MEPSettings", "ElbowComponent"},
      {150, "5", "MEPSettings", "TransitionComponent"},
      {150, "6", "MEPSettings", "JunctionComponent"}}},
};

struct ComponentType {
    const char* universalName;
    MEP::eDiscipline discipline;
    const Zeruzid::ComponentObjectTables* tables;
    // Also becomes the suffix of the generated test names, so it must differ between the types and
    // consist of letters, digits and underscores.
    const char* localizedNameTable;
    const char* localizedName;
    // Points at p, d or c of ParamRow, which lets the same test code read the column of whichever
    // type it runs for.
    int ParamRow::*position;
    // Leaves out the empty row that ends the program's table: 64 for pipes means 65 entries there.
    size_t rows;
    // The order matters: cable carriers have list 130 before 128. They have no 134, because
    // FlowState, the parameter that uses it, is not in their table.
    std::vector<int16_t> choiceLists;
};

// An entry added here runs through both parameterised suites and through the segment regeneration
// test at the end.
const ComponentType kComponentTypes[] = {
    {"QV_PipeComponent",
     MEP::kPiping,
     &Zeruzid::kPipeComponentTables,
     "PipeComponent",
     "Pipe Component",
     &ParamRow::p,
     64,
     {128, 133, 134, 150}},
    {"QV_DuctComponent",
     MEP::kDucting,
     &Zeruzid::kDuctComponentTables,
     "DuctComponent",
     "Duct Component",
     &ParamRow::d,
     66,
     {128, 133, 134, 150}},
    {"QV_CablecarrierComponent",
     MEP::kElectrical,
     &Zeruzid::kCableCarrierComponentTables,
     "CableCarrierComponent",
     "Cable Carrier Component",
     &ParamRow::c,
     58,
     {130, 128, 133, 150}},
};

// The expected rows of a type, in its order.
std::vector<const ParamRow*> RowsOf(const ComponentType& type) {
    std::vector<const ParamRow*> rows;
    // Position 0 drops the rows the type lacks, such as Type and Height for pipes. The pointers
    // stay valid because kParamRows lives as long as the program.
    for (const ParamRow& row : kParamRows)
        if (row.*type.position != 0)
            rows.push_back(&row);
    // The array serves three numberings at once, so its own order is not relied on. Sorting by the
    // chosen column gives the order the program's table must have.
    std::sort(rows.begin(), rows.end(),
              [&](const ParamRow* a, const ParamRow* b) { return a->*type.position < b->*type.position; });
    return rows;
}

// Needs no host, because these tests read the static tables through the parameter alone.
class ComponentTables : public ::testing::TestWithParam<ComponentType> {};

TEST_P(ComponentTables, ParameterRowsAreThoseOfTheTypeInOrderEndedByTheEmptyRow) {
    const ComponentType& type = GetParam();
    const std::vector<const ParamRow*> expected = RowsOf(type);
    // Checks the expectations before the program, so a row lost from or added to kParamRows is
    // reported as a mistake in this table.
    ASSERT_EQ(expected.size(), type.rows) << "expectation table";
    const std::vector<SParametricParamDef>& actual = type.tables->parameters;
    // Has to hold before the loop, which reads the actual table by the indexes of the expected
    // one. The extra entry is the empty row at the end.
    ASSERT_EQ(actual.size(), type.rows + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        const ParamRow& want = *expected[i];
        // The sorted positions must run 1, 2, 3 and so on without gaps or duplicates. If two rows
        // both claimed 30, the second would sit at index 30, where 31 is wanted, and the test
        // would stop there.
        ASSERT_EQ(want.*type.position, int(i + 1)) << "expectation table at " << want.name;
        const SParametricParamDef& got = actual[i];
        SCOPED_TRACE(want.name);
        // Texts are compared by content, since equal literals in two source files may have
        // different addresses.
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.style, want.style);
        EXPECT_STREQ(got.label.table, want.table);
        EXPECT_STREQ(got.label.key, want.key);
        // One expected text serves both unit systems: SegmentDistance must have 50 as its imperial
        // and as its metric default.
        EXPECT_STREQ(got.imperialDefault, want.defaultValue);
        EXPECT_STREQ(got.metricDefault, want.defaultValue);
        EXPECT_EQ(got.choiceList, want.choices);
    }
    EXPECT_STREQ(actual.back().name, "");
    EXPECT_EQ(actual.back().style, 0);
}

TEST_P(ComponentTables, ChoiceListsComeInTheTypesOrderEndedByListZero) {
    const ComponentType& type = GetParam();
    std::vector<ChoiceRow> expected;
    // Flattens the lists in the order of the type. Pipes get 3 + 3 + 4 + 7 = 17 choices from 128,
    // 133, 134 and 150, so the program's table must have 18 entries. A list number that the map
    // lacks makes at throw.
    for (int16_t list : type.choiceLists)
        expected.insert(expected.end(), kChoiceLists.at(list).begin(), kChoiceLists.at(list).end());
    const std::vector<SParametricParamChcsDef>& actual = type.tables->choices;
    ASSERT_EQ(actual.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << expected[i].list << " " << expected[i].value);
        EXPECT_EQ(actual[i].list, expected[i].list);
        EXPECT_STREQ(actual[i].value, expected[i].value);
        EXPECT_STREQ(actual[i].label.table, expected[i].table);
        EXPECT_STREQ(actual[i].label.key, expected[i].key);
    }
    EXPECT_EQ(actual.back().list, 0);
}

// The empty first argument leaves out the prefix of the suite, and the lambda replaces the running
// index, so the test names end in PipeComponent, DuctComponent or CableCarrierComponent.
INSTANTIATE_TEST_SUITE_P(, ComponentTables, ::testing::ValuesIn(kComponentTypes),
                         [](const auto& info) { return std::string(info.param.localizedNameTable); });

// The types as the host knows them, once the module is registered.
class ComponentTypesInTheHost : public ComponentFixture,
                                public ::testing::WithParamInterface<ComponentType> {};

TEST_P(ComponentTypesInTheHost, DefinitionIsAnObjectOnA3DPathThatNeverRegeneratesOnMoveOrRotation) {
    const ComponentType& type = GetParam();
    IExtensionParametric* extension = app.ParametricTypes().Find(type.universalName);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetUniversalName(), type.universalName);
    EXPECT_EQ(extension->GetVersion(), 1);
    const ParametricObjectSettings settings = extension->GetObjectSettings();
    EXPECT_EQ(settings.localizedName, type.localizedName);
    EXPECT_EQ(settings.behaviour.objectType, kParametricObjectType_3DPath);
    EXPECT_FALSE(settings.behaviour.resetOnMove);
    EXPECT_FALSE(settings.behaviour.resetOnRotate);
    // The four wall flags share one condition, so a failure tells that at least one is set but not
    // which.
    EXPECT_FALSE(settings.behaviour.wallInsertOnEdge || settings.behaviour.wallBreak ||
                 settings.behaviour.wallHideCaps || settings.behaviour.wallInsertAnywhere);
    // The resolved name was compared above. This compares where it comes from, the string table
    // and the key in the definition.
    EXPECT_STREQ(type.tables->definition.localizedName.table, type.localizedNameTable);
    EXPECT_STREQ(type.tables->definition.localizedName.key, "localized_name");
}

TEST_P(ComponentTypesInTheHost, EachSinkCarriesTheDisciplineOfItsDefinition) {
    const ComponentType& type = GetParam();
    IExtensionParametric* extension = app.ParametricTypes().Find(type.universalName);
    ASSERT_NE(extension, nullptr);
    IParametricEventSink* sink = extension->GetEventSink();
    ASSERT_NE(sink, nullptr);
    // The discipline is judged by the class of the sink. It is cast to the three classes and must
    // match the one of its discipline and neither of the others.
    const bool pipe = dynamic_cast<Zeruzid::PipeComponent_EventSink*>(sink) != nullptr;
    const bool duct = dynamic_cast<Zeruzid::DuctComponent_EventSink*>(sink) != nullptr;
    const bool cable = dynamic_cast<Zeruzid::CableCarrierComponent_EventSink*>(sink) != nullptr;
    EXPECT_EQ(pipe, type.discipline == MEP::kPiping);
    EXPECT_EQ(duct, type.discipline == MEP::kDucting);
    EXPECT_EQ(cable, type.discipline == MEP::kElectrical);
    // The sink is held by reference count, so it is given back once the casts are done.
    sink->Release();
}

TEST_P(ComponentTypesInTheHost, EveryLabelAndChoiceTextIsFound) {
    ExpectEveryLabelAndChoiceText(GetParam().universalName);
    // Read after the label check, so that texts found missing during it count as well.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ComponentTypesInTheHost, ::testing::ValuesIn(kComponentTypes),
                         [](const auto& info) { return std::string(info.param.localizedNameTable); });

using ComponentObjects = ComponentFixture;

TEST_F(ComponentObjects, HostResolvesTheLowerCaseGlobalTableAndTheHostsOwnTexts) {
    // The format below belongs to the defined type, so this step has to succeed first.
    ASSERT_TRUE(sdk.DefineCustomObject("QV_PipeComponent", 0));
    const auto& fields = sdk.GetParametricFormat("QV_PipeComponent")->format.fields;
    const auto field = [&](const char* name) {
        // The name must be a field of the format, because the search result is used directly. The
        // lambda returns a copy, so display below is a value of its own.
        return *std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
    };
    // The table row of Width spells its string table in lower case, while ShowDirection and
    // Display name string files of the host. Both ways must lead to readable text.
    EXPECT_EQ(field("Width").localizedLabel, "Nominal width");
    EXPECT_EQ(field("ShowDirection").localizedLabel, "Show Direction");
    const Standin::FieldDefinition display = field("Display");
    // An ASSERT, because the reads below need the entries to exist. The three choices are those of
    // list 133.
    ASSERT_EQ(display.localizedChoices.GetSize(), 3u);
    EXPECT_EQ(display.localizedChoices.GetAt(0), "2D");
    EXPECT_EQ(display.localizedChoices.GetAt(1), "3D");
}

// "UID" is left out: the unique-number support numbers every component when it is placed.
TEST_F(ComponentObjects, ANewPipeComponentKeepsTheTableDefaultsThroughItsFirstRegeneration) {
    const MCObjectHandle object = sdk.CreateCustomObjectPath("QV_PipeComponent", Path(kAlongX));
    ASSERT_NE(object, nullptr);
    // Runs the regeneration after which the parameters must still have the defaults of kParamRows.
    sdk.ResetObject(object);
    // Values are compared as stored text, so spelling counts: RoundElbow is expected as lower-case
    // true, just as its table row has it.
    const std::pair<const char*, const char*> expected[] = {
        {"ComponentType", "0"},    {"InsulationID", "-1"},      {"LiningID", "-1"}, {"RoundElbow", "true"},
        {"numElbowSegments", "1"}, {"TaperAngle", "20"},        {"Display", "1"},   {"SegmentDistance", "50"},
        {"SegmentDepth", "-25"},   {"__Version", "2023.04.01"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Param(object, name), value) << name;
}

// Which parameters a type's record format has.
struct Presence {
    const char* universalName;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

// A selection of names that agrees with the zeros in kParamRows. RelativeRoughness has 32, 0, 0
// there, so it is present for pipes and absent for the other two types.
const Presence kPresence[] = {
    {"QV_CablecarrierComponent",
     {"Type", "CableTrayHasCover", "NumCompartments", "Height"},
     {"Flow", "__Flow", "AdditionalFlow", "Velocity", "Friction", "FrictionFactor", "FrictionLoss",
      "PressureLoss", "PressureDrop", "RelativeRoughness", "VelocityPressure", "ReynoldsNumber",
      "FlowState"}},
    {"QV_PipeComponent",
     {"FrictionLoss", "RelativeRoughness", "Flow"},
     {"PressureLoss", "Height", "LockHeight", "EndHeight", "Type", "NumCompartments"}},
    {"QV_DuctComponent",
     {"PressureLoss", "Height", "LockHeight", "EndHeight"},
     {"FrictionLoss", "RelativeRoughness", "CableTrayHasCover"}},
};

TEST_F(ComponentObjects, EachFormatHasOnlyTheParametersOfItsDiscipline) {
    for (const Presence& c : kPresence) {
        SCOPED_TRACE(c.universalName);
        ASSERT_TRUE(sdk.DefineCustomObject(c.universalName, 0));
        const MCObjectHandle format = sdk.GetParametricFormat(c.universalName);
        ASSERT_NE(format, nullptr);
        // FieldIndex is negative for a name the format lacks. The whole name has to match: pipes
        // have ComponentType, yet Type must be absent.
        for (const char* name : c.present)
            EXPECT_GE(Standin::Document::FieldIndex(format, name), 0) << name;
        for (const char* name : c.absent)
            EXPECT_LT(Standin::Document::FieldIndex(format, name), 0) << name;
    }
}

// Everything of a component a regeneration could change: name, parameters and drawn contents.
struct Snapshot {
    std::string name;
    std::map<std::string, std::string> parameters;
    // Drawn contents enter the comparison by their number.
    size_t members = 0;
    // The defaulted operator compares the three members in turn, and a member added later is
    // included without further work.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class ComponentRegeneration : public ComponentFixture {
protected:
    Snapshot Take(MCObjectHandle object) {
        Snapshot snapshot{
            sdk.GetObjectName(object).GetStdString(), {}, Standin::Document::Members(object).size()};
        // Finds the format through the type name of the object itself, so a snapshot works for any
        // of the three types and picks up fields added to a table later.
        const MCObjectHandle format =
            sdk.GetParametricFormat(VWFC::VWObjects::VWParametricObj(object).GetParametricName());
        for (const Standin::FieldDefinition& field : format->format.fields)
            snapshot.parameters[field.name.GetStdString()] = Param(object, field.name.GetStdString().c_str());
        return snapshot;
    }
};

TEST_F(ComponentRegeneration, ACableCarrierOfAKindWithoutWrapperIsLeftAsItWas) {
    // In choice list 150 the value 3 is FlexibleComponent, while 7 and 8 lie beyond its last
    // value, 6.
    for (const char* kind : {"3", "7", "8"}) {
        SCOPED_TRACE(kind);
        const MCObjectHandle object = sdk.CreateCustomObjectPath("QV_CablecarrierComponent", Path(kAlongX));
        ASSERT_NE(object, nullptr);
        // The length 123 is planted. A segment recalculated on the same path gets 1000, as the
        // next test shows, so a recalculation would be seen as a changed Length.
        Set(object, {{"ComponentType", kind}, {"Length", "123"}}, false);
        // Taken after the values are set and before the reset, so the comparison covers the
        // regeneration alone.
        const Snapshot before = Take(object);
        sdk.ResetObject(object);
        EXPECT_EQ(Take(object), before);
    }
}

// The regenerate event hands the wrapper the discipline's materials: only with them is the length written.
TEST_F(ComponentRegeneration, ASegmentIsRecalculatedWithTheMaterialsOfItsDiscipline) {
    for (const ComponentType& type : kComponentTypes) {
        SCOPED_TRACE(type.universalName);
        // No reset follows, so Create has to deliver the component already regenerated.
        const MCObjectHandle object = Create(type.discipline, MEP::kSegment, kAlongX);
        ASSERT_NE(object, nullptr);
        // The table default of Length is 0, so 1000 shows that the value was recalculated from the
        // path.
        EXPECT_DOUBLE_EQ(Real(object, "Length"), 1000);
        EXPECT_FALSE(sdk.GetObjectName(object).IsEmpty()) << "the wrapper gives the object its identifier";
    }
}

} // namespace
