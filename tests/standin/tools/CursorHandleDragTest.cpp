// The host's cursor handles: the order in which it asks a type's provider about a handle and plays a drag,
// what it hands the provider (the object, the handle, the cursor in plan and in 3D), the feedback and data
// bar it records, and its undo event: kept after a release, undone after a cancel.

#include "standin/tools/CursorHandleDrag.h"
#include "host/ISDK.h"
#include "host/ProviderCursorHandles.h"
#include "host/VCOMFunctions.h"
#include "host/VWLayerObj.h"
#include "standin/ParametricTestModule.h"

#include <functional>

namespace {

using namespace ParametricTesting;
using ::testing::ElementsAre;
using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::IProviderCursorHandles;
using VazavaZerev::Extension::ViewPt;

const VWIID kHandlesIID = MakeVWIID("3E6B9D21-7A4C-4E85-B1F0-5C2D8A9E6F13");

// A point type, so an object is placed by one position. Its only parameter, Width, starts as 50 in
// a new object, which is the value a cancelled drag has to bring back.
const SParametricDef kHandlesDef{{"Global", "choice_Round"}, {kParametricObjectType_Point}};
const SParametricParamDef kHandlesParams[] = {
    {"Width", {"Global", "param_NominalWidth"}, "2", "50", 7, 0},
    {},
};
const SParametricParamChcsDef kHandlesChoices[] = {{}};

// What the test's provider heard, and how it answers the press.
struct HandleScript {
    // The provider's methods write here in the order they are called, except
    // IsDefaultCursorHandled, which leaves no entry. The tests that compare the whole list
    // therefore say nothing about that call.
    std::vector<std::string> calls;
    // Returned at the end of the press, after the provider has done its work, so even a refused
    // press has already changed the object.
    bool pressAnswer = true;
    // What the provider does besides, per press, move and release.
    std::function<void(ICursorHandlesContext*)> onDown, onMove, onComplete;
};
// Global because the type's sink makes the provider and a test never holds a pointer to it. It
// outlives a test, so SetUp and the loops over cases reset it.
HandleScript gHandles;

// Writes the handle's index, then x and y of the plan point and the height of the 3D point, each
// cut to a whole number. Handle 0 with the cursor at (300, 40) in plan and at height 1000 in 3D
// gives "0 at 300 40 1000".
std::string Where(ICursorHandlesContext* context) {
    WorldPt3 point;
    context->GetCursor3DPoint(point);
    const WorldPt plan = context->GetCursorPlanPoint();
    return std::to_string(context->GetHandleIndex()) + " at " + std::to_string(int(plan.x)) + " " +
           std::to_string(int(plan.y)) + " " + std::to_string(int(point.z));
}

// Answers with fixed texts; the press widens the object, every move draws one item of each kind with a pen of
// its own and shows the cursor's x in a data bar.
class HandlesProvider : public VCOMImpl<IProviderCursorHandles> {
public:
    int32_t GetHandleType(ICursorHandlesContext*) override { return Log("type", 7); }
    TXString GetHandleCueText(ICursorHandlesContext*) override { return Log("cue", TXString("Pull")); }
    TXString GetHandleCursorSpec(ICursorHandlesContext*) override { return Log("cursor", TXString("C.png")); }
    TXString GetHandleImageSpec(ICursorHandlesContext*, ViewPt& offset) override {
        offset = {3, 5};
        return Log("image", TXString("I.png"));
    }
    bool GetHandleIsVisible(ICursorHandlesContext*) override { return Log("visible", true); }
    // Hands the object to the undo event before changing its Width, so that undoing a cancelled
    // drag can bring the old value back. The data bar is made with one field and installed while
    // the press is still being handled, which lets the test see it before the first move.
    bool OnCursorAction_MouseDown(ICursorHandlesContext* context) override {
        gHandles.calls.push_back("down " + Where(context));
        gSDK->AddBothSwapObject(context->GetObject());
        const MCObjectHandle record = gSDK->GetParametricRecord(context->GetObject());
        gSDK->SetFieldValue(record, gSDK->GetFieldIndex(record, "Width"), "80");
        fBar = gSDK->CustomBarCreate(1);
        gSDK->CustomBarInstall(fBar);
        // Runs after the Width and the bar are in place and before the answer goes back, so a test
        // can add to the press but not come before it.
        if (gHandles.onDown)
            gHandles.onDown(context);
        return gHandles.pressAnswer;
    }
    bool OnCursorAction_MouseMove(ICursorHandlesContext* context) override {
        gHandles.calls.push_back("move " + Where(context));
        const WorldPt plan = context->GetCursorPlanPoint();
        // An item keeps the pen that was set when it was drawn. The plan line is recorded with
        // foreground 5 and the 3D line with 6, which shows that setting the pen again leaves
        // earlier items as they were.
        gSDK->SetProgramVariable(262, TVariableBlock(uint16_t(5)));
        gSDK->DrawCoordLine({0, 0}, plan);
        gSDK->SetProgramVariable(262, TVariableBlock(uint16_t(6)));
        gSDK->DrawCoordLine3D({0, 0, 0}, {plan.x, plan.y, 1});
        // The numbers run left, top, right, bottom, so the larger y comes before the smaller one.
        gSDK->DrawCoordEllipse({-1, 1, 1, -1});
        gSDK->DrawCoordRect({-2, 2, 2, -2});
        // Field 0 is the only one the bar has. A move to x = 500 shows "500".
        gSDK->CustomBarSetField(fBar, 0, {"X:", TXString(std::to_string(int(plan.x))), false});
        // Comes last, so whatever a test draws here follows the four items above in the move's
        // feedback, from index 4 on.
        if (gHandles.onMove)
            gHandles.onMove(context);
        return true;
    }
    void OnCursorAction_Draw(ICursorHandlesContext*) override { gHandles.calls.push_back("draw"); }
    // Releases the bar before the test's own step runs. Cancel releases it as well, so both ends
    // of a drag leave no bar behind.
    bool OnCursorAction_Complete(ICursorHandlesContext* context) override {
        gHandles.calls.push_back("complete " + Where(context));
        gSDK->CustomBarRelease(fBar);
        if (gHandles.onComplete)
            gHandles.onComplete(context);
        return true;
    }
    void OnCursorAction_Cancel(ICursorHandlesContext*) override {
        gHandles.calls.push_back("cancel");
        gSDK->CustomBarRelease(fBar);
    }
    bool IsDefaultCursorHandled(ICursorHandlesContext*) override { return false; }

protected:
    // The provider deletes itself when its last reference goes, so it has to be made with new and
    // nobody else may delete it.
    void OnRefCountZero() override { delete this; }

private:
    // Notes the call and hands the answer through unchanged, which keeps each question to the
    // provider on one line. The press, the moves and the release write their own entries because
    // they add the cursor's place.
    template <class T> T Log(const char* call, T answer) {
        gHandles.calls.push_back(call);
        return answer;
    }
    // Carries the bar from the press to the moves and to the release or cancel, so the same
    // provider object has to serve the whole drag.
    CustomBarRefID fBar = 0;
};

// The plug-in type under test. It adds nothing to the base class but its names, its parameters and
// the cursor handle provider, so what the tests see comes from the host's side of the drag or from
// HandlesProvider.
class HandlesType : public VWExtensionParametric {
public:
    explicit HandlesType(CallBackBlock* block)
        : VWExtensionParametric(block, kHandlesDef, kHandlesParams, kHandlesChoices) {}
    static const VWIID& _GetIID() { return kHandlesIID; }
    TXString GetUniversalName() override { return "QV_HandlesTest"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
    void DefineSinks() override {
        // This offer is what makes the host ask about handles; for a type without it, both asking
        // and dragging give no result.
        OfferSink<HandlesProvider>(VazavaZerev::Extension::IID_ProviderCursorHandles);
    }
};

// The module's entry point, handed to LoadLinked as a function pointer. The reply starts as no
// error and goes back that way unless ExtensionEntry sets another.
VCOMError HandlesModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                            CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<HandlesType>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                       inOut, block, reply);
    return reply;
}
int32_t HandlesModuleVersion() {
    return 1;
}
void HandlesModuleDeinit() {}

class CursorHandleDragTest : public ParametricFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as the steps below use its app and sdk. The module has to
        // be registered before CreateCustomObject can find the type by its name.
        ParametricFixture::SetUp();
        gHandles = {};
        app.Register(
            app.LoadLinked("HandlesTests", &HandlesModuleMain, &HandlesModuleVersion, &HandlesModuleDeinit));
        // On a layer 1000 up, the object placed at (100, 0) with its handle at (10, 20) of its own.
        const MCObjectHandle layer = sdk.CreateLayer("Raised");
        VWFC::VWObjects::VWLayerObj(layer).SetLayerElevation(1000);
        sdk.SetActiveLayer(layer);
        object = sdk.CreateCustomObject("QV_HandlesTest", {100, 0, 0}, 0);
        // The object's offset and the handle's own place add up to (110, 20), and the layer lifts
        // height 0 to 1000, hence "down 0 at 110 20 1000" in the tests. The new control point's
        // index goes straight into the call that places it.
        sdk.SetCustomControlPoint(object, sdk.CreateCustomControlPoint(object, 0), {10, 20, 0});
    }
    // Reads the stored field from the document rather than through the SDK call that wrote it. The
    // record must have a Width field, as the result is dereferenced unchecked.
    TXString Width() {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        return *Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "Width"));
    }
    // The tests compare this with a count taken just before the drag, so events from setting up
    // don't matter.
    size_t EventCount() { return app.Doc().Journal().Events().size(); }

    MCObjectHandle object = nullptr;
};

TEST_F(CursorHandleDragTest, AsksAboutTheHandleAsItDrawsItThenAsTheCursorRestsOnIt) {
    const std::optional<Standin::HandleAnswers> answers = Standin::AskCursorHandle(app, object, 0);
    ASSERT_TRUE(answers.has_value());
    EXPECT_EQ(answers->type, 7);
    EXPECT_EQ(answers->cueText, "Pull");
    EXPECT_EQ(answers->cursor, "C.png");
    EXPECT_EQ(answers->image, "I.png");
    EXPECT_EQ(answers->imageOffset, (ViewPt{3, 5}));
    EXPECT_TRUE(answers->visible);
    // The order counts, and so does the number of calls: image and visibility belong to drawing
    // the handle, then type, cursor and cue to the cursor resting on it.
    EXPECT_THAT(gHandles.calls, ElementsAre("image", "visible", "type", "cursor", "cue"));
}

// Each point in the list is one move. The last argument ends the drag with a release when true and
// with a cancel when false; the release happens where the last move left the cursor, here (500,
// 60).
TEST_F(CursorHandleDragTest, ADragPressesOnTheHandleMovesAndReleasesInOneUndoEvent) {
    const size_t events = EventCount();
    const std::optional<Standin::HandleDragResult> drag =
        Standin::DragCursorHandle(app, object, 0, {{300, 40, 0}, {500, 60, 5}}, true);

    ASSERT_TRUE(drag.has_value());
    // The press is on the handle placed by the object's matrix; 3D points are at their height in the world,
    // in the plan at the handle's whatever height the cursor is given.
    EXPECT_THAT(gHandles.calls, ElementsAre("down 0 at 110 20 1000", "move 0 at 300 40 1000", "draw",
                                            "move 0 at 500 60 1000", "draw", "complete 0 at 500 60 1000"));
    EXPECT_TRUE(drag->mouseDown);
    ASSERT_TRUE(drag->dataBarAfterPress.has_value());
    ASSERT_EQ(drag->moves.size(), 2u);
    const std::vector<Standin::ScreenFeedbackItem>& feedback = drag->moves[1].feedback;
    // Four items, not eight: each move has its own feedback, and the first move's items are not
    // carried over.
    ASSERT_EQ(feedback.size(), 4u);
    EXPECT_EQ(feedback[0].kind, Standin::FeedbackKind::Line2D);
    // A plan line is recorded at height 0, although the cursor's 3D point is at 1000.
    EXPECT_EQ(feedback[0].end, (WorldPt3{500, 60, 0}));
    EXPECT_EQ(feedback[0].pen.foreground, 5);
    EXPECT_EQ(feedback[1].kind, Standin::FeedbackKind::Line3D);
    EXPECT_EQ(feedback[1].pen.foreground, 6);
    EXPECT_EQ(feedback[2].kind, Standin::FeedbackKind::Oval);
    // An oval is recorded by its lowest and highest corners, so the top and bottom it was drawn
    // with change places.
    EXPECT_EQ(feedback[2].start, (WorldPt3{-1, -1, 0}));
    EXPECT_EQ(feedback[2].end, (WorldPt3{1, 1, 0}));
    EXPECT_EQ(feedback[3].kind, Standin::FeedbackKind::Box);
    ASSERT_TRUE(drag->moves[1].dataBar.has_value());
    EXPECT_EQ(drag->moves[1].dataBar->at(0), (CustomBarField{"X:", "500", false}));
    EXPECT_EQ(drag->complete, std::optional(true));
    EXPECT_FALSE(app.Screen().InstalledBar().has_value());

    EXPECT_EQ(Width(), "80");
    // The change made at the press and the rest of the drag share a single event.
    ASSERT_EQ(EventCount(), events + 1);
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Drag Handle");
}

// A handle 300 above the layer, which lies 1000 up: in the plan the cursor moves at the handle's height, in a
// 3D view at the height it is given; the host's current tool point is the provider's 3D cursor.
TEST_F(CursorHandleDragTest, InThePlanTheCursorMovesAtThePressedHandlesHeight) {
    // The handle now stands at 1000 + 300 = 1300 in the world, which the plan cases expect
    // whatever height is given. In the 3D view the given 50 counts from the layer: 1000 + 50 =
    // 1050.
    sdk.SetCustomControlPoint(object, 0, {10, 20, 300});
    const struct {
        const char* name;
        int16_t projection;
        double givenHeight;
        const char* move;
        double toolPointHeight;
    } cases[] = {
        {"plan", 6, 0, "move 0 at 300 40 1300", 1300},
        {"plan, a height given", 6, 50, "move 0 at 300 40 1300", 1300},
        {"3D view", 2, 50, "move 0 at 300 40 1050", 1050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk.SetLayerProjection(sdk.GetActiveLayer(), c.projection, false, false);
        // The second case expects the same move text as the first, so calls left over from the
        // first would let it pass unearned. The reset also drops the lambda that refers to the
        // previous pass's toolPoint.
        gHandles = {};
        WorldPt3 toolPoint;
        gHandles.onMove = [&](ICursorHandlesContext*) { toolPoint = gSDK->GetToolPtCurrent3D(); };
        // Ending in a cancel undoes the press, so each case starts from the same object.
        ASSERT_TRUE(Standin::DragCursorHandle(app, object, 0, {{300, 40, c.givenHeight}}, false).has_value());
        EXPECT_THAT(gHandles.calls, ::testing::Contains(c.move));
        EXPECT_EQ(toolPoint, (WorldPt3{300, 40, c.toolPointHeight}));
    }
}

TEST_F(CursorHandleDragTest, APressAnsweredFalseEndsTheDragThere) {
    gHandles.pressAnswer = false;
    const std::optional<Standin::HandleDragResult> drag =
        Standin::DragCursorHandle(app, object, 0, {{300, 40, 0}}, true);
    ASSERT_TRUE(drag.has_value());
    EXPECT_THAT(gHandles.calls, ElementsAre("down 0 at 110 20 1000"));
    EXPECT_TRUE(drag->moves.empty());
    EXPECT_FALSE(drag->complete.has_value());
    // The press wrote 80 before it answered false. A refused press is not a cancel: the provider
    // hears nothing more and the change stays.
    EXPECT_EQ(Width(), "80");
}

TEST_F(CursorHandleDragTest, ACancelledDragIsUndone) {
    const size_t events = EventCount();
    const std::optional<Standin::HandleDragResult> drag =
        Standin::DragCursorHandle(app, object, 0, {{300, 40, 0}}, false);
    ASSERT_TRUE(drag.has_value());
    EXPECT_TRUE(drag->cancelled);
    EXPECT_EQ(gHandles.calls.back(), "cancel");
    EXPECT_EQ(Width(), "50");
    // The undone event is taken out of the journal too, not just reversed.
    EXPECT_EQ(EventCount(), events);
    EXPECT_EQ(app.Screen().BarCount(), 0u);
}

TEST_F(CursorHandleDragTest, FeedbackOutsideADragIsNotDrawn) {
    sdk.DrawCoordLine({0, 0}, {1, 1});
    // The line was drawn before Begin opened the interaction, so there is nothing to take from it.
    // End closes what Begin opened.
    app.Screen().Begin();
    EXPECT_TRUE(app.Screen().TakeFeedback().empty());
    app.Screen().End();
}

TEST_F(CursorHandleDragTest, DataBarsAreInstalledOneAtATimeAndReleased) {
    Standin::ScreenInteraction& screen = app.Screen();
    // A bar needs at least one field; 0 stands for no bar, which is also what the provider's fBar
    // starts as.
    EXPECT_EQ(sdk.CustomBarCreate(0), 0);
    const CustomBarRefID first = sdk.CustomBarCreate(1);
    const CustomBarRefID second = sdk.CustomBarCreate(2);
    // Fields count from 0, so index 1 is past the end of a bar with one field but is the last of a
    // bar with two.
    EXPECT_FALSE(sdk.CustomBarSetField(first, 1, {"past", "", false}));
    EXPECT_TRUE(sdk.CustomBarSetField(second, 1, {"B:", "2", true}));
    EXPECT_TRUE(sdk.CustomBarInstall(first));
    // Installing the second bar puts it in the first one's place on the screen without releasing
    // the first, which still counts at the end.
    EXPECT_TRUE(sdk.CustomBarInstall(second));
    ASSERT_TRUE(screen.InstalledBar().has_value());
    EXPECT_EQ(screen.InstalledBar()->at(1), (CustomBarField{"B:", "2", true}));
    EXPECT_TRUE(sdk.CustomBarRelease(second));
    // Releasing the installed bar leaves the screen empty; the first bar does not come back by
    // itself.
    EXPECT_FALSE(screen.InstalledBar().has_value());
    EXPECT_FALSE(sdk.CustomBarRelease(second));
    EXPECT_FALSE(sdk.CustomBarInstall(second));
    EXPECT_EQ(screen.BarCount(), 1u);
}

// The drag's start and current points: in plan in the plan projection, else from the reference point the
// provider handed at the press (or the press) to the cursor; the current tool point is the cursor in the
// world. The interactive 3D polygon is made on request, shown as 3D lines and removed by kind.
TEST_F(CursorHandleDragTest, DragPointsFollowTheProjectionAndTheReferencePoint) {
    // With the reference point at height 250, the 3D drag starts at 250 and is now at the given 7.
    // The plan drops both heights to 0. The world height differs from these: 1000 + 7 = 1007 in
    // 3D, and the handle's 1000 in the plan.
    const struct {
        const char* what;
        int16_t projection;
        bool reference;
        WorldPt3 start;
        WorldPt3 current;
        double cursorHeight; // in the world: in the plan the handle's, else the one given
    } kCases[] = {
        {"plan", 6, true, {110, 20, 0}, {300, 40, 0}, 1000},
        {"3D with reference point", 2, true, {110, 20, 250}, {300, 40, 7}, 1007},
        {"3D without", 2, false, {110, 20, 0}, {300, 40, 7}, 1007},
    };
    EXPECT_EQ(sdk.GetToolInteractiveObject(ObjectKinds::Polygon3D), nullptr) << "no tool, no drag";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Has to come before the three lambdas are set, as it clears them along with the calls.
        gHandles = {};
        sdk.SetLayerProjection(sdk.GetActiveLayer(), c.projection, false, false);
        std::vector<WorldPt3> seen;
        // Called at the move and again at the release, so seen ends up with four points: start and
        // current, twice.
        const auto points = [&seen](ICursorHandlesContext*) {
            WorldPt3 start, current;
            EXPECT_TRUE(gSDK->GetDragStartPoint(start));
            EXPECT_TRUE(gSDK->GetDragCurrentPoint(current));
            seen.insert(seen.end(), {start, current});
        };
        gHandles.onDown = [&](ICursorHandlesContext*) {
            if (c.reference)
                gSDK->SetDragReferencePoint({110, 20, 250});
            gSDK->ClearToolInteractiveObjects();
        };
        gHandles.onMove = [&](ICursorHandlesContext* context) {
            points(context);
            const MCObjectHandle polygon = gSDK->GetToolInteractiveObject(ObjectKinds::Polygon3D);
            // A failed ASSERT in a lambda leaves only the lambda; the drag and the checks after it
            // still run.
            ASSERT_NE(polygon, nullptr);
            // Asking again during the drag gives the same polygon, so vertices can be added over
            // several calls. A kind other than the 3D polygon gives null.
            EXPECT_EQ(gSDK->GetToolInteractiveObject(ObjectKinds::Polygon3D), polygon);
            EXPECT_EQ(gSDK->GetToolInteractiveObject(ObjectKinds::Polygon), nullptr);
            gSDK->AddVertex(polygon, {0, 0, 0});
            gSDK->AddVertex(polygon, gSDK->GetToolPtCurrent3D());
            // Comes after the vertices, since it turns the polygon as it stands into feedback. Two
            // vertices make one line, the fifth item of the move.
            gSDK->ShowToolInteractiveObjects();
        };
        gHandles.onComplete = [&](ICursorHandlesContext* context) {
            points(context);
            gSDK->RemoveToolInteractiveObjects(ObjectKinds::Polygon3D);
        };
        const std::optional<Standin::HandleDragResult> drag =
            Standin::DragCursorHandle(app, object, 0, {{300, 40, 7}}, true);
        ASSERT_TRUE(drag.has_value());
        EXPECT_EQ(drag->referencePoint.has_value(), c.reference);
        // The release repeats the move's pair because the cursor has not moved in between.
        EXPECT_THAT(seen, ElementsAre(c.start, c.current, c.start, c.current));
        ASSERT_EQ(drag->moves.size(), 1u);
        const std::vector<Standin::ScreenFeedbackItem>& feedback = drag->moves[0].feedback;
        ASSERT_EQ(feedback.size(), 5u);
        EXPECT_EQ(feedback[4].kind, Standin::FeedbackKind::Line3D);
        EXPECT_EQ(feedback[4].start, (WorldPt3{0, 0, 0}));
        EXPECT_EQ(feedback[4].end, (WorldPt3{300, 40, c.cursorHeight}))
            << "the cursor at its height in the world";
        EXPECT_TRUE(Standin::Document::Members(app.Doc().InteractiveObjects()).empty());
        WorldPt3 untouched{-1, -1, -1};
        EXPECT_FALSE(sdk.GetDragStartPoint(untouched)) << "no drag after the release";
    }
}

TEST_F(CursorHandleDragTest, ATypeWithoutCursorHandlesIsNotAsked) {
    const MCObjectHandle other = Create("A");
    EXPECT_FALSE(Standin::AskCursorHandle(app, other, 0).has_value());
    EXPECT_FALSE(Standin::DragCursorHandle(app, other, 0, {}, true).has_value());
    // A line is no plug-in object at all, so there is no type whose provider could be asked.
    EXPECT_FALSE(Standin::AskCursorHandle(app, sdk.CreateLine({0, 0}, {1, 0}), 0).has_value());
}

} // namespace
