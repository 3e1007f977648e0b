// The flexible-segment tools: their definitions, the host's default 3D-polygon tool behind them, the
// preferences of the component type, and the completion that makes a flexible segment from the clicks.

#include "ComponentFixture.h"
#include "components/FlexibleSegmentTools.h"
#include "host/TXResStr.h"
#include "host/VWRecordFormatObj.h"
#include "standin/dialogs/DefaultParameterDialog.h"
#include "standin/dialogs/DialogUser.h"

#include <algorithm>
#include <functional>

namespace {

using VWFC::PluginSupport::VWMEPFlexibleTool_EventSink;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWRecordFormatObj;

struct FlexibleToolRow {
    VWIID iid;
    const char* universalName;
    const char* parametricName;
    // The string table in which the tool's title is looked up under "tool_title".
    const char* table;
    const char* icon;
    // Expected both as the version that created the tool and as the oldest compatible one; the
    // version of the last change is the same for both tools.
    int16_t version;
    MEP::eDiscipline discipline;
};

// The definition test and the completion test run over all rows, so a tool added here is covered
// by both.
const FlexibleToolRow kFlexibleTools[] = {
    {Zeruzid::IID_DuctFlexSegment_DefTool, "qf_Duct Flexible Segment Tool", "Duct Flexible Segment",
     "DuctFlexSegment", "Zeruzid/Images/Tools/Tool_FlexibleDuct.png", 21, MEP::kDucting},
    {Zeruzid::IID_PipeFlexibleSegment_DefTool, "qf_Pipe Flexible Segment Tool", "Pipe Flexible Segment",
     "PipeFlexibleSegment", "Zeruzid/Images/Tools/FlexibleDuct.png", 20, MEP::kPiping},
};

class FlexibleSegmentToolTest : public ComponentFixture {
protected:
    void SetDefault(const TXString& type, const char* name, const char* text) {
        // Defines the type first, because the defaults are fields of its record format, which has
        // to exist before one can be written. A failure here leaves only this helper, not the
        // calling test. Callers wrap it in an event, as it changes the document.
        ASSERT_TRUE(sdk.DefineCustomObject(type, 2));
        EXPECT_TRUE(VWRecordFormatObj(type).SetParamString(name, text)) << name;
    }
    VWMEPFlexibleTool_EventSink& Sink() {
        // Call this only between choosing a flexible tool and releasing it, since the sink is that
        // of the tool in use.
        auto* sink = dynamic_cast<VWMEPFlexibleTool_EventSink*>(app.Tools().Sink());
        EXPECT_NE(sink, nullptr);
        return *sink;
    }
    bool Logged(const std::string& call) {
        const auto& log = app.CallLog();
        return std::find(log.begin(), log.end(), call) != log.end();
    }
    std::string LastUndoEvent() {
        const auto& events = Doc().Journal().Events();
        // Without any event the result is an empty string, so a comparison with an event name
        // fails plainly instead of reading the back of an empty list.
        return events.empty() ? std::string() : events.back().name.GetStdString();
    }
    // The NURBS curves lying loose in the active layer.
    size_t LooseCurves() {
        // Looks at the layer's direct members only, so a curve that has become the path of a
        // component is not counted.
        size_t count = 0;
        for (const HostObject* member : Standin::Document::Members(sdk.GetActiveLayer()))
            count += member->kind == ObjectKinds::NurbsCurve;
        return count;
    }
    // Completes the run the way the host does, but leaves clearing the points to the sink.
    void Complete() { app.Tools().Sink()->HandleComplete(); }
};

TEST_F(FlexibleSegmentToolTest, ToolDefinitionsFollowTheirRows) {
    for (const FlexibleToolRow& row : kFlexibleTools) {
        SCOPED_TRACE(row.universalName);
        IVWUnknown* instance = nullptr;
        // Asks the module for the tool as the host would. Each instance has to be given back with
        // the release call at the end of the pass, and the sink may be used only until then.
        Call(kModuleAction_GetInterface, row.iid, instance);
        auto* tool = dynamic_cast<IExtensionTool*>(instance);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetUniversalName(), row.universalName);
        EXPECT_EQ(tool->GetVersion(), 1);
        const ToolDefinition definition = tool->GetToolDefinition();
        EXPECT_EQ(definition.toolType, 0);
        EXPECT_EQ(definition.parametricName, row.parametricName);
        EXPECT_TRUE(definition.pickAndUpdate && definition.use2DCursor && definition.constrainCursor);
        EXPECT_EQ(definition.barDisplay, 1);
        EXPECT_EQ(definition.overrideHelpID, "Contextual help");
        EXPECT_TRUE(definition.cursorImage.IsEmpty());
        EXPECT_EQ(definition.iconImage, row.icon);
        EXPECT_EQ(definition.title, TXResStr(row.table, "tool_title"));
        // The comparison above would also hold if the title and the looked-up string were both
        // empty.
        EXPECT_FALSE(definition.title.IsEmpty());
        EXPECT_EQ(definition.minimumCompatibleVersion, row.version);
        EXPECT_EQ(definition.versionCreated, row.version);
        EXPECT_EQ(definition.versionModified, 28);
        auto* sink = dynamic_cast<VWMEPFlexibleTool_EventSink*>(tool->GetToolEventSink());
        ASSERT_NE(sink, nullptr);
        EXPECT_EQ(sink->GetDiscipline(), row.discipline);
        EXPECT_EQ(sink->GetParametricName(), row.parametricName);
        Call(kModuleAction_ReleaseInterface, row.iid, instance);
    }
}

TEST_F(FlexibleSegmentToolTest, ChoosingStartsTheDefault3DPolygonToolWithItsModeBar) {
    ASSERT_TRUE(app.ChooseTool("qf_Duct Flexible Segment Tool"));
    ASSERT_FALSE(app.Tools().DefaultToolStarts().empty());
    EXPECT_EQ(app.Tools().DefaultToolStarts().back().kind, 4);
    EXPECT_EQ(app.Tools().DefaultToolStarts().back().parametricName, "Duct Flexible Segment");
    EXPECT_EQ(Sink().GetSettings().universalName, "QV_DuctComponent");
    EXPECT_EQ(Sink().GetCursorSpecifier(), "Vazavazerev/Cursors/SmallCrosshair.png");
    const std::vector<Standin::ModeGroup>& bar = app.Tools().ModeBar();
    // Mode events count the groups from 1, so bar[2], the button, is the group 3 that the
    // preferences test presses.
    ASSERT_EQ(bar.size(), 3u) << "the default tool's groups only";
    EXPECT_EQ(bar[2].kind, Standin::ModeGroupKind::Button);
    EXPECT_TRUE(app.ReleaseTool());
}

// A segment needs a length: one click, or clicks that all fall on one point, make none.
TEST_F(FlexibleSegmentToolTest, ClicksWithoutLengthMakeNothingAndAreCleared) {
    // In the last case the points lie 0.05 and about 0.07 apart, which is not zero but still too
    // short for a segment. Testing only for equal points would let it through.
    const struct {
        const char* what;
        std::vector<WorldPt3> clicks;
    } kCases[] = {
        {"one click", {{0, 0, 0}}},
        {"two equal clicks", {{500, 500, 0}, {500, 500, 0}}},
        {"three clicks within 0.1 mm", {{500, 500, 0}, {500.05, 500, 0}, {500, 500, 0.05}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ChooseTool("qf_Duct Flexible Segment Tool"));
        for (const WorldPt3& click : c.clicks)
            ASSERT_TRUE(app.ToolClick(click));
        Complete();
        EXPECT_TRUE(app.Tools().Points().empty());
        EXPECT_TRUE(VWMEPComponentObj::GetAll(MEP::kDucting).empty());
        // A curve made from the clicks before the run was rejected would be left lying in the
        // layer and show up here.
        EXPECT_EQ(LooseCurves(), 0u);
        // Released in every pass, so the next case starts with a freshly chosen tool.
        EXPECT_TRUE(app.ReleaseTool());
    }
}

// Each completion reads the defaults current at that moment.
TEST_F(FlexibleSegmentToolTest, ACompletedRunIsAFlexibleSegmentOfTheCurrentDefaultsOnACubicCurve) {
    for (const FlexibleToolRow& row : kFlexibleTools) {
        SCOPED_TRACE(row.universalName);
        const TXString type = VWMEPComponentObj::GetComponentName(row.discipline);
        ASSERT_TRUE(app.ChooseTool(row.universalName));
        // Changed after the tool was chosen on purpose: a tool that kept the defaults from the
        // moment of choosing would miss the 2 that is expected below.
        InEvent([&] { SetDefault(type, "Display", "2"); });
        for (const WorldPt3& point : {WorldPt3{0, 0, 0}, {1000, 0, 0}, {2000, 500, 0}, {3000, 500, 0}})
            ASSERT_TRUE(app.ToolClick(point));
        Complete();
        EXPECT_TRUE(app.Tools().Points().empty());
        EXPECT_EQ(LastUndoEvent(), "Create MEP Component");
        const std::vector<MCObjectHandle> made = VWMEPComponentObj::GetAll(row.discipline);
        // One per pass is right although the first pass leaves its duct in the document, because
        // the rows differ in discipline and only that discipline's components are listed.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(Param(made[0], "ComponentType"), "3");
        EXPECT_EQ(Param(made[0], "Display"), "2");
        const MCObjectHandle path = sdk.GetCustomObjectPath(made[0]);
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(path->kind, ObjectKinds::NurbsCurve);
        ASSERT_EQ(path->nurbs.size(), 1u);
        EXPECT_EQ(path->nurbs[0].degree, 3);
        // The four clicks themselves are the control points, the fewest a cubic curve can have.
        EXPECT_EQ(path->nurbs[0].points.size(), 4u);
        // The curve has to move into the component as its path; a copy would leave the original
        // loose in the layer.
        EXPECT_EQ(LooseCurves(), 0u);
        EXPECT_TRUE(app.ReleaseTool());
    }
}

// The preferences button of the default tool's mode bar and a double click show the type's default
// parameters inside one undo event; what the user chose there becomes the tool's settings.
TEST_F(FlexibleSegmentToolTest, PreferencesAndDoubleClickDefineTheTypeWithItsDialog) {
    // Both ways of opening the dialog must have the same effect, so they share one body and differ
    // only in this call.
    const struct {
        const char* what;
        std::function<bool(Standin::Application&)> open;
    } kOpeners[] = {
        {"preferences button", [](Standin::Application& a) { return a.ToolModeEvent(3, 0); }},
        {"double click", [](Standin::Application& a) { return a.ToolDoubleClick(); }},
    };
    const TXString duct = "QV_DuctComponent";
    for (const auto& opener : kOpeners) {
        SCOPED_TRACE(opener.what);
        // Puts the width back to 200 in each pass. The first pass leaves 250 as the default, and
        // the second would then find 250 even if its dialog changed nothing.
        InEvent([&] {
            SetDefault(duct, "Material", "Galvanised spiral duct");
            SetDefault(duct, "Width", "200");
        });
        ASSERT_TRUE(app.ChooseTool("qf_Duct Flexible Segment Tool"));
        // The dialog numbers its controls by parameter, so the control is found from the field's
        // index in the record format rather than by a fixed number.
        const TControlID widthControl = Standin::DefaultParameterDialog::kFirstParameterControl +
                                        VWRecordFormatObj(duct).GetParamIndex("Width");
        // The answer has to be lined up before the dialog opens, because the opening call below
        // returns only when the dialog has been closed.
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            user.SetValue(widthControl, "250");
            user.OK();
        });
        const size_t shown = app.Dialogs().Shown().size();
        ASSERT_TRUE(opener.open(app));
        // Compared with the count taken just before, since the list still holds the dialog of the
        // earlier pass.
        EXPECT_EQ(app.Dialogs().Shown().size(), shown + 1);
        EXPECT_EQ(LastUndoEvent(), "MEP Component Properties");
        // The tool's settings must follow at once, without choosing the tool again.
        EXPECT_EQ(Sink().GetSettings().width, "250");
        EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
        EXPECT_TRUE(app.ReleaseTool());
    }
}

TEST_F(FlexibleSegmentToolTest, OtherModeGroupsShowNoDialog) {
    ASSERT_TRUE(app.ChooseTool("qf_Duct Flexible Segment Tool"));
    const size_t shown = app.Dialogs().Shown().size();
    // Groups 1 and 2 belong to the default polygon tool. The events must still be accepted, but
    // only group 3 may open the preferences.
    ASSERT_TRUE(app.ToolModeEvent(1, 1));
    ASSERT_TRUE(app.ToolModeEvent(2, 1));
    EXPECT_EQ(app.Dialogs().Shown().size(), shown);
    EXPECT_TRUE(app.ReleaseTool());
}

} // namespace
