// The two flexible-segment object definitions the module carries but never registers: their tables row by
// row, their definition records, their event sinks and the providers they offer in order.

#include "components/FlexibleSegmentDefinitions.h"
#include "ComponentFixture.h"
#include "host/ProviderTagLabel.h"

#include <string_view>

namespace {

using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;

// Expected row names in exact table order. The rows test compares position by position, so moving
// a name here fails just as a missing one does. There are 49 names, and the table must hold 50
// entries because an end row follows them. Friction comes before FrictionFactor here, the reverse
// of the duct list.
const std::vector<std::string_view> kPipeRows = {"UID",
                                                 "OnPrevious",
                                                 "StartOffset",
                                                 "EndOffset",
                                                 "Slope",
                                                 "TopElevation",
                                                 "BottomElevation",
                                                 "ProfileRotation",
                                                 "Family",
                                                 "FamilyType",
                                                 "FamilyTypeAbbreviation",
                                                 "System",
                                                 "SystemAbbreviation",
                                                 "EquivalentDiameter",
                                                 "LossCoefficient",
                                                 "HydraulicDiameter",
                                                 "Section",
                                                 "Area",
                                                 "__Flow",
                                                 "Flow",
                                                 "AdditionalFlow",
                                                 "Velocity",
                                                 "Friction",
                                                 "FrictionFactor",
                                                 "FrictionLoss",
                                                 "PressureDrop",
                                                 "RelativeRoughness",
                                                 "VelocityPressure",
                                                 "ReynoldsNumber",
                                                 "FlowState",
                                                 "Material",
                                                 "Shape",
                                                 "Size",
                                                 "Width",
                                                 "LockWidth",
                                                 "InsulationThickness",
                                                 "InsulationID",
                                                 "LiningID",
                                                 "LiningThickness",
                                                 "Length",
                                                 "Class",
                                                 "Display",
                                                 "ShowDirection",
                                                 "LoftSurface",
                                                 "LoftRule",
                                                 "SegmentDistance",
                                                 "SegmentDepth",
                                                 "__DirectionIsReversed",
                                                 "__Version"};

// Kept apart from the pipe list because the two differ in more than one place: ducts have Height
// and LockHeight after LockWidth, have no RelativeRoughness, and put FrictionFactor before
// Friction. That makes 50 names, so the duct table must hold 51 entries with its end row.
const std::vector<std::string_view> kDuctRows = {"UID",
                                                 "OnPrevious",
                                                 "StartOffset",
                                                 "EndOffset",
                                                 "Slope",
                                                 "TopElevation",
                                                 "BottomElevation",
                                                 "ProfileRotation",
                                                 "Family",
                                                 "FamilyType",
                                                 "FamilyTypeAbbreviation",
                                                 "System",
                                                 "SystemAbbreviation",
                                                 "EquivalentDiameter",
                                                 "LossCoefficient",
                                                 "HydraulicDiameter",
                                                 "Section",
                                                 "Area",
                                                 "__Flow",
                                                 "Flow",
                                                 "AdditionalFlow",
                                                 "Velocity",
                                                 "FrictionFactor",
                                                 "Friction",
                                                 "FrictionLoss",
                                                 "PressureDrop",
                                                 "VelocityPressure",
                                                 "ReynoldsNumber",
                                                 "FlowState",
                                                 "Material",
                                                 "Shape",
                                                 "Size",
                                                 "Width",
                                                 "LockWidth",
                                                 "Height",
                                                 "LockHeight",
                                                 "InsulationThickness",
                                                 "InsulationID",
                                                 "LiningID",
                                                 "LiningThickness",
                                                 "Length",
                                                 "Class",
                                                 "Display",
                                                 "ShowDirection",
                                                 "LoftSurface",
                                                 "LoftRule",
                                                 "SegmentDistance",
                                                 "SegmentDepth",
                                                 "__DirectionIsReversed",
                                                 "__Version"};

// Linear search by the text of the name, giving the first match. The result points into the
// table's own vector, so it holds only while that table is left unchanged.
const SParametricParamDef* FindRow(const Zeruzid::ComponentObjectTables& tables, std::string_view name) {
    for (const SParametricParamDef& row : tables.parameters)
        if (row.name == name)
            return &row;
    // Null is an expected answer, not an error: the rows test uses it to recognise a row that the
    // component type does not have.
    return nullptr;
}

// One parameter set for the table tests: the table under test, the component table it is measured
// against, and the values that differ between pipe and duct. Tables and row lists are held by
// address, so copying an entry into a test does not copy them.
struct FlexibleType {
    const char* name;
    const Zeruzid::ComponentObjectTables* tables;
    // The reference side of the comparison. Styles, labels, defaults and the shared choices are
    // read from here instead of being spelled out again, so a change to the component table must
    // be matched in the flexible segment's table.
    const Zeruzid::ComponentObjectTables* componentTables;
    const std::vector<std::string_view>* rows;
    // Text table that holds the type's localized name. It also supplies the test name suffix, so
    // it must be unique among the entries and contain only letters, digits and underscores.
    const char* localizedNameTable;
    // A single flag covers both behaviours, since each type has the same expected value for move
    // and for rotate: true for pipe, false for duct.
    bool resetOnMoveAndRotate;
    // Pairs of stored value and label key, in the order in which the table must list them. The
    // values are number strings counting up from "0".
    std::vector<std::pair<const char*, const char*>> families;
};

// An entry added here runs through each FlexibleSegmentTables test with no further code. The row
// lists must be defined above it in this file, because their addresses are taken here.
const FlexibleType kFlexibleTypes[] = {
    {"Pipe Flexible Segment",
     &Zeruzid::kPipeFlexibleSegmentTables,
     &Zeruzid::kPipeComponentTables,
     &kPipeRows,
     "PipeFlexibleSegment",
     true,
     {{"0", "PipeFamily_HydronicSupply"},
      {"1", "PipeFamily_HydronicReturn"},
      {"2", "PipeFamily_Sanitary"},
      {"3", "PipeFamily_Vent"},
      {"4", "PipeFamily_DomesticHotWater"},
      {"5", "PipeFamily_DomesticColdWater"},
      {"6", "PipeFamily_FireProtectionWet"},
      {"7", "PipeFamily_FireProtectionDry"},
      {"8", "PipeFamily_FireProtectionPreAction"},
      {"9", "PipeFamily_FireProtectionOther"},
      {"10", "PipeFamily_Other"}}},
    {"Duct Flexible Segment",
     &Zeruzid::kDuctFlexSegmentTables,
     &Zeruzid::kDuctComponentTables,
     &kDuctRows,
     "DuctFlexSegment",
     false,
     {{"0", "DuctFamily_SupplyAir"},
      {"1", "DuctFamily_ReturnAir"},
      {"2", "DuctFamily_ExhaustAir"},
      {"3", "DuctFamily_Other"}}},
};

// Needs no host fixture, as these tests only read the static tables. With two entries in
// kFlexibleTypes, each TEST_P below runs twice.
class FlexibleSegmentTables : public ::testing::TestWithParam<FlexibleType> {};

// Each row is the component type's row of that name; "Family" chooses from list 129 and the duct's
// "FrictionLoss", which its component type lacks, is a real with its own label.
TEST_P(FlexibleSegmentTables, RowsAreTheComponentRowsInTheirOrderWithFamiliesFromList129) {
    const FlexibleType& type = GetParam();
    const std::vector<SParametricParamDef>& actual = type.tables->parameters;
    // The extra one is the end row. This has to be fatal: the loop indexes the actual table by the
    // expected count, so a shorter table would be read past its end.
    ASSERT_EQ(actual.size(), type.rows->size() + 1);
    for (size_t i = 0; i < type.rows->size(); ++i) {
        const std::string_view name = (*type.rows)[i];
        // Adds the row name to each failure in this pass, since the checks below would otherwise
        // not say which row they concern.
        SCOPED_TRACE(std::string(name));
        const SParametricParamDef& got = actual[i];
        EXPECT_EQ(std::string_view(got.name), name);
        const SParametricParamDef* component = FindRow(*type.componentTables, name);
        // With no component row to compare against, the expected values are written out. The fatal
        // name check allows this for FrictionLoss alone, so any other row missing from the
        // component table ends the test.
        if (!component) {
            ASSERT_EQ(name, "FrictionLoss");
            EXPECT_EQ(got.style, 3);
            EXPECT_STREQ(got.label.table, "Global");
            EXPECT_STREQ(got.label.key, "param_FrictionLoss");
            EXPECT_STREQ(got.metricDefault, "0");
            EXPECT_STREQ(got.imperialDefault, "0");
            EXPECT_EQ(got.choiceList, 0);
            // Skips the comparisons below, which would dereference the null component pointer.
            continue;
        }
        EXPECT_EQ(got.style, component->style);
        EXPECT_STREQ(got.label.table, component->label.table);
        EXPECT_STREQ(got.label.key, component->label.key);
        EXPECT_STREQ(got.imperialDefault, component->imperialDefault);
        EXPECT_STREQ(got.metricDefault, component->metricDefault);
        // Family is the one row whose choice list is not taken from the component row. It must
        // point at 129, the list under which the choices test expects the family entries.
        EXPECT_EQ(got.choiceList, name == "Family" ? 129 : component->choiceList);
    }
    // The table closes with a row of empty name and style 0, which the expected name lists leave
    // out.
    EXPECT_STREQ(actual.back().name, "");
    EXPECT_EQ(actual.back().style, 0);
}

TEST_P(FlexibleSegmentTables, ChoicesAreShapesDisplayFlowStateAndTheFamilies) {
    const FlexibleType& type = GetParam();
    std::vector<SParametricParamChcsDef> expected;
    // Builds the expected front part of the choices by filtering the component's own, keeping
    // their relative order. Choices from other lists, including the component's families, are
    // dropped.
    for (const SParametricParamChcsDef& choice : type.componentTables->choices)
        if (choice.list == 128 || choice.list == 133 || choice.list == 134)
            expected.push_back(choice);
    const std::vector<SParametricParamChcsDef>& actual = type.tables->choices;
    // Shared choices, then families, then one end entry. For the pipe that is the filtered count
    // plus 11 plus 1, for the duct plus 4 plus 1. It is fatal because both loops below index by
    // these counts.
    ASSERT_EQ(actual.size(), expected.size() + type.families.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].list, expected[i].list);
        EXPECT_STREQ(actual[i].value, expected[i].value);
        EXPECT_STREQ(actual[i].label.key, expected[i].label.key);
    }
    for (size_t i = 0; i < type.families.size(); ++i) {
        // Families start right after the shared choices. With n shared ones, the pipe's value "0"
        // sits at index n and its value "10" at index n + 10, just before the end entry.
        const SParametricParamChcsDef& got = actual[expected.size() + i];
        EXPECT_EQ(got.list, 129);
        EXPECT_STREQ(got.value, type.families[i].first);
        EXPECT_STREQ(got.label.table, "Global");
        EXPECT_STREQ(got.label.key, type.families[i].second);
    }
    // The end entry is marked by list number 0.
    EXPECT_EQ(actual.back().list, 0);
    // Scans the whole table, so an entry of list 150 is reported as such wherever it stands, and
    // not just as a mismatch at one position.
    for (const SParametricParamChcsDef& choice : actual)
        EXPECT_NE(choice.list, 150);
}

TEST_P(FlexibleSegmentTables, DefinitionIsAnObjectOnA3DPathNamedFromItsTable) {
    const FlexibleType& type = GetParam();
    EXPECT_STREQ(type.tables->universalName, type.name);
    // Only the table and key are checked here. The finished text of the name is checked on a
    // constructed definition in the FlexibleSegmentDefinitions tests.
    EXPECT_STREQ(type.tables->definition.localizedName.table, type.localizedNameTable);
    EXPECT_STREQ(type.tables->definition.localizedName.key, "localized_name");
    const ParametricObjectBehaviour& behaviour = type.tables->definition.behaviour;
    EXPECT_EQ(behaviour.objectType, kParametricObjectType_3DPath);
    EXPECT_EQ(behaviour.resetOnMove, type.resetOnMoveAndRotate);
    EXPECT_EQ(behaviour.resetOnRotate, type.resetOnMoveAndRotate);
    // The four wall flags are joined, so a failure says that at least one is set but not which.
    EXPECT_FALSE(behaviour.wallInsertOnEdge || behaviour.wallBreak || behaviour.wallHideCaps ||
                 behaviour.wallInsertAnywhere);
}

// The empty first argument leaves the suite name without a prefix. The suffix comes from
// localizedNameTable because the universal names contain spaces, which test names may not have,
// giving for example a test ending in /PipeFlexibleSegment.
INSTANTIATE_TEST_SUITE_P(, FlexibleSegmentTables, ::testing::ValuesIn(kFlexibleTypes),
                         [](const auto& info) { return std::string(info.param.localizedNameTable); });

// The definitions made directly, as the host would make them were they registered.
class FlexibleSegmentDefinitions : public ComponentFixture {
protected:
    // The concrete classes are template parameters so that dynamic_cast can prove which class
    // stands behind each interface pointer. A fatal check in here returns from this helper only,
    // so code placed after a call to it would still run.
    template <class Definition, class Sink, class Pane, class SelectSimilar>
    void ExpectDefinition(const char* universalName, const char* localizedName, MEP::eDiscipline discipline) {
        Definition definition(nullptr);
        EXPECT_EQ(definition.GetUniversalName(), universalName);
        EXPECT_EQ(definition.GetVersion(), 1);
        EXPECT_EQ(definition.GetObjectSettings().localizedName, localizedName);
        // Asked while the definition exists, which shows that constructing one does not add it to
        // the application's parametric types.
        EXPECT_EQ(app.ParametricTypes().Find(universalName), nullptr) << "never registered";

        // The sink comes with a reference that the caller must give back. The cast result is only
        // tested for null and is the same object, so one Release is enough.
        IParametricEventSink* sink = definition.GetEventSink();
        auto* typed = dynamic_cast<Sink*>(sink);
        ASSERT_NE(typed, nullptr);
        sink->Release();

        IVWUnknown* pane = definition.QueryProvider(VazavaZerev::Extension::IID_ProviderShapePane);
        auto* typedPane = dynamic_cast<Pane*>(pane);
        ASSERT_NE(typedPane, nullptr);
        EXPECT_EQ(typedPane->GetDiscipline(), discipline);
        EXPECT_EQ(typedPane->GetComponentType(), MEP::kFlexibleSegment);
        // The second query is made while the first reference is still held, so an equal address
        // cannot be a freed object's memory being used again.
        EXPECT_EQ(definition.QueryProvider(VazavaZerev::Extension::IID_ProviderShapePane), pane)
            << "made once";
        // Two queries handed out two references to the one pane, so two releases are due. The
        // typed pointer came from a cast and adds none.
        pane->Release();
        pane->Release();

        IVWUnknown* similar = definition.QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
        // A dynamic_cast of null gives null, so a provider that is not offered fails this check
        // without crashing. The check is not fatal, so the tag label is still examined, and the
        // Release is guarded for the same reason.
        EXPECT_NE(dynamic_cast<SelectSimilar*>(similar), nullptr);
        if (similar)
            similar->Release();
        // Only the presence of this provider is checked, not its class, so it needs no template
        // parameter.
        IVWUnknown* tag = definition.QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
        EXPECT_NE(tag, nullptr);
        if (tag)
            tag->Release();
        // An interface the definition does not offer must come back as null. Nothing is released,
        // since no reference is expected.
        EXPECT_EQ(definition.QueryProvider(VazavaZerev::Extension::IID_ProviderCursorHandles), nullptr);
    }
};

// The first string is the universal name and the second the localized one. They read the same here
// but are checked against different members of the definition.
TEST_F(FlexibleSegmentDefinitions, DuctSinkPaneSelectSimilarAndTagLabel) {
    ExpectDefinition<Zeruzid::DuctFlexSegment, Zeruzid::DuctFlexSegment_EventSink,
                     Zeruzid::CProvider_DuctFlexibleSegment,
                     Zeruzid::CProviderSelectSimilar_DuctFlexibleSegment>(
        "Duct Flexible Segment", "Duct Flexible Segment", MEP::kDucting);
}

// Same checks as for the duct, with the pipe classes and the piping discipline. Both types must
// report MEP::kFlexibleSegment as component type, so the discipline is what tells their panes
// apart by value.
TEST_F(FlexibleSegmentDefinitions, PipeSinkPaneSelectSimilarAndTagLabel) {
    ExpectDefinition<Zeruzid::PipeFlexibleSegment, Zeruzid::PipeFlexibleSegment_EventSink,
                     Zeruzid::CProvider_PipeFlexibleSegment,
                     Zeruzid::CProviderSelectSimilar_PipeFlexibleSegment>(
        "Pipe Flexible Segment", "Pipe Flexible Segment", MEP::kPiping);
}

} // namespace
