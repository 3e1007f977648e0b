// The host's events of plug-in objects beyond regeneration: one event sink per type handed each event's
// object, the drag of an object with its drag messages and the move of the selection on the drop, the
// context menu, the type's answers about its tool and about worksheet edits, what the host tells a sink
// during a drag (the object under the cursor) and records of it (highlighting, drag points), and the
// plug-in style and edit events sent on the user's behalf.

#include "standin/ParametricTestModule.h"
#include "standin/tools/ObjectContextMenu.h"

namespace {

using namespace ParametricTesting;
using ::testing::ElementsAre;

class ObjectEventsTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        // Handle a sits at x 10, y 20 and b at x 50, y 0; the expected positions after each drag
        // are these plus the cursor's displacement.
        a = Create("A", {10, 20, 0});
        b = Create("B", {50, 0, 0});
        // Making an object already sends state and recalculation events, so both lists are emptied
        // to let each test see only the events it causes.
        gSinkScript.log.clear();
        gSinkScript.sinks.clear();
    }
    // Needs at least one recorded event, since back() on an empty list is undefined.
    const Standin::UndoEvent& LastEvent() { return app.Doc().Journal().Events().back(); }

    MCObjectHandle a = nullptr;
    MCObjectHandle b = nullptr;
};

TEST_F(ObjectEventsTest, OneSinkServesEveryObjectOfTheTypeAndEveryEvent) {
    sdk.ResetObject(a);
    sdk.MoveObject(b, {1, 0, 0});
    sdk.ResetObject(b);
    // The three actions leave one entry each, and equal pointers show that the same sink served
    // both objects and both kinds of event.
    ASSERT_EQ(gSinkScript.sinks.size(), 3u);
    EXPECT_EQ(gSinkScript.sinks[0], gSinkScript.sinks[1]);
    EXPECT_EQ(gSinkScript.sinks[1], gSinkScript.sinks[2]);
    // The move of B sends only a state event, as this type does not ask for a reset on a move. The
    // recalculation of B comes from the explicit reset after it.
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("recalculate A", "end A", "state 1 B", "recalculate B", "end B"));
}

TEST_F(ObjectEventsTest, AfterANestedEventTheSinkHoldsTheOuterObjectAgain) {
    // The hook runs for the nested object as well. Without this check each new member would create
    // another one and the recursion would not end.
    gSinkScript.onRecalculate = [this](MCObjectHandle object) {
        if (object != a)
            return;
        // Until it is named the member is logged by its kind, so its creation appears as "kind 86"
        // and its later reset as "M".
        const MCObjectHandle member = sdk.CreateCustomObject("QV_TestRun", {}, 0); // regenerated nested
        sdk.SetObjectName(member, "M");
        sdk.ResetObject(member);
    };
    sdk.ResetObject(a);
    // The closing "end A" is the point of the test: after two nested regenerations the shared sink
    // must again hold the object whose event is still running.
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("recalculate A", "state 13 kind 86", "state 0 kind 86", "recalculate kind 86",
                            "end kind 86", "recalculate M", "end M", "end A"));
}

TEST_F(ObjectEventsTest, ADragSendsTheDragMessagesAndTheDropMovesTheSelectionInAnEventOfItsOwn) {
    sdk.SetSelected(b, true);
    // Each cursor position gives one drag message, and the last one is where the drop happens.
    // From the start at x 10 to x 110 the displacement is 100.
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{40, 20, 0}, {110, 20, 0}}));
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag A", "drag A", "state 1 A"));
    // The points come in pairs, one pair per message: the drag's start, which stays the same, and
    // the current cursor position.
    EXPECT_THAT(gSinkScript.dragPoints, ElementsAre(WorldPt3{10, 20, 0}, WorldPt3{40, 20, 0},
                                                    WorldPt3{10, 20, 0}, WorldPt3{110, 20, 0}));
    ASSERT_EQ(app.Drag().Feedback().size(), 1u) << "each message draws anew";
    EXPECT_EQ(app.Drag().Feedback()[0].end, (WorldPt3{110, 20, 0}));
    // The object started at x 10 and moves by 100, which gives 110.
    EXPECT_EQ(a->matrix.offset, (WorldPt3{110, 20, 0}));
    EXPECT_EQ(b->matrix.offset, (WorldPt3{50, 0, 0})) << "a click on an object not selected selects it alone";
    EXPECT_FALSE(b->selected);
    // The state carries the displacement of the move, 100, and not the object's new position, 110.
    EXPECT_EQ(gSinkScript.states.back().matrix.offset, (WorldPt3{100, 0, 0}));
    EXPECT_EQ(LastEvent().name, "Drag");
    WorldPt3 point;
    EXPECT_FALSE(sdk.GetDragStartPoint(point)) << "no drag after the drop";
    EXPECT_FALSE(sdk.GetDragCurrentPoint(point));
}

TEST_F(ObjectEventsTest, DraggingASelectedObjectMovesTheWholeSelectionDraggedObjectFirst) {
    sdk.SetSelected(a, true);
    sdk.SetSelected(b, true);
    // The start point is not where b lies; only the difference between start and last cursor
    // position counts, here 5 in y. So a goes from y 20 to 25 and b from y 0 to 5.
    ASSERT_TRUE(app.Drag().Run(b, {0, 0, 0}, {{0, 5, 0}}));
    // Only the object under the drag gets the drag message, while both get the state event of the
    // move, the dragged one first although a was selected first.
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag B", "state 1 B", "state 1 A"));
    EXPECT_EQ(a->matrix.offset, (WorldPt3{10, 25, 0}));
    EXPECT_EQ(b->matrix.offset, (WorldPt3{50, 5, 0}));
    ASSERT_EQ(LastEvent().records.size(), 4u) << "each moved object before and after";
}

TEST_F(ObjectEventsTest, ADragBackToItsStartMovesNothing) {
    // The count is taken after the setup, whose own events would otherwise disturb the comparison
    // at the end.
    const size_t events = app.Doc().Journal().Events().size();
    // The last cursor position equals the start, so the displacement is zero. Both drag messages
    // are still sent, but there is no state event and no entry in the journal.
    ASSERT_TRUE(app.Drag().Run(a, {0, 0, 0}, {{30, 0, 0}, {0, 0, 0}}));
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag A", "drag A"));
    EXPECT_EQ(a->matrix.offset, (WorldPt3{10, 20, 0}));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events);
}

// Objects of a type that declares them reset on a move; the objects of ObjectEventsTest are not.
class ResetOnMoveTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        gSinkScript.definition.behaviour.resetOnMove = true;
        a = Create("A", {10, 20, 0});
        b = Create("B", {50, 0, 0});
        gSinkScript.log.clear();
        // The hook is set after both objects are made, so that the recalculations of their
        // creation do not add entries to eventsDuringResets.
        gSinkScript.onRecalculate = [this](MCObjectHandle) {
            // Records which undo event is open at the moment of the reset. "none" would mean that
            // the reset ran outside the drag's event and that its changes were not part of the
            // same undo step.
            const std::vector<Standin::UndoEvent>& open = app.Doc().Journal().OpenEvents();
            eventsDuringResets.push_back(open.empty() ? "none" : open.back().name.GetStdString());
        };
    }
    MCObjectHandle a = nullptr;
    MCObjectHandle b = nullptr;
    std::vector<std::string> eventsDuringResets;
};

TEST_F(ResetOnMoveTest, TheDropResetsEachMovedObjectOnceAfterTheWholeSelectionMovedInTheDragEvent) {
    sdk.SetSelected(a, true);
    sdk.SetSelected(b, true);
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{110, 20, 0}}));
    // Both state events come before the first recalculation, so an object that looks at its
    // neighbours while resetting finds them already moved.
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag A", "state 1 A", "state 1 B", "recalculate A", "end A",
                                             "recalculate B", "end B"));
    EXPECT_THAT(eventsDuringResets, ElementsAre("Drag", "Drag"));
    // Two objects with two records each make four; the resets inside the event add no further
    // ones.
    EXPECT_EQ(app.Doc().Journal().Events().back().records.size(), 4u) << "each moved object before and after";

    gSinkScript.log.clear();
    // The last argument false ends the drag without a drop, so the object stays where it is even
    // though the cursor moved.
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{200, 20, 0}}, false));
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{40, 20, 0}, {10, 20, 0}}));
    // One message from the drag without a drop and two from the drag back to its start make three.
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag A", "drag A", "drag A")) << "nothing moved, nothing reset";
}

TEST_F(ObjectEventsTest, NothingIsDraggedWithoutAnObjectOfTheDrawingOrACursorPosition) {
    EXPECT_FALSE(app.Drag().Run(nullptr, {}, {{1, 0, 0}}));
    // Without a cursor position there is no message to send and no place to drop, so the run is
    // refused even for a valid object.
    EXPECT_FALSE(app.Drag().Run(a, {}, {}));
    EXPECT_TRUE(gSinkScript.log.empty());
}

TEST_F(ObjectEventsTest, TheContextMenuShowsTheSinksItemsAndTheChoiceRunsInAnUndoEvent) {
    // Opening the menu also selects the object, as a right click does; the check on a->selected
    // below relies on it.
    const std::vector<Standin::ContextMenuItem> items = Standin::OpenContextMenu(app, a);
    // The separator counts as an item, so the sink's second command is at index 2.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Rename");
    EXPECT_EQ(items[0].id, 1);
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[2].id, 2);
    EXPECT_TRUE(a->selected);

    // The result is the sink's own answer, which grows with the id: 41 for id 1 and 49 for id 9.
    // It shows that the chosen id arrived unchanged.
    EXPECT_EQ(Standin::ChooseContextMenuItem(app, a, 1, items), 41);
    EXPECT_EQ(Standin::Document::Label(a), "Renamed");
    // The undo event takes its name from the text of the chosen item, which is why the items are
    // passed along with the id.
    EXPECT_EQ(LastEvent().name, "Rename");
    ASSERT_EQ(LastEvent().records.size(), 2u);

    EXPECT_EQ(Standin::ChooseContextMenuItem(app, a, 9, items), 49)
        << "an id of no item reaches the sink too";
    // No item carries this id, so there is no text to use and the event is named by the number
    // itself.
    EXPECT_EQ(LastEvent().name, "9");
    // The second line already shows the new label, since the first choice renamed the object.
    EXPECT_THAT(gSinkScript.log, ElementsAre("menu 1 A", "menu 9 Renamed"));
}

TEST_F(ObjectEventsTest, ObjectsWithoutAnExtensionHaveNoMenuAndNoChoice) {
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {1, 0});
    EXPECT_TRUE(Standin::OpenContextMenu(app, line).empty());
    // An empty result means that nobody was asked, which differs from a number answered by a sink.
    EXPECT_FALSE(Standin::ChooseContextMenuItem(app, line, 1, {}).has_value());
    EXPECT_TRUE(gSinkScript.log.empty());
}

TEST_F(ObjectEventsTest, TheTypeNamesItsToolAndTheParametersWorksheetsMayNotChange) {
    EXPECT_EQ(app.ParametricTypes().ToolName("QV_TestRun"), "Test Run Tool");
    EXPECT_FALSE(app.ParametricTypes().AllowWorksheetEdit("QV_TestRun", "Width"));
    EXPECT_TRUE(app.ParametricTypes().AllowWorksheetEdit("QV_TestRun", "Shape"));
    // An unknown type has nobody to ask: its tool name is empty and worksheet edits are allowed,
    // as nothing forbids them.
    EXPECT_EQ(app.ParametricTypes().ToolName("QV_NoSuchType"), "");
    EXPECT_TRUE(app.ParametricTypes().AllowWorksheetEdit("QV_NoSuchType", "Width"));
}

TEST_F(ObjectEventsTest, TheTypeAndItsSinkAreFoundFromItsRecordFormat) {
    const MCObjectHandle format = sdk.GetParametricFormat("QV_TestRun");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(sdk.GetParametricExtensionOfFormat(format), sdk.GetParametricExtension(a));
    // The setup emptied the list of sinks, so an event is sent first; back() below needs an entry.
    sdk.ResetObject(a);
    IParametricEventSink* sink = sdk.GetParametricEventSinkOfFormat(format);
    ASSERT_NE(sink, nullptr);
    // The interface pointer may point at a base part inside the sink and differ from the sink's
    // own address. The cast goes to the concrete type before the addresses are compared, and gives
    // null if the sink is of another type.
    EXPECT_EQ(static_cast<const void*>(dynamic_cast<TestRunSink*>(sink)), gSinkScript.sinks.back())
        << "the sink the host keeps for the type";
    EXPECT_FALSE(sink->AllowWorksheetEdit("Width"));
    EXPECT_TRUE(sink->AllowWorksheetEdit("Shape"));

    const MCObjectHandle plain = sdk.CreateRecordFormat("Plain", 1);
    // An object of a type that no extension of the module defines, so its format exists but has no
    // extension or sink behind it.
    sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
    const MCObjectHandle hostType = sdk.GetParametricFormat("Stake Object");
    ASSERT_NE(hostType, nullptr);
    // Four ways of having no extension: a null handle, an object instead of a format, a record
    // format that belongs to no type, and the format of a type without a module.
    for (const MCObjectHandle other : {MCObjectHandle(nullptr), a, plain, hostType}) {
        EXPECT_EQ(sdk.GetParametricExtensionOfFormat(other), nullptr);
        EXPECT_EQ(sdk.GetParametricEventSinkOfFormat(other), nullptr);
    }
}

// One row of the table: where the cursor is, whether the upper line belongs to the dragged
// selection, and the label of the object that must be found.
struct UnderCursorCase {
    const char* what;
    WorldPt3 cursor;
    bool upperSelected;   // dragged along with the object
    const char* expected; // null: nothing
};

TEST_F(ObjectEventsTest, DuringADragTheObjectUnderTheCursorIsTheTopmostOneNotDragged) {
    // The two lines lie exactly on each other, so only the drawing order decides between them; the
    // one made later is on top.
    const MCObjectHandle lower = sdk.CreateLine({0, 100}, {200, 100});
    const MCObjectHandle upper = sdk.CreateLine({0, 100}, {200, 100});
    sdk.SetObjectName(lower, "Lower");
    sdk.SetObjectName(upper, "Upper");
    // The cursor is 0.05 off the lines in the second row and 0.5 off in the third, so the pick
    // radius lies between the two.
    const UnderCursorCase cases[] = {
        {"on both lines", {100, 100, 0}, false, "Upper"},
        {"within the pick radius", {100, 100.05, 0}, false, "Upper"},
        {"beyond the pick radius", {100, 100.5, 0}, false, nullptr},
        {"the upper line dragged along", {100, 100, 0}, true, "Lower"},
    };
    for (const UnderCursorCase& each : cases) {
        std::vector<MCObjectHandle> seen;
        // The object under the cursor is asked for inside the message because it is known only
        // while the drag runs; after it the call gives null, as the last check shows.
        gSinkScript.onDrag = [&](MCObjectHandle) { seen.push_back(sdk.GetObjectUnderCursor()); };
        // The object must be selected before the drag. Dragging an unselected one would select it
        // alone and drop the upper line from the selection, which would spoil the last case.
        sdk.SetSelected(a, true);
        sdk.SetSelected(upper, each.upperSelected);
        // Without a drop nothing moves, so each case starts from the same drawing.
        ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {each.cursor}, false)) << each.what;
        ASSERT_EQ(seen.size(), 1u) << each.what;
        // Null becomes the word "nothing" on both sides, so that a missing object compares as text
        // and a failure stays readable.
        EXPECT_EQ(seen[0] ? Standin::Document::Label(seen[0]) : "nothing",
                  each.expected ? each.expected : "nothing")
            << each.what;
    }
    EXPECT_EQ(sdk.GetObjectUnderCursor(), nullptr) << "no drag, no tool";
}

TEST_F(ObjectEventsTest, TheHighlightingAndDragPointsASinkAsksForAreKeptForTheDrag) {
    const MCObjectHandle line = sdk.CreateLine({0, 100}, {200, 100});
    gSinkScript.onDrag = [&](MCObjectHandle) {
        // Each message clears first; otherwise the highlight of an earlier cursor position would
        // remain when the cursor has left the object.
        sdk.ClearToolHighlighting();
        WorldPt3 current;
        sdk.GetDragCurrentPoint(current);
        if (const MCObjectHandle under = sdk.GetObjectUnderCursor()) {
            sdk.HighlightObject(under);
            // The sink hands the host a point of its own, with the cursor's x but the line's y:
            // the cursor at 50, 100.05 gives the point 50, 100.
            sdk.SetDragPoint({current.x, 100, 0});
        }
    };
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{50, 100.05, 0}, {60, 300, 0}}, false));
    // A null entry stands for a clearing. The first message clears and highlights the line; the
    // second, far from it at y 300, only clears.
    EXPECT_THAT(app.Drag().Highlights().Events(), ElementsAre(nullptr, line, nullptr));
    EXPECT_TRUE(app.Drag().Highlights().Current().empty()) << "cleared by the last message";
    EXPECT_THAT(app.Drag().DragPoints(), ElementsAre(WorldPt3{50, 100, 0}));

    // This drag ends on the line, so the highlight stays current, and the recorded events begin
    // again instead of continuing the three from before.
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{50, 100, 0}}, false));
    EXPECT_THAT(app.Drag().Highlights().Current(), ElementsAre(line)) << "each drag starts anew";
    EXPECT_THAT(app.Drag().Highlights().Events(), ElementsAre(nullptr, line));

    // The records of the last drag stay readable after it, so the unchanged sizes below show that
    // these two calls added nothing.
    sdk.SetDragPoint({1, 2, 3});
    sdk.HighlightObject(line);
    EXPECT_EQ(app.Drag().DragPoints().size(), 1u) << "outside a drag the host ignores them";
    EXPECT_EQ(app.Drag().Highlights().Events().size(), 2u);
}

// What the module draws and asks for while its object is dragged: the drag state, the object under the
// cursor when it tracks the tool, feedback lines in the highlight colour and pen colour they were drawn
// with, and ovals on the screen with their pen, all kept for the last message.
TEST_F(ObjectEventsTest, DuringTheDragMessagesTheDragStateIsOneAndTheFeedbackKeepsItsColours) {
    const MCObjectHandle line = sdk.CreateLine({0, 100}, {200, 100});
    const TRGBColor yellow{64256, 62208, 1280};
    std::vector<int16_t> states;
    gSinkScript.dragKinds.clear();
    gSinkScript.onDrag = [&](MCObjectHandle) {
        states.push_back(sdk.GetDragState());
        // Both variables are set before the line is drawn, because a feedback line keeps the
        // highlight and pen colour in force at that moment. The checks below find them as yellow
        // and 11.
        sdk.SetProgramVariable(1809, TVariableBlock(yellow));
        sdk.SetProgramVariable(262, TVariableBlock(uint16_t(11)));
        sdk.DrawFeedbackLine3D({0, 0, 0}, {1, 1, 1});
        // The corners are given as left, top, right, bottom. The record turns them into a start at
        // the lower left, 48 and 98, and an end at the upper right, 52 and 102.
        sdk.DrawCoordEllipse({48, 102, 52, 98});
        sdk.TrackTool();
    };
    // The first position is far above the line and the second on it, so tracking gives null and
    // then the line.
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{50, 300, 0}, {50, 100, 0}}, false));
    EXPECT_THAT(states, ElementsAre(1, 1));
    EXPECT_THAT(gSinkScript.dragKinds, ElementsAre(ParametricMessageKind::Drag, ParametricMessageKind::Drag));
    EXPECT_THAT(app.Drag().Tracked(), ElementsAre(nullptr, line));
    // Two messages draw two lines each, but only those of the last message are kept, so there are
    // two and not four.
    ASSERT_EQ(app.Drag().Feedback().size(), 2u) << "the test sink's own line, then the one drawn here";
    EXPECT_EQ(app.Drag().Feedback()[1], (Standin::FeedbackLine{{0, 0, 0}, {1, 1, 1}}));
    EXPECT_EQ(app.Drag().Feedback()[1].highlight, yellow);
    EXPECT_EQ(app.Drag().Feedback()[1].penColor, 11);
    ASSERT_EQ(app.Drag().ScreenFeedback().size(), 1u) << "the last message's oval";
    const Standin::ScreenFeedbackItem& oval = app.Drag().ScreenFeedback()[0];
    EXPECT_EQ(oval.kind, Standin::FeedbackKind::Oval);
    EXPECT_EQ(oval.start, (WorldPt3{48, 98, 0}));
    EXPECT_EQ(oval.end, (WorldPt3{52, 102, 0}));
    EXPECT_EQ(oval.pen.foreground, 11);

    EXPECT_EQ(sdk.GetDragState(), 0) << "no drag";
    EXPECT_EQ(sdk.TrackTool(), nullptr);
    EXPECT_EQ(app.Drag().Tracked().size(), 2u) << "outside a drag nothing is tracked";
    EXPECT_TRUE(app.Screen().TakeFeedback().empty()) << "the screen draws nothing after the drag";
}

// The move that ends the drag belongs to it: a drag point handed by the moved object's state is kept.
TEST_F(ObjectEventsTest, ADragPointHandedWhileTheDropMovesTheObjectIsKept) {
    // The hook answers the state event of a move, which the drop sends after the last drag
    // message. No drag message hands a point here, so the one found below can only come from the
    // drop.
    gSinkScript.onState = [&](const ParametricObjectState& state) {
        if (state.type == 1)
            sdk.SetDragPoint({7, 8, 9});
    };
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{40, 20, 0}}));
    EXPECT_THAT(app.Drag().DragPoints(), ElementsAre(WorldPt3{7, 8, 9}));
    // This move sends the same state event and runs the same hook, but no drag is open, so its
    // point is ignored and the count stays at one.
    sdk.MoveObject(a, {1, 0, 0});
    EXPECT_EQ(app.Drag().DragPoints().size(), 1u) << "a move outside a drag hands none";
}

// Turns each recorded event into one line of event, object and answer, such as
// "OnCreatePluginStyle A 0", so that a whole sequence can be compared at once.
std::vector<std::string> EventTexts(const Standin::Application& app) {
    std::vector<std::string> texts;
    for (const Standin::ObjectEventRecord& record : app.Requests().objectEvents)
        texts.push_back(record.event + " " + record.object + " " + std::to_string(record.answer));
    return texts;
}

TEST_F(ObjectEventsTest, MakingAStyleEditingItAndFollowingItSendTheStyleEventsWithTheirDefaultAnswers) {
    HostObject* style = app.MakePluginStyle(a, "Probe style");
    ASSERT_NE(style, nullptr);
    EXPECT_THAT(EventTexts(app), ElementsAre("OnCreatePluginStyle A 0", "OnFinalizeCreatePluginStyle A 8"));
    // Emptied after every step, so that each expectation lists the events of one action only.
    app.Requests().objectEvents.clear();

    ASSERT_TRUE(app.ApplyPluginStyle(b, style));
    EXPECT_THAT(EventTexts(app), ElementsAre("OnUpdateStyledObject B 8", "OnFinalizeUpdateStyledObject B 8"));
    app.Requests().objectEvents.clear();

    ASSERT_TRUE(app.EditPluginStyle(style));
    // Editing a style sends its event to the object inside the style, not to a or b, so the
    // expected label is taken from the style's first member.
    const HostObject* own = style->firstMember;
    ASSERT_NE(own, nullptr);
    EXPECT_THAT(EventTexts(app), ElementsAre("OnEditPluginStyle " + Standin::Document::Label(own) + " -10"));
}

TEST_F(ObjectEventsTest, WhatCannotBeStyledOrEditedHearsNoStyleEvent) {
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {1, 0});
    HostObject* plainSymbol = app.Doc().CreateSymbolDefinition("Plain");
    // The sink is asked before the empty name is refused, so the first event is recorded although
    // no style results.
    EXPECT_EQ(app.MakePluginStyle(a, ""), nullptr);
    EXPECT_THAT(EventTexts(app), ElementsAre("OnCreatePluginStyle A 0")) << "no style, no finalize";
    app.Requests().objectEvents.clear();

    EXPECT_FALSE(app.ApplyPluginStyle(b, line));
    EXPECT_FALSE(app.EditPluginStyle(plainSymbol)) << "a symbol definition that is no style";
    EXPECT_FALSE(app.EditPluginStyle(line));
    // No value means that the object has no edit to ask for; an id of 0 from a sink would be a
    // value.
    EXPECT_FALSE(app.EditObject(line).has_value());
    EXPECT_TRUE(app.Requests().objectEvents.empty());
}

TEST_F(ObjectEventsTest, ADoubleClickAsksTheSinkForItsEditAndKeepsTheIdItSet) {
    // Zero is tested beside 7 because it must come back as an answer of the sink and not be taken
    // for a missing one.
    const struct { int sinkID; } cases[] = {{0}, {7}};
    for (const auto& each : cases) {
        gSinkScript.editID = each.sinkID;
        // Log and records are emptied in each round, since both are compared with exactly one
        // entry.
        gSinkScript.log.clear();
        app.Requests().objectEvents.clear();
        EXPECT_EQ(app.EditObject(a), each.sinkID);
        EXPECT_THAT(gSinkScript.log, ElementsAre("edit A"));
        ASSERT_EQ(app.Requests().objectEvents.size(), 1u);
        EXPECT_EQ(app.Requests().objectEvents[0].editID, each.sinkID);
        EXPECT_EQ(app.Requests().objectEvents[0].event, "OnSpecialEditID");
    }
}

} // namespace
