// Tool sessions as the host runs them: a small tool of the test's own is chosen by name, clicked, moved
// over, changed in its mode bar, completed and released; what it asks of the host (points, mode bar, hot
// spots, constraint, feedback, interactive objects, value questions) is read back from the session.

#include "frame/CRealDialog.h"
#include "frame/ExtensionRegistration.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWExtensionTool.h"
#include "host/VWToolDefault_EventSink.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"
#include "support/TestToolDefinition.h"

#include <functional>
#include <string>

namespace {

using namespace VWFC::PluginSupport;
using ::testing::ElementsAre;

// TestTool hands this out through its static _GetIID, so the registration and the class cannot
// drift apart on which extension is meant.
const VWIID kTestToolIID = MakeVWIID("7D3A41C2-95E8-4F1B-A6C0-3B2E8D917F45");

// Declared ahead because the two types need one another: the hooks in ToolScript take a
// TestToolSink, and the sink's methods write to the script.
class TestToolSink;

// What the tool did, and what the test wants it to do in its events.
struct ToolScript {
    // Raised in TestTool's constructor; together with sinksMade it shows whether choosing the tool
    // a second time reuses the objects of the first time.
    int extensionsMade = 0;
    int sinksMade = 0;
    // One text per event, the event's name followed by its arguments. The tests compare these
    // texts word for word, so a change of wording or spacing in a sink method has to be made in
    // the expected lists as well.
    std::vector<std::string> events;
    // The hooks are optional and run after their event is logged. Tests fill them with lambdas
    // that capture locals by reference, so a hook must not run once the test body has ended.
    // DoSetDown calls none, which keeps a set-down at shutdown away from locals that are gone.
    std::function<void(TestToolSink&)> onSetUp;
    std::function<void(TestToolSink&)> onPointAdded;
    std::function<void(TestToolSink&)> onComplete;
    std::function<void(IToolDrawProvider&)> onDraw;
    // Answered by GetCursorSpecifier whenever the host asks, so a test can change the cursor in
    // the middle of a session; empty stands for the host's default cursor.
    TXString cursor;
    int modeBarRefreshes = 0;
};
// Global because the host constructs the tool and its sink through the registration, which leaves
// a test no argument to pass its script in. The fixture's SetUp replaces it for each test.
ToolScript gScript;

// %g drops trailing zeros, so {5, 6, 0} becomes "(5, 6, 0)". It writes at most 13 characters for
// an ordinary double such as -1.23457e-308, so three numbers and the punctuation need 45
// characters and fit the buffer with room left.
std::string Text(const WorldPt3& point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", point.x, point.y, point.z);
    return text;
}

// A tool on the host's default 3D-polygon tool with three mode groups: a radio group of three items, an
// offset field (enabled while the radio group is not on its middle item) and a button.
class TestToolSink : public VWToolDefault_EventSink {
public:
    // The 4 is the default tool kind that Init later reads back with GetDefaultToolKind and hands
    // to the host; the first test finds it again in the session's list of default tool starts.
    explicit TestToolSink(IVWUnknown* parent) : VWToolDefault_EventSink(parent, 4) {}

    void Init(const TXString& name) override {
        // The base class goes first so that it has the name, which GetToolName later returns,
        // before the default tool is started.
        VWToolDefault_EventSink::Init(name);
        gScript.events.push_back("Init " + name.GetStdString());
        gSDK->InitDefaultTool(GetDefaultToolKind(), -1, "QV_TestRun", false);
    }
    bool DoSetUp(bool restore, bool withModeBar) override {
        gScript.events.push_back(std::string("DoSetUp ") + (restore ? "restore" : "new") +
                                 (withModeBar ? " with mode bar" : ""));
        // The first argument is the item chosen at the start, counted from 0, so the group begins
        // on Center.png. The groups themselves count from 1 in the order they are added: the radio
        // group is 1, the offset field 2 and the button 3.
        AddRadioModeGroup(1, {"Left.png", "Center.png", "Right.png"});
        AddEditTextModeGroup("Offset", "0");
        AddButtonModeGroup("Options.png");
        // Matches the rule in DoModeEvent: the radio group starts on its middle item, so the
        // offset field starts disabled. The group has to exist first, so this stays below the call
        // that adds it.
        EnableModeGroup(2, false);
        // Three texts for the items of the radio group and one for the offset field; the button
        // gets none.
        SetButtonsHelpText({"left", "centre", "right", "offset"});
        // Runs after the three fixed groups are in place, so a group the hook adds becomes number
        // 4. The pull-down tests depend on that number.
        if (gScript.onSetUp)
            gScript.onSetUp(*this);
        return VWToolDefault_EventSink::DoSetUp(restore, withModeBar);
    }
    void DoSetDown(bool) override { gScript.events.push_back("DoSetDown"); }
    void PointAdded() override {
        // The count already includes the new point: the first click logs "PointAdded 1".
        gScript.events.push_back("PointAdded " + std::to_string(GetToolPointsCount()));
        if (gScript.onPointAdded)
            gScript.onPointAdded(*this);
    }
    void PointRemoved(bool keepLast) override {
        // The count is the one left after the removal. Taking one of four points back logs
        // "PointRemoved 3".
        gScript.events.push_back(std::string("PointRemoved ") + (keepLast ? "keep last " : "") +
                                 std::to_string(GetToolPointsCount()));
    }
    void MouseMove() override {
        gScript.events.push_back("MouseMove " + Text(GetToolPtCurrent3D().AsWorldPt3()));
    }
    void Draw(IToolDrawProvider& provider) override {
        gScript.events.push_back("Draw");
        if (gScript.onDraw)
            gScript.onDraw(provider);
    }
    void HandleComplete() override {
        // The clicked points are still there during this event, so the hook can read them; the
        // session drops them afterwards.
        gScript.events.push_back("HandleComplete " + std::to_string(GetToolPointsCount()));
        if (gScript.onComplete)
            gScript.onComplete(*this);
    }
    // The group arrives here counted from 0, while the host's own calls count from 1:
    // ToolModeEvent(1, 2) arrives as group 0, item 2. Items count from 0 on both sides.
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override {
        // The third value is the text of the offset field, which is group 2 in the host's
        // counting, whichever group was changed. With the offset at "0", moving the radio group
        // from its middle to its last item logs "DoModeEvent 0 2 0 was 1".
        gScript.events.push_back("DoModeEvent " + std::to_string(group) + " " + std::to_string(item) + " " +
                                 gSDK->GetModeGroupText(2).GetStdString() + " was " +
                                 std::to_string(previousItem));
        if (group == 0)
            EnableModeGroup(2, item != 1);
    }
    void DoDoubleClick() override { gScript.events.push_back("DoDoubleClick"); }
    TXString GetCursorSpecifier() override { return gScript.cursor; }
    bool OnRefreshModeBar() override {
        ++gScript.modeBarRefreshes;
        return true;
    }

    // The clicked points as the tool reads them, layer-relative or absolute.
    std::vector<WorldPt3> Points(bool absolute) const {
        // The result is one entry longer than the number of points: two clicks give three entries,
        // the last of them the zero end marker. Callers that look at the size have to allow for
        // it.
        std::vector<WorldPt3> points;
        for (size_t i = 0; i <= GetToolPointsCount(); ++i) // one past the last reads (0, 0, 0)
            points.push_back(GetToolPt3D(i, absolute).AsWorldPt3());
        return points;
    }
    SnapGeometryID AddSnap(const WorldPt3& point) { return SnapGeometryAdd(point); }
    // Meant to be called from the PointAdded hook to refuse the click just made. Dropping a point
    // this way sends the tool no PointRemoved, unlike a point the user takes back.
    void PopLast() { PopLastToolPt(); }
};

class TestTool : public VWExtensionTool {
public:
    // Definition is static because it runs before the base class is constructed, when no member of
    // this object may be used yet.
    explicit TestTool(CallBackBlock* block) : VWExtensionTool(block, Definition()) {
        ++gScript.extensionsMade;
    }
    static const VWIID& _GetIID() { return kTestToolIID; }
    // ChooseTool finds the tool by this exact text, upper and lower case included, and Init
    // receives it as the tool's name.
    TXString GetUniversalName() override { return "qf_Test Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        ++gScript.sinksMade;
        // The new sink goes to the caller, and this class keeps no pointer to it.
        return new TestToolSink(parent);
    }

private:
    static SToolDef Definition() {
        // Starts from the shared test definition and replaces three fields; the title and help
        // texts stay those of the shared one, which the test on the tool's description reads back.
        SToolDef definition = TestToolDefinition();
        definition.parametricName = "QV_TestRun";
        definition.cursorImage = "Vazavazerev/Cursors/SmallCrosshair.png";
        definition.minimumCompatibleVersion = 22;
        return definition;
    }
};

class ToolSessionTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Clears the events, counters and hooks of the previous test. It comes before the
        // registration so that an extension constructed from here on is counted from zero.
        gScript = {};
        // The module is part of the test program: its main, version and deinit functions are
        // passed in directly, and the main function is the template's instance for TestTool.
        app.Register(app.LoadLinked("ToolTests", &SingleExtensionModuleMain<TestTool, GROUPID_ExtensionTool>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }

    void Choose() {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(app.ChooseTool("qf_Test Tool"));
        // Init and DoSetUp have been logged by now and are dropped, so a test sees what happens
        // after the choice. Counters and hooks stay. A hook for set-up, or a cursor to be asked
        // for at set-up, therefore has to be assigned before Choose is called.
        gScript.events.clear();
    }
    // The cast is unchecked and the pointer is dereferenced, so call this only while the test tool
    // is the chosen one.
    TestToolSink& Sink() { return static_cast<TestToolSink&>(*app.Tools().Sink()); }
    void SetElevation(double elevation) { sdk.SetLayerElevation(sdk.GetActiveLayer(), elevation, 0); }

    // Both references are bound when the fixture is constructed, ahead of SetUp. That works
    // because app belongs to the base class and is constructed first.
    Standin::HostSDK& sdk = app.SDK();
    Standin::ToolSession& session = app.Tools();
};

// Calls ChooseTool directly, since Choose would drop the Init and DoSetUp entries that open the
// expected list. A mouse move and a click are each followed by a Draw; a mode event, a double
// click and a completion are not.
TEST_F(ToolSessionTest, ChoosingInitialisesThenSetsUpAndTheUsersActionsArriveInOrder) {
    ASSERT_TRUE(app.ChooseTool("qf_Test Tool"));
    EXPECT_TRUE(app.ToolMoveCursor({5, 6, 0}));
    EXPECT_TRUE(app.ToolClick({0, 0, 0}));
    EXPECT_TRUE(app.ToolClick({100, 0, 0}));
    EXPECT_TRUE(app.ToolModeEvent(1, 2));
    EXPECT_TRUE(app.ToolDoubleClick());
    EXPECT_TRUE(app.ToolComplete());
    EXPECT_TRUE(session.Points().empty()) << "the next run starts without points";
    EXPECT_TRUE(app.ToolClick({1, 1, 0}));
    // Cancelling sends the tool no event, and it empties the points: the completion that follows
    // logs "HandleComplete 0" although a point had been clicked.
    EXPECT_TRUE(app.ToolCancel());
    EXPECT_TRUE(app.ToolComplete());
    EXPECT_TRUE(app.ReleaseTool());

    EXPECT_THAT(gScript.events,
                ElementsAre("Init qf_Test Tool", "DoSetUp new with mode bar", "MouseMove (5, 6, 0)", "Draw",
                            "PointAdded 1", "Draw", "PointAdded 2", "Draw", "DoModeEvent 0 2 0 was 1",
                            "DoDoubleClick", "HandleComplete 2", "PointAdded 1", "Draw", "HandleComplete 0",
                            "DoSetDown"));
    ASSERT_EQ(session.DefaultToolStarts().size(), 1u);
    EXPECT_EQ(session.DefaultToolStarts()[0].kind, 4);
    EXPECT_EQ(session.DefaultToolStarts()[0].message, -1);
    EXPECT_EQ(session.DefaultToolStarts()[0].parametricName, "QV_TestRun");
    EXPECT_TRUE(app.Doc().Journal().Events().empty()) << "the host opens no undo event around tool events";
}

TEST_F(ToolSessionTest, WithoutAChosenToolNothingIsSentAndRequestsAnswerNothing) {
    // Both failed choices leave no tool active, which is the state the remaining calls of this
    // test need.
    EXPECT_FALSE(app.ChooseTool("qf_No Such Tool"));
    EXPECT_FALSE(app.ChooseTool("qf_test tool")) << "universal names are compared exactly";
    EXPECT_FALSE(app.ToolClick({0, 0, 0}));
    EXPECT_FALSE(app.ToolMoveCursor({0, 0, 0}));
    EXPECT_FALSE(app.ToolModeEvent(1, 0));
    EXPECT_FALSE(app.ToolSetModeText(2, "5"));
    EXPECT_FALSE(app.ToolDoubleClick());
    EXPECT_FALSE(app.ToolComplete());
    EXPECT_FALSE(app.ToolCancel());
    EXPECT_FALSE(app.ReleaseTool());
    EXPECT_TRUE(gScript.events.empty());

    // Requests made without a tool answer 0 or null, and the mode group added below is dropped
    // instead of waiting for the next tool.
    EXPECT_EQ(sdk.AddHotSpot(1, {}, "", ""), 0);
    EXPECT_EQ(sdk.SnapGeometryAdd({}), 0);
    EXPECT_EQ(sdk.GetToolInteractiveObjects(), nullptr);
    EXPECT_EQ(sdk.GetToolPointsCount(), 0u);
    sdk.AddRadioModeGroup(0, {"a.png"});
    EXPECT_TRUE(session.ModeBar().empty());
}

TEST_F(ToolSessionTest, TheHostKeepsTheExtensionWhichMakesItsSinkOnceAndDescribesTheToolFromItsStrings) {
    Choose();
    // The second choice sets the tool down and initialises it again, yet both counters stay at 1:
    // the extension and its sink outlive a single session.
    Choose();
    EXPECT_EQ(gScript.extensionsMade, 1);
    EXPECT_EQ(gScript.sinksMade, 1);
    const ToolDefinition definition = session.Tool()->GetToolDefinition();
    EXPECT_EQ(definition.title, TXResStr("DuctComponent", "tool_title"));
    // The literal pins the text. Comparing two lookups alone would also pass if both went wrong in
    // the same way.
    EXPECT_EQ(definition.title, "Duct");
    EXPECT_EQ(definition.help, TXResStr("DuctComponent", "tool_help"));
    EXPECT_EQ(definition.cursorImage, "Vazavazerev/Cursors/SmallCrosshair.png");
    EXPECT_EQ(definition.minimumCompatibleVersion, 22);
    EXPECT_EQ(Sink().GetToolName(), "qf_Test Tool");
    EXPECT_EQ(Sink().GetStatus(), kToolStatus_TwoPoint);
}

TEST_F(ToolSessionTest, ChoosingAgainSetsTheToolDownFirstAndStartsAFreshModeBar) {
    Choose();
    app.ToolClick({1, 2, 0});
    // Not through Choose, because the events of this second choice are what is checked. The old
    // session's DoSetDown has to come before the new Init.
    ASSERT_TRUE(app.ChooseTool("qf_Test Tool"));
    EXPECT_THAT(gScript.events, ElementsAre("PointAdded 1", "Draw", "DoSetDown", "Init qf_Test Tool",
                                            "DoSetUp new with mode bar"));
    // Set-up has added its three groups twice by now; a bar that was not emptied in between would
    // hold six.
    EXPECT_EQ(session.ModeBar().size(), 3u);
    EXPECT_TRUE(session.Points().empty());
}

TEST_F(ToolSessionTest, AToolStillChosenIsSetDownAtShutdown) {
    Choose();
    EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty());
    EXPECT_THAT(gScript.events, ElementsAre("DoSetDown"));
    // The session can still be asked after the shutdown and reports that no tool is active.
    EXPECT_FALSE(session.IsActive());
}

TEST_F(ToolSessionTest, TheModeBarKeepsGroupsItemsTextsEnabledFlagsAndHelpTexts) {
    Choose();
    // Kept as a reference on purpose: the checks further down read the same bar again after events
    // and see its new state.
    const auto& bar = session.ModeBar();
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0].kind, Standin::ModeGroupKind::Radio);
    EXPECT_THAT(bar[0].images, ElementsAre("Left.png", "Center.png", "Right.png"));
    EXPECT_EQ(bar[0].item, 1u);
    EXPECT_EQ(bar[1].kind, Standin::ModeGroupKind::EditText);
    EXPECT_EQ(bar[1].label, "Offset");
    EXPECT_FALSE(bar[1].enabled);
    EXPECT_EQ(bar[2].kind, Standin::ModeGroupKind::Button);
    EXPECT_THAT(session.HelpTexts(), ElementsAre("left", "centre", "right", "offset"));

    // In each of these six calls the host refuses the input itself, so the tool hears nothing and
    // the log stays empty. The calls cover a disabled group, an item past the end, the wrong kind
    // of group and both ends of the group numbers.
    EXPECT_FALSE(app.ToolSetModeText(2, "50")) << "a disabled group takes no text";
    EXPECT_FALSE(app.ToolModeEvent(1, 3)) << "the radio group has three items";
    EXPECT_FALSE(app.ToolModeEvent(2, 0)) << "an edit-text group is typed into";
    EXPECT_FALSE(app.ToolModeEvent(3, 1)) << "a button has one item";
    EXPECT_FALSE(app.ToolModeEvent(4, 0)) << "there is no group 4";
    EXPECT_FALSE(app.ToolModeEvent(0, 0)) << "groups count from 1";
    EXPECT_TRUE(gScript.events.empty());

    // Leaving the middle item makes DoModeEvent enable the offset field during the event, so the
    // text that was refused above is accepted right after.
    EXPECT_TRUE(app.ToolModeEvent(1, 0));
    EXPECT_EQ(bar[0].item, 0u);
    EXPECT_TRUE(bar[1].enabled);
    // Typing arrives as a mode event of the edit group with item 0. The session stores the text
    // before it sends the event, which is why the log entry already reads 50.
    EXPECT_TRUE(app.ToolSetModeText(2, "50"));
    EXPECT_EQ(bar[1].text, "50");
    EXPECT_TRUE(app.ToolModeEvent(3, 0));
    // Back on the middle item the field is disabled again but keeps its text: the last event still
    // shows 50.
    EXPECT_TRUE(app.ToolModeEvent(1, 1));
    EXPECT_FALSE(bar[1].enabled);
    EXPECT_THAT(gScript.events, ElementsAre("DoModeEvent 0 0 0 was 1", "DoModeEvent 1 0 50 was 0",
                                            "DoModeEvent 2 0 50 was 0", "DoModeEvent 0 1 50 was 0"));

    // A text set on a radio group is ignored and reads back as empty.
    sdk.SetModeGroupText(1, "not an edit group");
    EXPECT_EQ(sdk.GetModeGroupText(1), "");
    sdk.SetModeBarHelpText("Connector 1");
    EXPECT_EQ(session.HelpLine(), "Connector 1");
}

TEST_F(ToolSessionTest, PointsAreReadLayerRelativeOrAbsolute) {
    // Absolute heights add the layer's elevation: 30 becomes 1030 and 0 becomes 1000. The end
    // marker reads (0, 0, 0) both ways, with no elevation added.
    SetElevation(1000);
    std::vector<WorldPt3> relative, absolute;
    gScript.onComplete = [&](TestToolSink& sink) {
        relative = sink.Points(false);
        absolute = sink.Points(true);
    };
    Choose();
    app.ToolClick({10, 20, 30});
    app.ToolClick({40, 50, 0});
    app.ToolComplete();
    EXPECT_THAT(relative, ElementsAre(WorldPt3{10, 20, 30}, WorldPt3{40, 50, 0}, WorldPt3{}));
    EXPECT_THAT(absolute, ElementsAre(WorldPt3{10, 20, 1030}, WorldPt3{40, 50, 1000}, WorldPt3{}));
}

// In plan projection the cursor picks a hot spot by its plan position, whatever its height; in any
// other projection by its position in space.
TEST_F(ToolSessionTest, AHotSpotIsUnderTheCursorOrTheLastPointWithinATenthOfAMillimetre) {
    SetElevation(500);
    std::vector<HotSpotID> ids;
    gScript.onSetUp = [&](TestToolSink&) {
        // Hot spots are given in absolute heights while the cursor is layer-relative. With the
        // layer at 500, A lies at a relative height of 0, B at 100 and C at 3000.
        ids.push_back(sdk.AddHotSpot(1, {0, 0, 500}, "Hand.png", "Connector A"));
        ids.push_back(sdk.AddHotSpot(1, {1000, 0, 600}, "Hand.png", "Connector B"));
        ids.push_back(sdk.AddHotSpot(1, {1000, 0, 3500}, "Hand.png", "Connector C"));
    };
    // -1 tells a hook that did not run from one that found no hot spot, which gives 0.
    HotSpotID atFirstPoint = -1;
    gScript.onPointAdded = [&](TestToolSink&) { atFirstPoint = sdk.GetHotSpotUnderCursor(true); };
    Choose();
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));
    EXPECT_EQ(session.HotSpots()[1].tooltip, "Connector B");

    constexpr int16_t kPlan = 6;
    constexpr int16_t kFront = 7;
    struct Case {
        int16_t projection;
        WorldPt3 cursor;
        HotSpotID expected;
    };
    // In plan the distance is measured flat, so 0.05 hits and 0.11 misses. B and C share one plan
    // position, and there the nearer height decides: a cursor at 2500 is at 3000 absolute, 2400
    // from B and 500 from C, so C is found. In front projection the height counts like the other
    // axes, so a cursor at 0 misses B by 100.
    for (const Case& c :
         {Case{kPlan, {0.05, 0, 0}, 1}, Case{kPlan, {0, 0.11, 0}, 0}, Case{kPlan, {1000, 0.09, 100}, 2},
          Case{kPlan, {1000, 0, 0}, 2}, Case{kPlan, {1000, 0, 2500}, 3}, Case{kPlan, {0, 0, -900}, 1},
          Case{kFront, {0.05, 0, 0}, 1}, Case{kFront, {1000, 0, 0}, 0}, Case{kFront, {1000, 0, 3000}, 3},
          Case{kFront, {0, 0, 500}, 0}}) {
        sdk.SetLayerProjection(sdk.GetActiveLayer(), c.projection, false, false);
        app.ToolMoveCursor(c.cursor);
        EXPECT_EQ(sdk.GetHotSpotUnderCursor(false), c.expected)
            << "cursor at " << Text(c.cursor) << " in projection " << c.projection;
    }
    EXPECT_EQ(sdk.GetHotSpotUnderCursor(true), 0) << "no point clicked yet";
    // The last case left the layer in front projection, so the height has to match too: 100 on a
    // layer at 500 is 600, the height of B.
    app.ToolClick({1000, 0, 100});
    EXPECT_EQ(atFirstPoint, 2);
    sdk.RemoveHotSpot(2);
    EXPECT_EQ(sdk.GetHotSpotUnderCursor(true), 0);
    EXPECT_EQ(sdk.AddHotSpot(1, {}, "", ""), 4) << "identifiers are not reused";
}

TEST_F(ToolSessionTest, PointsAfterAConstraintFollowItsLineUntilTheRunEnds) {
    SetElevation(100);
    gScript.onPointAdded = [&](TestToolSink& sink) {
        // The line passes through the first point in absolute coordinates, here (0, 0, 100), and
        // runs along the diagonal of x and y.
        if (sink.Points(false).size() == 2) // the first point (and the end marker)
            sdk.SetToolConstraint(sink.Points(true)[0], {1, 1, 0});
    };
    Choose();
    app.ToolClick({0, 0, 0});
    // The cursor is moved to the nearest point of the line: (10, 0) projected on the direction (1,
    // 1) gives (5, 5).
    app.ToolMoveCursor({10, 0, 0});
    EXPECT_EQ(session.Cursor(), (WorldPt3{5, 5, 0}));
    // The clicked height of 7 is lost as well, since the line lies at 100 absolute, which is 0 on
    // this layer.
    app.ToolClick({10, 0, 7});
    EXPECT_THAT(session.Points(), ElementsAre(WorldPt3{0, 0, 0}, WorldPt3{5, 5, 0}));
    // Stops the test before the next line reads an empty optional.
    ASSERT_TRUE(session.Constraint());
    EXPECT_EQ(session.Constraint()->point, (WorldPt3{0, 0, 100}));

    app.ToolComplete();
    EXPECT_FALSE(session.Constraint());
    app.ToolClick({3, 0, 0});
    app.ToolClick({10, 0, 0}); // constrained again from its first point
    app.ToolCancel();
    app.ToolClick({3, 0, 0});
    // The constraint set by the new first point runs through (3, 0, 0). The click is 17 away in x,
    // half of which goes to each axis: (3 + 8.5, 8.5, 0).
    app.ToolClick({20, 0, 0});
    EXPECT_THAT(session.Points(), ElementsAre(WorldPt3{3, 0, 0}, WorldPt3{11.5, 8.5, 0}));
}

TEST_F(ToolSessionTest, TheObjectUnderTheCursorIsTheTopmostVisibleOneWhoseGeometryItLiesOn) {
    Choose();
    const auto line = [&](const WorldPt3& a, const WorldPt3& b) {
        MCObjectHandle polygon = sdk.Create3DPolygon();
        sdk.AddVertex(polygon, a);
        sdk.AddVertex(polygon, b);
        return polygon;
    };
    MCObjectHandle along = line({0, 0, 0}, {100, 0, 0});
    // Crosses the first line at (50, 0), higher up and made later. The cursor there is at height 0
    // and still finds this one, so the pick does not ask for a matching height.
    MCObjectHandle across = line({50, -50, 300}, {50, 50, 300});
    MCObjectHandle group = sdk.CreateGroup();
    MCObjectHandle grouped = line({0, 200, 0}, {100, 200, 0});
    sdk.AddObjectToContainer(grouped, group);
    MCObjectHandle other = sdk.CreateLayer("Hidden");
    MCObjectHandle hidden = line({0, 400, 0}, {100, 400, 0});
    sdk.AddObjectToContainer(hidden, other);
    sdk.SetLayerVisibility(other, -1);

    struct Case {
        WorldPt3 cursor;
        MCObjectHandle expected;
    };
    // The tolerance is the tenth of a millimetre used for hot spots, and it reaches past the ends
    // of a line: x = 100.05 still hits. An object inside a group is reported as the group, and one
    // on a hidden layer is not found.
    for (const Case& c :
         {Case{{20, 0.09, 0}, along}, Case{{20, 0.2, 0}, nullptr}, Case{{50, 0, 0}, across},
          Case{{100.05, 0, 0}, along}, Case{{30, 200, 0}, group}, Case{{30, 400, 0}, nullptr}}) {
        app.ToolMoveCursor(c.cursor);
        EXPECT_EQ(sdk.GetObjectUnderCursor(), c.expected) << "cursor at " << Text(c.cursor);
    }
    // An object set this way is returned without the tests for place and visibility, as the hidden
    // line shows.
    session.SetObjectUnderCursor(hidden);
    EXPECT_EQ(sdk.GetObjectUnderCursor(), hidden) << "the object a test puts under the cursor";
}

// Storeys stacked over one another, each a layer holding the same outline and a run of its own: the cursor
// finds each storey's run where it lies, and follows every change of the lines the stand-in keeps for the
// pick: a run moved, a vertex set, an outline opened, a run deleted.
TEST_F(ToolSessionTest, TheObjectUnderTheCursorAmongStackedStoreysFollowsEachChange) {
    Choose();
    const auto polygon = [&](MCObjectHandle layer, const std::vector<WorldPt3>& points) {
        MCObjectHandle object = sdk.Create3DPolygon();
        for (const WorldPt3& point : points)
            sdk.AddVertex(object, point);
        sdk.AddObjectToContainer(object, layer);
        return object;
    };
    std::vector<MCObjectHandle> outlines, runs;
    for (int storey = 0; storey < 4; ++storey) {
        MCObjectHandle layer = sdk.CreateLayer(TXString("Storey " + std::to_string(storey + 1)));
        sdk.SetLayerElevation(layer, storey * 3000.0, 3000);
        // The four outlines coincide in plan, so a cursor on their edge lies on all of them and
        // the topmost has to win. The runs lie at y = 100, 200, 300 and 400, where nothing else
        // competes.
        outlines.push_back(polygon(layer, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}));
        sdk.SetPolyClosed(outlines.back(), true);
        const double y = 100.0 * (storey + 1);
        runs.push_back(polygon(layer, {{100, y, 0}, {900, y, 0}}));
    }
    const auto under = [&](const WorldPt3& cursor) {
        // The pick depends on where the cursor is, so the move has to come before the question.
        app.ToolMoveCursor(cursor);
        return sdk.GetObjectUnderCursor();
    };
    for (size_t storey = 0; storey < runs.size(); ++storey)
        EXPECT_EQ(under({500, 100.0 * double(storey + 1), 0}), runs[storey]) << "storey " << storey + 1;
    // The side at x = 0 exists only as the closing edge from the last vertex back to the first.
    // That makes it the place to see an outline being opened further down.
    EXPECT_EQ(under({0, 500, 0}), outlines.back()) << "the outline of the top storey";

    sdk.MoveObject(runs[0], {0, 50, 0});
    EXPECT_EQ(under({500, 100, 0}), nullptr) << "where the moved run was";
    EXPECT_EQ(under({500, 150, 0}), runs[0]) << "where it went";
    // Vertices count from 0, so this moves the right end of the second run, which now slants from
    // (100, 200) to (900, 600).
    sdk.SetVertex(runs[1], 1, {900, 600, 0});
    EXPECT_EQ(under({900, 600, 0}), runs[1]) << "the run's new end";
    EXPECT_EQ(under({900, 200, 0}), nullptr) << "its old end";
    sdk.SetPolyClosed(outlines.back(), false);
    // With its closing edge gone the top outline no longer passes here, and the one on the storey
    // below is found.
    EXPECT_EQ(under({0, 500, 0}), outlines[2]) << "the top outline opened on that side";
    // Asked at x = 200 and not at 500, because the slanted second run now passes through (500,
    // 400) and would be found there after the deletion.
    EXPECT_EQ(under({200, 400, 0}), runs[3]);
    sdk.DeleteObject(runs[3]);
    EXPECT_EQ(under({200, 400, 0}), nullptr) << "the deleted run";
}

TEST_F(ToolSessionTest, TheToolsHighlightingIsKeptInOrderUntilClearedAndOnlyWhileTheToolRuns) {
    const MCObjectHandle first = sdk.CreateLine({0, 0}, {1, 0});
    const MCObjectHandle second = sdk.CreateLine({0, 5}, {1, 5});
    // Highlighted before any tool runs, so it must not turn up in the session's list.
    sdk.HighlightObject(first); // no tool yet
    Choose();
    EXPECT_TRUE(session.Highlights().Events().empty());
    sdk.HighlightObject(first);
    sdk.HighlightObject(second);
    sdk.HighlightObject(first);
    sdk.HighlightObject(nullptr); // no object of the drawing
    EXPECT_THAT(session.Highlights().Current(), ElementsAre(first, second)) << "each object once";
    sdk.ClearToolHighlighting();
    EXPECT_TRUE(session.Highlights().Current().empty());
    // The event list keeps repeats, and its null entry stands for the clearing. Highlighting a
    // null object adds no entry.
    EXPECT_THAT(session.Highlights().Events(), ElementsAre(first, second, first, nullptr));
}

// Each highlighted object is shown in the highlight colour of the moment it was highlighted.
TEST_F(ToolSessionTest, HighlightedObjectsKeepTheHighlightColourTheyWereShownIn) {
    constexpr int16_t kHighlightColor = 1809;
    const MCObjectHandle first = sdk.CreateLine({0, 0}, {1, 0});
    const MCObjectHandle second = sdk.CreateLine({0, 5}, {1, 5});
    Choose();
    sdk.SetProgramVariable(kHighlightColor, TVariableBlock(TRGBColor{65280, 0, 0}));
    sdk.HighlightObject(first);
    // Changing the variable must not recolour the first object, so its colour has to be taken when
    // it is highlighted and not when it is read.
    sdk.SetProgramVariable(kHighlightColor, TVariableBlock(TRGBColor{0, 32768, 18}));
    sdk.HighlightObject(second);
    EXPECT_EQ(session.Highlights().ColorOf(first), (TRGBColor{65280, 0, 0}));
    EXPECT_EQ(session.Highlights().ColorOf(second), (TRGBColor{0, 32768, 18}));
    sdk.HighlightObject(first);
    // Highlighting an object again replaces its colour with the present one, although it is still
    // listed once.
    EXPECT_EQ(session.Highlights().ColorOf(first), (TRGBColor{0, 32768, 18})) << "highlighted again";
    sdk.ClearToolHighlighting();
    // A cleared object has no colour at all, which differs from having a default one.
    EXPECT_FALSE(session.Highlights().ColorOf(first).has_value());
}

// Outside tools and drags, as while a dialog runs, the application keeps the highlighting the module asks
// for, each object in the colour of its moment, until cleared; a tool's highlighting stays the tool's.
TEST_F(ToolSessionTest, OutsideAToolTheApplicationKeepsTheHighlightingUntilCleared) {
    constexpr int16_t kHighlightColor = 1809;
    const MCObjectHandle first = sdk.CreateLine({0, 0}, {1, 0});
    const MCObjectHandle second = sdk.CreateLine({0, 5}, {1, 5});
    const Standin::Highlighting& outside = app.Highlights();
    sdk.SetProgramVariable(kHighlightColor, TVariableBlock(TRGBColor{65280, 0, 0}));
    sdk.HighlightObject(first);
    sdk.SetProgramVariable(kHighlightColor, TVariableBlock(TRGBColor{0, 32768, 18}));
    sdk.HighlightObject(second);
    sdk.HighlightObject(nullptr);
    EXPECT_THAT(outside.Current(), ElementsAre(first, second));
    EXPECT_EQ(outside.ColorOf(first), (TRGBColor{65280, 0, 0}));
    EXPECT_EQ(outside.ColorOf(second), (TRGBColor{0, 32768, 18}));
    // Despite its name this call works on the application's own highlighting while no tool is
    // running.
    sdk.ClearToolHighlighting();
    EXPECT_TRUE(outside.Current().empty());
    // Left highlighted on purpose, to show below that clearing during the tool does not reach it.
    sdk.HighlightObject(first);

    Choose();
    sdk.HighlightObject(second);
    sdk.ClearToolHighlighting();
    EXPECT_THAT(session.Highlights().Events(), ElementsAre(second, nullptr));
    EXPECT_THAT(outside.Events(), ElementsAre(first, second, nullptr, first))
        << "untouched while the tool runs";
    EXPECT_THAT(outside.Current(), ElementsAre(first));
}

// A pull-down group takes its items one by one; the user's choice reaches the tool with the item chosen
// before, and the tool can set the choice back or read it.
TEST_F(ToolSessionTest, PullDownGroupsTakeItemsAndAreChosenSetAndRead) {
    // Set-up has already made groups 1 to 3, so the pull-down is number 4 for the host's calls,
    // index 3 in the session's bar and group 3 in the tool's events.
    gScript.onSetUp = [&](TestToolSink&) {
        sdk.AddPullDownModeGroup("Panel");
        sdk.AddPullDownModeItem(4, "<<Assign to Panel>>");
        sdk.AddPullDownModeItem(4, "Panel A");
        sdk.AddPullDownModeItem(1, "not a pull-down");
    };
    Choose();
    const Standin::ModeGroup& panel = session.ModeBar()[3];
    EXPECT_EQ(panel.kind, Standin::ModeGroupKind::PullDown);
    EXPECT_EQ(panel.label, "Panel");
    EXPECT_THAT(panel.choices, ElementsAre("<<Assign to Panel>>", "Panel A"));
    EXPECT_EQ(session.ModeBar()[0].images.size(), 3u) << "items go only to a pull-down group";

    EXPECT_FALSE(app.ToolModeEvent(4, 2)) << "the pull-down has two items";
    EXPECT_TRUE(app.ToolModeEvent(4, 1));
    EXPECT_EQ(sdk.GetModeGroupValue(4), 1u);
    // Setting the value from the tool's side sends no mode event, so the log at the end holds just
    // the three choices made by the user.
    sdk.SetModeGroupValue(4, 0);
    EXPECT_EQ(sdk.GetModeGroupValue(4), 0u);
    sdk.SetModeGroupValue(4, 5);
    EXPECT_EQ(sdk.GetModeGroupValue(4), 0u) << "an item the group lacks is not chosen";
    sdk.SetModeGroupValue(1, 2);
    EXPECT_EQ(sdk.GetModeGroupValue(1), 2u) << "a radio group's item is set the same way";
    EXPECT_EQ(sdk.GetModeGroupValue(2), 0u) << "an edit-text group has no item";
    // The choice was set back to 0 above, so this event again says "was 0". The radio event after
    // it says "was 2" for the same reason: the previous item is the current value, whoever set it.
    EXPECT_TRUE(app.ToolModeEvent(4, 1));
    EXPECT_TRUE(app.ToolModeEvent(1, 0));
    EXPECT_THAT(gScript.events,
                ElementsAre("DoModeEvent 3 1 0 was 0", "DoModeEvent 3 1 0 was 0", "DoModeEvent 0 0 0 was 2"));
}

TEST_F(ToolSessionTest, PullDownItemsAreInsertedClearedAndReadAndTheChosenItemKeepsItsText) {
    gScript.onSetUp = [&](TestToolSink&) {
        sdk.AddPullDownModeGroup("Offset");
        for (const char* item : {"0", "2800", "Custom"})
            sdk.AddPullDownModeItem(4, item);
    };
    Choose();
    const Standin::ModeGroup& offset = session.ModeBar()[3];
    sdk.SetModeGroupValue(4, 1);
    // The choice is kept by its item and not by its index. 2800 was chosen at index 1, and
    // inserting in front of it moves the choice to index 2.
    sdk.InsertPullDownModeItem(4, 1, "1200");
    EXPECT_THAT(offset.choices, ElementsAre("0", "1200", "2800", "Custom"));
    EXPECT_EQ(offset.item, 2u) << "still on 2800";
    // An index past the end appends the item, and the choice stays where it was.
    sdk.InsertPullDownModeItem(4, 9, "last");
    sdk.InsertPullDownModeItem(1, 0, "not a pull-down");
    EXPECT_THAT(offset.choices, ElementsAre("0", "1200", "2800", "Custom", "last"));
    EXPECT_EQ(offset.item, 2u);

    TXString text = "untouched";
    EXPECT_TRUE(sdk.GetPullDownModeItem(4, 3, text));
    EXPECT_EQ(text, "Custom");
    // A failed read leaves the caller's text alone, so it still holds the item read before.
    EXPECT_FALSE(sdk.GetPullDownModeItem(4, 5, text));
    EXPECT_FALSE(sdk.GetPullDownModeItem(1, 0, text)) << "a radio group has no texts";
    EXPECT_EQ(text, "Custom");

    // Clearing also puts the choice back to index 0, so the next item inserted becomes the chosen
    // one without being set.
    sdk.ClearPullDownModeItems(4);
    EXPECT_TRUE(offset.choices.empty());
    EXPECT_EQ(offset.item, 0u);
    sdk.InsertPullDownModeItem(4, 0, "first");
    EXPECT_EQ(offset.item, 0u) << "the first item of an empty pull-down is the chosen one";
}

// A point taken back reaches the tool with its flag; a tool may also drop the point it was just given.
TEST_F(ToolSessionTest, PointsTakenBackReachTheToolWithTheirFlagAndATheToolMayDropItsLastPoint) {
    // The session already holds the new point during the event, so the hook can judge it by its
    // position and drop it before the click returns.
    gScript.onPointAdded = [this](TestToolSink& sink) {
        if (session.Points().back().x == 200) // a click the tool does not take
            sink.PopLast();
    };
    Choose();
    for (const double x : {0.0, 100.0, 200.0})
        app.ToolClick({x, 0, 0});
    EXPECT_THAT(session.Points(), ElementsAre(WorldPt3{0, 0, 0}, WorldPt3{100, 0, 0}));
    app.ToolClick({300, 0, 0});
    app.ToolClick({400, 0, 0});
    EXPECT_TRUE(app.ToolRemovePoint(false));
    EXPECT_THAT(session.Points(), ElementsAre(WorldPt3{0, 0, 0}, WorldPt3{100, 0, 0}, WorldPt3{300, 0, 0}));
    // With the flag set the last point is the one that stays: of the points at 0, 100 and 300 just
    // the one at 300 is left.
    EXPECT_TRUE(app.ToolRemovePoint(true));
    EXPECT_THAT(session.Points(), ElementsAre(WorldPt3{300, 0, 0}));
    EXPECT_TRUE(app.ToolRemovePoint(false));
    EXPECT_FALSE(app.ToolRemovePoint(false)) << "nothing left to take back";
    std::vector<std::string> removals;
    for (const std::string& event : gScript.events)
        if (event.starts_with("PointRemoved"))
            removals.push_back(event);
    // Three entries for three successful removals. Neither the point the tool dropped itself nor
    // the refused last call is logged.
    EXPECT_THAT(removals, ElementsAre("PointRemoved 3", "PointRemoved keep last 1", "PointRemoved 0"));
}

TEST_F(ToolSessionTest, TheWorkingPlaneHandedOverIsKeptAndMovedThroughAPoint) {
    EXPECT_EQ(sdk.SetToolWorkingPlane({}), 0) << "no tool, no plane";
    Choose();
    // A plane unlike the default one, so that the checks below can tell that the empty plane
    // really replaced it.
    sdk.SetToolWorkingPlane({{5, 5, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    const int32_t ground = sdk.SetToolWorkingPlane({});
    EXPECT_NE(ground, 0);
    sdk.MoveToolWorkingPlane(ground, {0, 0, 2800});
    // A point at the largest legal coordinates is ignored, and so is the identifier in the next
    // call, which is not the one handed out. The origin therefore stays where the first move put
    // it.
    sdk.MoveToolWorkingPlane(ground, {kMaxLegalWorldCoord, kMaxLegalWorldCoord, kMaxLegalWorldCoord});
    sdk.MoveToolWorkingPlane(ground + 1, {0, 0, 5});
    ASSERT_TRUE(session.WorkingPlane());
    const ToolWorkingPlane& plane = *session.WorkingPlane();
    EXPECT_EQ(plane.origin, (WorldPt3{0, 0, 2800}));
    EXPECT_EQ(plane.normal, (WorldPt3{0, 0, 1}));
    EXPECT_EQ(plane.xAxis, (WorldPt3{1, 0, 0}));
    EXPECT_EQ(plane.yAxis, (WorldPt3{0, 1, 0}));
    EXPECT_THAT(app.CallLog(), ::testing::IsSupersetOf({"SetToolWorkingPlane", "MoveToolWorkingPlane(1)"}));
}

// The program variables of tool snapping: 257 a flag, 401 and 436 points, 438 a small number.
TEST_F(ToolSessionTest, TheToolSnappingProgramVariablesTakeTheirOwnTypeOnly) {
    struct Case {
        int16_t selector;
        TVariableBlock value;
        TVariableBlock wrong;
    };
    // The wrong values are close on purpose, such as the number 1 for a flag or true for a number:
    // a value is refused by its type, without conversion.
    const Case cases[] = {
        {257, TVariableBlock(true), TVariableBlock(int16_t{1})},
        {401, TVariableBlock(WorldPt3{1, 2, 3}), TVariableBlock(1.0)},
        {436, TVariableBlock(WorldPt3{2, 1, 3}), TVariableBlock(TXString("2,1,3"))},
        {438, TVariableBlock(int16_t{1}), TVariableBlock(true)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sdk.SetProgramVariable(c.selector, c.value)) << c.selector;
        EXPECT_FALSE(sdk.SetProgramVariable(c.selector, c.wrong)) << c.selector;
        // Read after the refused call, so this also shows that a wrong value leaves the stored one
        // as it was.
        TVariableBlock read;
        ASSERT_TRUE(sdk.GetProgramVariable(c.selector, read)) << c.selector;
        EXPECT_EQ(read, c.value) << c.selector;
    }
    EXPECT_EQ(TVariableBlock(WorldPt3{2, 1, 3.5}).GetTXString(), "2,1,3.5");
}

// The host asks for the cursor after set-up, every mouse move and every click, and for the status after
// every click; a refresh of the mode bar asked by the tool reaches the tool at once.
TEST_F(ToolSessionTest, TheCursorAndStatusAreAskedAndAModeBarRefreshReachesTheTool) {
    // Set before the tool is chosen, because the host asks for the cursor as soon as set-up is
    // done.
    gScript.cursor = "Vazavazerev/Cursors/HandIndicating.png";
    Choose();
    EXPECT_EQ(session.CursorImage(), "Vazavazerev/Cursors/HandIndicating.png");
    gScript.cursor = "";
    app.ToolMoveCursor({1, 0, 0});
    EXPECT_EQ(session.CursorImage(), "") << "the host's default cursor";
    app.ToolClick({1, 0, 0});
    EXPECT_EQ(session.Status(), kToolStatus_TwoPoint);
    sdk.RefreshModeBar();
    // The first counter is raised in the tool and the second in the session, so together they show
    // that the request was both noted and passed on.
    EXPECT_EQ(gScript.modeBarRefreshes, 1);
    EXPECT_EQ(session.ModeBarRefreshes(), 1u);
    app.ReleaseTool();
    sdk.RefreshModeBar();
    EXPECT_EQ(gScript.modeBarRefreshes, 1) << "no tool, no refresh";
}

// "CallToolByName" chooses a registered tool as the user would; an unknown name chooses nothing.
TEST_F(ToolSessionTest, TheScriptFunctionCallToolByNameChoosesARegisteredTool) {
    EXPECT_FALSE(sdk.CallScriptFunction("CallToolByName", {TVariableBlock(TXString("qf_No Such Tool"))}));
    EXPECT_FALSE(session.IsActive());
    EXPECT_TRUE(sdk.CallScriptFunction("CallToolByName", {TVariableBlock(TXString("qf_Test Tool"))}));
    EXPECT_EQ(session.ToolName(), "qf_Test Tool");
    // The script call bypasses Choose, so the log still holds the start of the session; the failed
    // call before it added nothing.
    EXPECT_THAT(gScript.events, ElementsAre("Init qf_Test Tool", "DoSetUp new with mode bar"));
    // Both calls are recorded with their results, the failed one included.
    ASSERT_EQ(app.Requests().scriptCalls.size(), 2u);
    EXPECT_FALSE(app.Requests().scriptCalls[0].result);
    EXPECT_TRUE(app.Requests().scriptCalls[1].result);
}

TEST_F(ToolSessionTest, TheViewIsCentredOnPointsAndColoursMapToTheNearestIndexOfTheColourTable) {
    sdk.SetViewCenter({1500, -200});
    EXPECT_THAT(app.Requests().viewCenters, ElementsAre(WorldPt{1500, -200}));
    // The expected indexes fit 1 + 36 * red + 6 * green + blue with steps from 0 to 5: black gives
    // 1, white 1 + 180 + 30 + 5 = 216 and full red 1 + 180 = 181.
    EXPECT_EQ(sdk.RGBToColorIndex({0, 0, 0}), 1);
    EXPECT_EQ(sdk.RGBToColorIndex({65535, 65535, 65535}), 216);
    EXPECT_EQ(sdk.RGBToColorIndex({65280, 0, 0}), 181) << "red: the highest red step";
    // On evenly spaced steps of 13107, the value 32768 lies 6554 above step 2 and 6553 below step
    // 3, so step 3 is just the nearer one.
    EXPECT_EQ(sdk.RGBToColorIndex({0, 32768, 18}), 1 + 6 * 3) << "green: the middle green step";
    EXPECT_NE(sdk.RGBToColorIndex({65280, 0, 0}), sdk.RGBToColorIndex({64256, 62208, 1280}));
}

TEST_F(ToolSessionTest, FeedbackIsClearedAndDrawnAndSnapGeometryCountsFromOne) {
    Choose();
    sdk.DrawFeedbackLine3D({0, 0, 0}, {1, 0, 0});
    // Takes away the line drawn before it, so the one drawn afterwards is all that remains.
    sdk.ClearToolFeedback();
    sdk.DrawFeedbackLine3D({0, 0, 0}, {0, 0, 500});
    EXPECT_THAT(session.Feedback(), ElementsAre(Standin::FeedbackLine{{0, 0, 0}, {0, 0, 500}}));
    EXPECT_EQ(session.FeedbackClears(), 1u);

    EXPECT_EQ(Sink().AddSnap({1, 2, 3}), 1);
    EXPECT_EQ(Sink().AddSnap({4, 5, 6}), 2);
    // Removing the first snap geometry does not renumber the second, which is still found under 2.
    sdk.SnapGeometryRemove(1);
    ASSERT_EQ(session.SnapGeometry().size(), 1u);
    EXPECT_EQ(session.SnapGeometry().at(2), (WorldPt3{4, 5, 6}));
}

TEST_F(ToolSessionTest, FeedbackCirclesAreKeptUntilTheFeedbackIsCleared) {
    Choose();
    sdk.DrawFeedbackCircle3D({10, 20, 30}, {0, 1, 0}, 500);
    ASSERT_EQ(session.FeedbackCircles().size(), 1u);
    EXPECT_EQ(session.FeedbackCircles()[0].center, (WorldPt3{10, 20, 30}));
    EXPECT_EQ(session.FeedbackCircles()[0].normal, (WorldPt3{0, 1, 0}));
    EXPECT_EQ(session.FeedbackCircles()[0].radius, 500);
    // Feedback outlives a redraw and goes when it is cleared. What the tool draws through its draw
    // provider behaves the other way round and is replaced at the next redraw.
    app.ToolMoveCursor({1, 1, 0});
    EXPECT_EQ(session.FeedbackCircles().size(), 1u) << "a redraw keeps the feedback";
    sdk.ClearToolFeedback();
    EXPECT_TRUE(session.FeedbackCircles().empty());
    app.ReleaseTool();
    sdk.DrawFeedbackCircle3D({0, 0, 0}, {0, 0, 1}, 1);
    EXPECT_TRUE(session.FeedbackCircles().empty()) << "no tool, no feedback";
}

// Each redraw shows what the tool draws in it, starting from the host's default pen; the last redraw's
// drawing is replaced, not added to.
TEST_F(ToolSessionTest, ARedrawShowsWhatTheToolDrawsInItsPens) {
    Choose();
    const Standin::FeedbackPen pen = Standin::CurrentPen(app.Doc());
    // Captured by reference, so changing it between two redraws changes what the same hook draws.
    double reach = 100;
    gScript.onDraw = [&](IToolDrawProvider& provider) {
        provider.DrawLine3D({0, 0, 0}, {reach, 0, 0});
        provider.SetPenPattern(-10);
        provider.SetPenSize(0);
        provider.DrawLine3D({0, 0, 0}, {0, reach, 0});
    };
    app.ToolMoveCursor({5, 5, 0});
    // The first line has the starting pattern 2 and size 1, the second the values set in between.
    // The list after the click begins with 2 and 1 again, although the previous redraw ended on
    // -10 and 0.
    EXPECT_THAT(session.Drawn(), ElementsAre(Standin::DrawnLine{{0, 0, 0}, {100, 0, 0}, 2, 1, pen},
                                             Standin::DrawnLine{{0, 0, 0}, {0, 100, 0}, -10, 0, pen}));
    reach = 50;
    app.ToolClick({5, 5, 0});
    EXPECT_THAT(session.Drawn(), ElementsAre(Standin::DrawnLine{{0, 0, 0}, {50, 0, 0}, 2, 1, pen},
                                             Standin::DrawnLine{{0, 0, 0}, {0, 50, 0}, -10, 0, pen}));
    // The tool still gets its Draw event but draws nothing, and an empty redraw empties the list
    // too.
    gScript.onDraw = nullptr;
    app.ToolMoveCursor({6, 6, 0});
    EXPECT_TRUE(session.Drawn().empty());
}

// Rectangles and lines carry the pen settings and colour indexes of the program variables when drawn.
TEST_F(ToolSessionTest, ARedrawKeepsRectanglesAndThePenSettingsAndColoursOfEachItem) {
    Choose();
    gScript.onDraw = [&](IToolDrawProvider& provider) {
        provider.DrawLine3D({0, 0, 0}, {1, 0, 0});
        sdk.SetProgramVariable(250, TVariableBlock(int16_t(3)));
        sdk.SetProgramVariable(262, TVariableBlock(uint16_t(11)));
        sdk.SetProgramVariable(263, TVariableBlock(uint16_t(12)));
        provider.DrawRect({-200, 300, 400, -100});
    };
    // Taken before the mouse move, because the hook changes the program variables this is read
    // from.
    const Standin::FeedbackPen before = Standin::CurrentPen(app.Doc());
    app.ToolMoveCursor({5, 5, 0});
    ASSERT_EQ(session.Drawn().size(), 1u);
    // The line was drawn ahead of the changes and keeps the old pen, while the rectangle drawn
    // after them has the new one. The pen is thus copied for each item and not once for the
    // redraw.
    EXPECT_EQ(session.Drawn()[0].pen, before);
    ASSERT_EQ(session.DrawnRects().size(), 1u);
    EXPECT_EQ(session.DrawnRects()[0].rect, (WorldRect{-200, 300, 400, -100}));
    Standin::FeedbackPen after = before;
    after.value250 = 3;
    after.foreground = 11;
    after.background = 12;
    EXPECT_EQ(session.DrawnRects()[0].pen, after);
    gScript.onDraw = nullptr;
    app.ToolMoveCursor({6, 6, 0});
    EXPECT_TRUE(session.DrawnRects().empty()) << "replaced by the next redraw";
}

TEST_F(ToolSessionTest, InteractiveObjectsLiveInAContainerOutsideTheDrawing) {
    Choose();
    MCObjectHandle container = sdk.GetToolInteractiveObjects();
    ASSERT_NE(container, nullptr);
    // Asking again gives the same container, so a tool need not keep the handle.
    EXPECT_EQ(sdk.GetToolInteractiveObjects(), container);
    EXPECT_FALSE(app.Doc().Contains(container));
    MCObjectHandle polygon = sdk.Create3DPolygon();
    sdk.SetObjectName(polygon, "Preview");
    ASSERT_TRUE(sdk.AddObjectToContainer(polygon, container));
    EXPECT_FALSE(app.Doc().Contains(polygon));
    // The name is set but not found, since the named object lies outside the drawing; the active
    // layer stays empty as well.
    EXPECT_EQ(sdk.GetNamedObject("Preview"), nullptr);
    EXPECT_TRUE(app.Doc().Members(app.Doc().ActiveLayer()).empty());
    EXPECT_EQ(app.Doc().Members(container).size(), 1u);

    // Empties the container but keeps it: its handle can still be asked for its members.
    sdk.ClearToolInteractiveObjects();
    EXPECT_TRUE(app.Doc().Members(container).empty());
}

TEST_F(ToolSessionTest, AValueQuestionDuringAToolEventIsAnsweredByTheRespondersOrCancelled) {
    std::vector<int16_t> results;
    std::vector<double> values;
    gScript.onComplete = [&](TestToolSink&) {
        VWFC::VWUI::CRealDialog dialog("Radius", 100.0, kEditControlDimension);
        results.push_back(dialog.RunDialogLayout(""));
        values.push_back(dialog.GetValue());
    };
    Choose();
    // One responder for two questions. The first completion uses it up, and the second question
    // finds none, so it is cancelled, gives 0 and is listed as unanswered under the dialog's
    // title.
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        user.SetValue(3, "250");
        user.OK();
    });
    app.ToolComplete();
    app.ToolComplete();
    EXPECT_THAT(results, ElementsAre(kDialogResult_OK, kDialogResult_Cancel));
    EXPECT_THAT(values, ElementsAre(250.0, 0.0));
    EXPECT_THAT(app.Dialogs().Unanswered(), ElementsAre("Radius"));
}

// A run the tool makes only to look at its neighbours: made and deleted while the host keeps no created
// objects, it leaves nothing behind; the same made while they are kept is recorded, announced and numbered.
TEST_F(ToolSessionTest, ATemporaryObjectGetsNoStateNoUniqueNumberAndNoUndoRecordAndLeavesNoTrace) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "temporary");
        // Counted afresh in each pass, because the pass that keeps its objects adds an event to
        // the journal.
        const size_t events = app.Doc().Journal().Events().size();
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("Run");
        EXPECT_TRUE(sdk.GetKeepCreatedObjects());
        sdk.SetKeepCreatedObjects(keep);
        EXPECT_EQ(sdk.GetKeepCreatedObjects(), keep);
        MCObjectHandle path = sdk.Create3DPolygon();
        sdk.AddVertex(path, {0, 0, 0});
        sdk.AddVertex(path, {1000, 0, 0});
        // Taken after the path is built, so the updates counted from here on come from the run
        // being created and deleted.
        const size_t deliveriesBefore = app.ObjectUpdates().Deliveries().size();
        MCObjectHandle run = sdk.CreateCustomObjectPath("QV_PipeComponent", sdk.ConvertToNurbs(path, false));
        ASSERT_NE(run, nullptr);
        const MCObjectHandle record = sdk.GetParametricRecord(run);
        // Read while the run still exists, since its record belongs to it. "-1" is what the field
        // holds when no unique number was given out.
        const TXString uid =
            Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "UID")).value_or("");
        // Counted before the delete, so that a larger total afterwards can only come from the
        // delete and the steps after it.
        const size_t created = app.ObjectUpdates().Deliveries().size() - deliveriesBefore;
        sdk.DeleteObject(run);
        // Back to the normal state before the undo event ends; the next pass checks at its start
        // that created objects are being kept.
        sdk.SetKeepCreatedObjects(true);
        sdk.EndUndoEvent();

        const size_t all = app.ObjectUpdates().Deliveries().size() - deliveriesBefore;
        if (keep) {
            EXPECT_GT(created, 0u);
            EXPECT_GT(all, created) << "state 14 before the delete";
            EXPECT_NE(uid, "-1");
            ASSERT_EQ(app.Doc().Journal().Events().size(), events + 1);
            EXPECT_FALSE(app.Doc().Journal().Events().back().records.empty());
        } else {
            EXPECT_EQ(all, 0u);
            EXPECT_EQ(uid, "-1");
            EXPECT_EQ(app.Doc().Journal().Events().size(), events) << "an event that recorded nothing";
        }
    }
}

TEST_F(ToolSessionTest, ProgramVariable1034IsABooleanTheToolsSaveAndRestore) {
    TVariableBlock value;
    ASSERT_TRUE(sdk.GetProgramVariable(1034, value));
    EXPECT_EQ(value.GetType(), TVariableBlock::kBoolean);
    EXPECT_TRUE(sdk.SetProgramVariable(1034, TVariableBlock(true)));
    // The number 1 is refused for this boolean, and the variable still reads true below.
    EXPECT_FALSE(sdk.SetProgramVariable(1034, TVariableBlock(int16_t{1})));
    ASSERT_TRUE(sdk.GetProgramVariable(1034, value));
    // Starts as false so that the last check passes only if GetBoolean really wrote the value.
    bool on = false;
    EXPECT_TRUE(value.GetBoolean(on));
    EXPECT_TRUE(on);
}

} // namespace
