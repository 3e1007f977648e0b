// The connector types and tools as the host uses them: a click places one connector with the type's
// defaults; the types' providers, tool names and extended properties.

#include "ConnectorFixture.h"

#include "host/ExtendedProps.h"
#include "host/ExtensionTool.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "host/ProviderTagLabel.h"

#include <algorithm>
#include <set>

namespace {

using ConnectorTool = ConnectorFixture;

// Ties a tool to the object type it places. The family is the text expected in __Family right
// after a click, which is the default in that type's parameter table.
struct ToolCase {
    const char* tool;
    const char* universalName;
    const char* stringTable;
    const char* icon;
    const char* family;
};

const ToolCase kTools[] = {
    {"qf_DuctConnector Tool", "QV_DuctConnector", "DuctConnector",
     "Zeruzid/Images/Tools/Tool_DuctConnector.png", "4"},
    {"qf_PipeConnector Tool", "QV_PipeConnector", "PipeConnector",
     "Zeruzid/Images/Tools/Tool_PipeConnector.png", "12"},
    {"qf_ElectricalConnector Tool", "QV_ElectricalConnector", "ElectricalConnector",
     "Zeruzid/Images/Tools/Tool_ElectricalConnector.png", "9"},
    {"qf_CableCarrierConnector Tool", "QV_CableCarrierConnector", "CableCarrierConnector",
     "Zeruzid/Images/Tools/Tool_CableCarrierConnector.png", "9"},
};

TEST_F(ConnectorTool, AClickPlacesOneConnectorWithTheDefaults) {
    for (const ToolCase& c : kTools) {
        SCOPED_TRACE(c.tool);
        // The layer keeps the connectors of earlier rounds, so the new one is found by comparing
        // the layer before and after the click.
        const std::vector<MCObjectHandle> before = LayerObjects();
        // Taken before the tool is chosen, so an undo event opened by choosing, completing or
        // releasing the tool would also upset the count below.
        const size_t events = Doc().Journal().Events().size();
        ASSERT_TRUE(app.ChooseTool(c.tool));
        ASSERT_TRUE(app.ToolClick({1500, 700, 0}));
        EXPECT_TRUE(app.ToolComplete()); // a run without points places nothing more
        app.ReleaseTool();

        std::vector<MCObjectHandle> made;
        for (MCObjectHandle object : LayerObjects())
            if (std::ranges::find(before, object) == before.end())
                made.push_back(object);
        // Stops the test when nothing was placed; front() on an empty list would be undefined.
        ASSERT_EQ(made.size(), 1u);
        const MCObjectHandle connector = made.front();
        EXPECT_EQ(sdk.GetParametricName(connector), c.universalName);
        EXPECT_EQ(connector->container, Doc().ActiveLayer());
        EXPECT_EQ(connector->matrix.offset, (WorldPt3{1500, 700, 0}));
        // Placing must build the object exactly once; a second regeneration during the click would
        // fail here.
        EXPECT_EQ(connector->regenerations, 1);
        EXPECT_EQ(Param(connector, "__Family"), c.family);
        EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
        EXPECT_EQ(Param(connector, "Shape"), "0");
        EXPECT_EQ(Param(connector, "__Version"), "2023.04.01");
        // The host's own undo event made it.
        ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
        // The count check before this guarantees that the last event belongs to this click. Its
        // single record means the whole placement is undone as one change.
        const Standin::UndoEvent& event = Doc().Journal().Events().back();
        EXPECT_TRUE(event.name.BeginsWith("Create "));
        EXPECT_EQ(event.records.size(), 1u);
    }
}

// The Object-Info pane shows every row by its label and every choice by its text.
TEST_F(ConnectorTool, EveryLabelAndChoiceTextIsFound) {
    for (const ToolCase& c : kTools)
        ExpectEveryLabelAndChoiceText(c.universalName);
    // Asked once after the loop, so a text missing for any of the four types is reported together
    // with the others.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Covers the defaults that belong to one kind only. For the duct they mean a preset flow
// configuration, flow direction in and an undefined loss method; for the electrical connector one
// pole, a power factor of 1 and no load category, written as -1.
TEST_F(ConnectorTool, NewConnectorsStartFromTheirTables) {
    const MCObjectHandle duct = Place("QV_DuctConnector");
    EXPECT_EQ(Param(duct, "FlowConfiguration"), "1");
    EXPECT_EQ(Param(duct, "FlowDirection"), "0");
    EXPECT_EQ(Param(duct, "LossMethod"), "0");
    // Compared as a number, so the way the zero is written in the field does not matter.
    EXPECT_EQ(Real(duct, "Flow"), 0);
    const MCObjectHandle electrical = Place("QV_ElectricalConnector");
    EXPECT_EQ(Param(electrical, "NumPoles"), "1");
    EXPECT_EQ(Param(electrical, "PowerFactor"), "1");
    EXPECT_EQ(Param(electrical, "ApparentLoad_Balance"), "0");
    EXPECT_EQ(Param(electrical, "PowerFactorState"), "0");
    EXPECT_EQ(Param(electrical, "__LoadCategory"), "-1");
}

TEST_F(ConnectorTool, ToolsDescribeThemselves) {
    for (const ToolCase& c : kTools) {
        SCOPED_TRACE(c.tool);
        IExtensionTool* tool = app.FindExtensionTool(c.tool);
        ASSERT_NE(tool, nullptr);
        const ToolDefinition definition = tool->GetToolDefinition();
        EXPECT_EQ(definition.toolType, 1);
        EXPECT_EQ(definition.parametricName, c.universalName);
        // The flags that must be on are joined with "and", those that must be off with "or", so a
        // failure names the group and not the single flag.
        EXPECT_TRUE(definition.pickAndUpdate && definition.use2DCursor && definition.constrainCursor &&
                    definition.showScreenHints && definition.isPlanarContext);
        EXPECT_FALSE(definition.needsScreenPlane || definition.need3DProjection ||
                     definition.needPerspective);
        EXPECT_EQ(definition.barDisplay, 1);
        EXPECT_EQ(definition.minimumCompatibleVersion, 22);
        EXPECT_EQ(definition.versionCreated, 22);
        EXPECT_EQ(definition.versionModified, 28);
        EXPECT_EQ(definition.versionRetired, 0);
        EXPECT_EQ(definition.iconImage, c.icon);
        EXPECT_EQ(definition.cursorImage, "Vazavazerev/Cursors/SmallCrosshair.png");
        EXPECT_FALSE(definition.title.IsEmpty());
        EXPECT_EQ(tool->GetUniversalName(), c.tool);
        // One point is all the tool asks for, which matches the single click in the placement
        // test.
        EXPECT_EQ(tool->GetToolEventSink()->GetStatus(), kToolStatus_OnePoint);
    }
}

TEST_F(ConnectorTool, EachTypeNamesItsOwnTool) {
    for (const ToolCase& c : kTools) {
        SCOPED_TRACE(c.tool);
        EXPECT_EQ(app.ParametricTypes().ToolName(c.universalName), c.tool);
    }
}

TEST_F(ConnectorTool, TheTagLabelProviderIsMadeOnceAndNoOtherIs) {
    for (const ToolCase& c : kTools) {
        SCOPED_TRACE(c.universalName);
        IExtensionParametric* extension = app.ParametricTypes().Find(c.universalName);
        ASSERT_NE(extension, nullptr);
        // Asking twice shows that the provider is kept: the second request must return the same
        // object, not a new one.
        IVWUnknown* first = extension->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
        IVWUnknown* second = extension->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, second);
        // Each successful request hands out a reference of its own, so two releases are due
        // although both pointers are equal.
        first->Release();
        second->Release();
        EXPECT_EQ(extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar), nullptr);
    }
}

// The extended properties as the types' documentation lists them: booleans set and cleared and one-byte
// values, declared by ascending number except that 81 follows 55 and the duct type's 57 comes last, program
// variable 590 left as the host had it.
std::vector<Standin::ExtendedPropertyRecord> ExpectedProperties(int32_t typeID, MEP::eConnectorType kind,
                                                                int16_t programVariable590) {
    // Properties expected to be 1. Number 9 is missing from both sets because it depends on the
    // kind: it is added to this one for pipes and to the cleared ones for the other types.
    std::set<int16_t> set{7, 17, 25, 40, 44, 53, 54, 55};
    std::set<int16_t> cleared{2,  4,  5,  6,  8,  14, 15, 18, 19, 20, 21, 22, 23, 26,
                              27, 28, 29, 30, 31, 35, 36, 38, 39, 41, 42, 45, 47};
    (kind == MEP::kConnectorPipe ? set : cleared).insert(9);
    // Property number to value. These numbers must not appear in the two sets above, or the
    // property would be listed twice.
    const std::map<int16_t, int32_t> bytes{{3, 0}, {10, 3}, {11, 8}, {24, 3}, {32, 0}, {46, 1}, {81, 2}};
    std::vector<int16_t> order(set.begin(), set.end());
    order.insert(order.end(), cleared.begin(), cleared.end());
    for (const auto& [id, value] : bytes)
        order.push_back(id);
    // Gives 81 the sort key 55.5, which puts it directly after 55 while the rest keep their
    // numeric order. For three of the types the list therefore ends 54, 55, 81; the duct type adds
    // 57 behind that.
    std::ranges::sort(order,
                      [](int16_t a, int16_t b) { return (a == 81 ? 55.5 : a) < (b == 81 ? 55.5 : b); });
    if (kind == MEP::kConnectorDuct)
        order.push_back(57);
    std::vector<Standin::ExtendedPropertyRecord> expected;
    for (int16_t id : order) {
        const bool oneByte = bytes.count(id) > 0;
        // Number 57 is in none of the collections, so it is named here to get 1. Examples: 10 is a
        // one-byte property with value 3, 7 gives 1 and 2 gives 0.
        const int32_t value = oneByte ? bytes.at(id) : (set.count(id) || id == 57 ? 1 : 0);
        expected.push_back({typeID, id, oneByte, value, programVariable590});
    }
    return expected;
}

TEST_F(ConnectorTool, TypesDeclareTheirExtendedPropertiesAndLeaveVariable590Alone) {
    constexpr int16_t kHostsValue = 7;
    // Must be set before the types are brought in below, because each expected record carries the
    // variable's value at the time of its declaration; a type that changed it would show up as
    // something other than 7.
    ASSERT_TRUE(sdk.SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                                       TVariableBlock(kHostsValue)));
    const std::pair<const char*, MEP::eConnectorType> kinds[] = {
        {"QV_DuctConnector", MEP::kConnectorDuct},
        {"QV_PipeConnector", MEP::kConnectorPipe},
        {"QV_ElectricalConnector", MEP::kConnectorElectrical},
        {"QV_CableCarrierConnector", MEP::kConnectorCableCarrier}};
    for (const auto& [universalName, kind] : kinds) {
        SCOPED_TRACE(universalName);
        // Makes sure the type exists before its number is asked for and its declared records are
        // read by that number.
        ASSERT_TRUE(app.ParametricTypes().EnsureType(universalName));
        const int32_t typeID = app.ParametricTypes().TypeID(universalName);
        const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
        // Compares complete lists, so order, number of entries and the one-byte mark count as much
        // as the values.
        EXPECT_EQ(declared, ExpectedProperties(typeID, kind, kHostsValue));
    }
}

// Hands a duct segment to the pipe connector's sink. The call must still report success with 0,
// and the segment must keep the members it had.
TEST_F(ConnectorTool, ARegenerationOfAnotherKindsObjectDoesNothing) {
    const MCObjectHandle segment = Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}});
    IExtensionParametric* extension = app.ParametricTypes().Find("QV_PipeConnector");
    IParametricEventSink* sink = extension->GetEventSink();
    sink->SetParametricHandle(segment);
    // Counted after the handle is set, so the comparison covers the recalculation alone.
    const size_t members = Members(segment).size();
    EXPECT_EQ(sink->Recalculate(), 0);
    EXPECT_EQ(Members(segment).size(), members);
    // Detaches the segment before the sink is given back, so the sink does not go on pointing at
    // an object of another type.
    sink->SetParametricHandle(nullptr);
    sink->Release();
}

} // namespace
