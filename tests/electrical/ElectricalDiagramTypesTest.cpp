// The circuit diagram and panel diagram types as the host defines them: their definitions, texts and tools,
// the tool's name their sink gives, no providers, and one click of each tool.

#include "electrical/CircuitDiagram.h"
#include "electrical/PanelDiagram.h"
#include "equipment/EquipmentTypesFixture.h"
#include "frame/ParameterRowsPane.h"
#include "host/ProviderShapePane.h"
#include "support/ParametricExtension.h"
#include "support/ToolDefinitionExpectations.h"

namespace {

// The expected facts of one diagram type. Unlike the device rows it has no kind and no parameter
// list, so the tests below don't pin the parameters themselves.
struct DiagramRow {
    const char* universalName;
    const char* tool;
    const char* localizedName;
    const char* icon;
};

constexpr DiagramRow kDiagrams[] = {
    {"QV_PanelDiagram", "qf_PanelDiagram Tool", "Panel diagram",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_PanelDiagram.png"},
    {"QV_CircuitDiagram", "qf_CircuitDiagram Tool", "Circuit diagram",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_CircuitDiagram.png"},
};

using ElectricalDiagramTypes = EquipmentTypesFixture;

TEST_F(ElectricalDiagramTypes, DefinitionsAndToolsDescribeTheirDiagram) {
    for (const DiagramRow& row : kDiagrams) {
        SCOPED_TRACE(row.universalName);
        IExtensionParametric* extension = Extension(row.universalName);
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->GetUniversalName(), row.universalName);
        EXPECT_EQ(extension->GetVersion(), 1);
        const ParametricObjectSettings settings = extension->GetObjectSettings();
        EXPECT_EQ(settings.localizedName, row.localizedName);
        EXPECT_EQ(settings.behaviour.objectType, 0);
        EXPECT_TRUE(settings.behaviour.resetOnMove);
        // Moving resets a diagram but turning does not, unlike the device types, which reset on
        // both.
        EXPECT_FALSE(settings.behaviour.resetOnRotate);
        // The four wall settings are joined with "or", so a single one that is set fails the
        // check, without saying which one it was.
        EXPECT_FALSE(settings.behaviour.wallInsertOnEdge || settings.behaviour.wallBreak ||
                     settings.behaviour.wallHideCaps || settings.behaviour.wallInsertAnywhere);
        // The cast gives null both for a missing pane and for a pane of another class, so one
        // check covers the two cases.
        EXPECT_NE(dynamic_cast<VWFC::PluginSupport::ParameterRowsPane*>(
                      ProviderOf(app, row.universalName, VazavaZerev::Extension::IID_ProviderShapePane)),
                  nullptr);
        ExpectEveryLabelAndChoiceText(row.universalName);

        IParametricEventSink* sink = extension->GetEventSink();
        ASSERT_NE(sink, nullptr);
        // The sink must name the same tool that is looked up in the registry below; a different
        // spelling would leave the object pointing to a tool that isn't there.
        EXPECT_EQ(sink->OnGetToolName(), row.tool);
        // Gives back the reference taken by GetEventSink, once the sink is no longer used.
        sink->Release();

        IExtensionTool* tool = app.FindExtensionTool(row.tool);
        ASSERT_NE(tool, nullptr);
        ExpectToolDefinition(tool->GetToolDefinition(), {row.universalName, row.icon});
        EXPECT_EQ(tool->GetUniversalName(), row.tool);
        EXPECT_EQ(tool->GetVersion(), 1);
        EXPECT_EQ(tool->GetToolEventSink()->GetStatus(), kToolStatus_OnePoint);
    }
    // Runs after both diagrams, so it covers the texts asked for by either of them.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(ElectricalDiagramTypes, AClickWithEachToolPlacesOneDiagram) {
    for (const DiagramRow& row : kDiagrams) {
        SCOPED_TRACE(row.tool);
        const std::vector<MCObjectHandle> made = PlaceWithTool(row.tool, {1500, 700, 0});
        // Fatal because the next lines take the first element, which an empty list doesn't have.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(sdk.GetParametricName(made.front()), row.universalName);
        EXPECT_EQ(made.front()->matrix.offset, (WorldPt3{1500, 700, 0}));
    }
}

} // namespace
