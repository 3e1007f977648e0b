// The host's events of plug-in objects beyond regeneration: one event sink per type handed each event's
// object, the drag of an object with its drag messages and the move of the selection on the drop, the
// context menu, and the type's answers about its tool and about worksheet edits.

#include "standin/ParametricTestModule.h"
#include "standin/tools/ObjectContextMenu.h"

namespace {

using namespace ParametricTesting;
using ::testing::ElementsAre;

class ObjectEventsTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        a = Create("A", {10, 20, 0});
        b = Create("B", {50, 0, 0});
        gSinkScript.log.clear();
        gSinkScript.sinks.clear();
    }
    const Standin::UndoEvent& LastEvent() { return app.Doc().Journal().Events().back(); }

    MCObjectHandle a = nullptr;
    MCObjectHandle b = nullptr;
};

TEST_F(ObjectEventsTest, OneSinkServesEveryObjectOfTheTypeAndEveryEvent) {
    sdk.ResetObject(a);
    sdk.MoveObject(b, {1, 0, 0});
    sdk.ResetObject(b);
    ASSERT_EQ(gSinkScript.sinks.size(), 3u);
    EXPECT_EQ(gSinkScript.sinks[0], gSinkScript.sinks[1]);
    EXPECT_EQ(gSinkScript.sinks[1], gSinkScript.sinks[2]);
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("recalculate A", "end A", "state 1 B", "recalculate B", "end B"));
}

TEST_F(ObjectEventsTest, AfterANestedEventTheSinkHoldsTheOuterObjectAgain) {
    gSinkScript.onRecalculate = [this](MCObjectHandle object) {
        if (object != a)
            return;
        const MCObjectHandle member = sdk.CreateCustomObject("QV_TestRun", {}, 0); // regenerated nested
        sdk.SetObjectName(member, "M");
        sdk.ResetObject(member);
    };
    sdk.ResetObject(a);
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("recalculate A", "recalculate kind 86", "end kind 86", "state 13 kind 86",
                            "state 0 kind 86", "recalculate M", "end M", "end A"));
}

TEST_F(ObjectEventsTest, ADragSendsTheDragMessagesAndTheDropMovesTheSelectionInAnEventOfItsOwn) {
    sdk.SetSelected(b, true);
    ASSERT_TRUE(app.Drag().Run(a, {10, 20, 0}, {{40, 20, 0}, {110, 20, 0}}));
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag A", "drag A", "state 1 A"));
    EXPECT_THAT(gSinkScript.dragPoints, ElementsAre(WorldPt3{10, 20, 0}, WorldPt3{40, 20, 0},
                                                    WorldPt3{10, 20, 0}, WorldPt3{110, 20, 0}));
    ASSERT_EQ(app.Drag().Feedback().size(), 1u) << "each message draws anew";
    EXPECT_EQ(app.Drag().Feedback()[0].end, (WorldPt3{110, 20, 0}));
    EXPECT_EQ(a->matrix.offset, (WorldPt3{110, 20, 0}));
    EXPECT_EQ(b->matrix.offset, (WorldPt3{50, 0, 0})) << "a click on an object not selected selects it alone";
    EXPECT_FALSE(b->selected);
    EXPECT_EQ(gSinkScript.states.back().matrix.offset, (WorldPt3{100, 0, 0}));
    EXPECT_EQ(LastEvent().name, "Drag");
    WorldPt3 point;
    EXPECT_FALSE(sdk.GetDragStartPoint(point)) << "no drag after the drop";
    EXPECT_FALSE(sdk.GetDragCurrentPoint(point));
}

TEST_F(ObjectEventsTest, DraggingASelectedObjectMovesTheWholeSelectionDraggedObjectFirst) {
    sdk.SetSelected(a, true);
    sdk.SetSelected(b, true);
    ASSERT_TRUE(app.Drag().Run(b, {0, 0, 0}, {{0, 5, 0}}));
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag B", "state 1 B", "state 1 A"));
    EXPECT_EQ(a->matrix.offset, (WorldPt3{10, 25, 0}));
    EXPECT_EQ(b->matrix.offset, (WorldPt3{50, 5, 0}));
    ASSERT_EQ(LastEvent().records.size(), 4u) << "each moved object before and after";
}

TEST_F(ObjectEventsTest, ADragBackToItsStartMovesNothing) {
    const size_t events = app.Doc().Journal().Events().size();
    ASSERT_TRUE(app.Drag().Run(a, {0, 0, 0}, {{30, 0, 0}, {0, 0, 0}}));
    EXPECT_THAT(gSinkScript.log, ElementsAre("drag A", "drag A"));
    EXPECT_EQ(a->matrix.offset, (WorldPt3{10, 20, 0}));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events);
}

TEST_F(ObjectEventsTest, NothingIsDraggedWithoutAnObjectOfTheDrawingOrACursorPosition) {
    EXPECT_FALSE(app.Drag().Run(nullptr, {}, {{1, 0, 0}}));
    EXPECT_FALSE(app.Drag().Run(a, {}, {}));
    EXPECT_TRUE(gSinkScript.log.empty());
}

TEST_F(ObjectEventsTest, TheContextMenuShowsTheSinksItemsAndTheChoiceRunsInAnUndoEvent) {
    const std::vector<Standin::ContextMenuItem> items = Standin::OpenContextMenu(app, a);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Rename");
    EXPECT_EQ(items[0].id, 1);
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[2].id, 2);
    EXPECT_TRUE(a->selected);

    EXPECT_EQ(Standin::ChooseContextMenuItem(app, a, 1, items), 41);
    EXPECT_EQ(Standin::Document::Label(a), "Renamed");
    EXPECT_EQ(LastEvent().name, "Rename");
    ASSERT_EQ(LastEvent().records.size(), 2u);

    EXPECT_EQ(Standin::ChooseContextMenuItem(app, a, 9, items), 49)
        << "an id of no item reaches the sink too";
    EXPECT_EQ(LastEvent().name, "9");
    EXPECT_THAT(gSinkScript.log, ElementsAre("menu 1 A", "menu 9 Renamed"));
}

TEST_F(ObjectEventsTest, ObjectsWithoutAnExtensionHaveNoMenuAndNoChoice) {
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {1, 0});
    EXPECT_TRUE(Standin::OpenContextMenu(app, line).empty());
    EXPECT_FALSE(Standin::ChooseContextMenuItem(app, line, 1, {}).has_value());
    EXPECT_TRUE(gSinkScript.log.empty());
}

TEST_F(ObjectEventsTest, TheTypeNamesItsToolAndTheParametersWorksheetsMayNotChange) {
    EXPECT_EQ(app.ParametricTypes().ToolName("QV_TestRun"), "Test Run Tool");
    EXPECT_FALSE(app.ParametricTypes().AllowWorksheetEdit("QV_TestRun", "Width"));
    EXPECT_TRUE(app.ParametricTypes().AllowWorksheetEdit("QV_TestRun", "Shape"));
    EXPECT_EQ(app.ParametricTypes().ToolName("QV_NoSuchType"), "");
    EXPECT_TRUE(app.ParametricTypes().AllowWorksheetEdit("QV_NoSuchType", "Width"));
}

} // namespace
