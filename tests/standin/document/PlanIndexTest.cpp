// The host's question for the objects whose plan bounds meet a rectangle, answered from its index of
// places: after every kind of change an object is found where it lies and not where it lay, and the
// answer keeps to the traversal's layers, the type asked for and the drawing order.

#include "standin/ParametricTestModule.h"

#include <functional>
#include <optional>

namespace {

using namespace ParametricTesting;

constexpr double kFar = 50000;
const WorldPt3 kHere{50, 0, 0};
const WorldPt3 kThere{kFar + 50, 0, 0};

WorldRect Around(const WorldPt3& point) {
    return {point.x - 1, point.y + 1, point.x + 1, point.y - 1};
}

class PlanIndexTest : public ParametricFixture {
protected:
    std::vector<MCObjectHandle> FoundAt(const WorldPt3& point, int16_t option = TraversalOptions::AllDrawing,
                                        const TXString& universalName = {}) {
        return sdk.FindObjectsInRect(option, Around(point), universalName);
    }
    bool Finds(MCObjectHandle object, const WorldPt3& point) {
        const std::vector<MCObjectHandle> found = FoundAt(point);
        return std::ranges::find(found, object) != found.end();
    }
    // A line from (0, 0) to (100, 0): it lies at kHere.
    MCObjectHandle Line() { return sdk.CreateLine({0, 0}, {100, 0}); }
};

struct PlaceChange {
    const char* name;
    std::function<MCObjectHandle()> make; // an object lying at kHere
    std::function<void(MCObjectHandle)> change;
    std::optional<WorldPt3> after; // where it lies after the change; none when it is gone
    WorldPt3 left;                 // where it no longer lies
};

TEST_F(PlanIndexTest, AnObjectIsFoundWhereItLiesAfterEveryChangeAndNotWhereItLay) {
    WorldPt3 regeneratedAt = kHere;
    // Each regeneration replaces the contents with a locus.
    gSinkScript.onRecalculate = [&](MCObjectHandle object) {
        while (const MCObjectHandle member = sdk.FirstMemberObj(object))
            sdk.DeleteObject(member);
        sdk.CreateLocus3D(regeneratedAt);
    };
    const PlaceChange cases[] = {
        {"created", [&] { return Line(); }, [](MCObjectHandle) {}, kHere, kThere},
        {"moved", [&] { return Line(); },
         [&](MCObjectHandle line) {
             sdk.MoveObject(line, {kFar, 0, 0});
         },
         kThere, kHere},
        {"deleted", [&] { return Line(); }, [&](MCObjectHandle line) { sdk.DeleteObject(line); },
         std::nullopt, kHere},
        {"matrix set", [&] { return Create("Placed"); },
         [&](MCObjectHandle object) {
             TransformMatrix matrix;
             matrix.offset = {kFar, 0, 0};
             sdk.SetEntityMatrix(object, matrix);
         },
         kThere, kHere},
        {"member's vertex edited",
         [&] {
             const MCObjectHandle polygon = sdk.Create3DPolygon();
             sdk.AddVertex(polygon, {0, 0, 0});
             sdk.AddVertex(polygon, {100, 0, 0});
             const MCObjectHandle group = sdk.CreateGroup();
             EXPECT_TRUE(sdk.AddObjectToContainer(polygon, group));
             return group;
         },
         [&](MCObjectHandle group) {
             sdk.SetVertex(sdk.FirstMemberObj(group), 0, {kFar + 100, 0, 0});
             sdk.SetVertex(sdk.FirstMemberObj(group), 1, {kFar, 0, 0});
         },
         kThere, kHere},
        {"contents regenerated", [&] { return Create("Regenerated"); },
         [&](MCObjectHandle object) {
             regeneratedAt = kThere;
             sdk.ResetObject(object);
         },
         kThere, kHere},
        {"moved and undone", [&] { return Line(); },
         [&](MCObjectHandle line) {
             sdk.SupportUndoAndRemove();
             sdk.AddBeforeSwapObject(line);
             sdk.MoveObject(line, {kFar, 0, 0});
             EXPECT_TRUE(Finds(line, kThere)) << "moved";
             sdk.UndoAndRemove();
         },
         kHere, kThere},
        {"deleted and undone", [&] { return Line(); },
         [&](MCObjectHandle line) {
             sdk.SupportUndoAndRemove();
             sdk.DeleteObject(line);
             EXPECT_FALSE(Finds(line, kHere)) << "deleted";
             sdk.UndoAndRemove();
         },
         kHere, kThere},
        // A change made after the object's undo record, through nothing the host watches, while the event
        // is open: objects recorded in an open event are filed anew at every question.
        {"changed after its record", [&] { return Create("Recorded"); },
         [&](MCObjectHandle object) {
             sdk.SupportUndoAndRemove();
             sdk.AddBeforeSwapObject(object);
             EXPECT_TRUE(Finds(object, kHere)) << "recorded";
             object->matrix.offset = {kFar, 0, 0};
             EXPECT_TRUE(Finds(object, kThere)) << "changed in the event";
             sdk.EndUndoEvent();
         },
         kThere, kHere},
    };
    for (const PlaceChange& each : cases) {
        SCOPED_TRACE(each.name);
        regeneratedAt = kHere;
        const MCObjectHandle object = each.make();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(Finds(object, kHere)) << "made";
        each.change(object);
        if (each.after)
            EXPECT_TRUE(Finds(object, *each.after));
        EXPECT_FALSE(Finds(object, each.left));
        if (app.Doc().Contains(object))
            sdk.DeleteObject(object);
    }
}

TEST_F(PlanIndexTest, TheAnswerKeepsToTheLayersTheTypeAndTheDrawingOrder) {
    const MCObjectHandle first = Line();
    const MCObjectHandle run = Create("Run", kHere);
    const MCObjectHandle locked = Line();
    sdk.SetLocked(locked, true);
    const MCObjectHandle last = Line();
    const MCObjectHandle hiddenLayer = sdk.CreateLayer("Hidden");
    sdk.SetActiveLayer(hiddenLayer);
    const MCObjectHandle hidden = Line();
    sdk.SetLayerVisibility(hiddenLayer, -1);
    const MCObjectHandle away = sdk.CreateLine({1000, 1000}, {1100, 1000});
    // Large enough to be filed everywhere rather than square by square.
    const MCObjectHandle huge = sdk.CreateLine({-1e7, -1e7}, {1e7, 1e7});
    sdk.SetActiveLayer(sdk.ParentObject(first));
    for (const MCObjectHandle selected : {first, locked, hidden})
        sdk.SetSelected(selected, true);
    const struct {
        int16_t option;
        std::vector<MCObjectHandle> found;
    } cases[] = {
        {TraversalOptions::AllSelected, {first, locked, hidden}},
        {TraversalOptions::AllEditable, {first, run, last}},
        {TraversalOptions::AllVisible, {first, run, locked, last}},
        {TraversalOptions::AllDrawing, {first, run, locked, last, hidden, huge}},
        {TraversalOptions::AllSymbolDefs, {}},
        {TraversalOptions::AllSelectedAndEditable, {first}},
        {TraversalOptions::AllObjects, {first, run, locked, last, hidden, huge}},
        {TraversalOptions::Everything, {first, run, locked, last, hidden, huge}},
        {7, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoundAt(kHere, c.option), c.found) << "option " << c.option;
    EXPECT_THAT(FoundAt(kHere, TraversalOptions::AllDrawing, "QV_TestRun"), ::testing::ElementsAre(run));
    EXPECT_THAT(FoundAt({1050, 1000, 0}), ::testing::ElementsAre(away, huge));
    EXPECT_THAT(sdk.FindObjectsInRect(TraversalOptions::AllDrawing, WorldRect{}, {}), ::testing::IsEmpty())
        << "an empty rectangle";

    // An object put back among the others by an undo keeps its place in the drawing order.
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(run);
    sdk.UndoAndRemove();
    EXPECT_THAT(FoundAt(kHere, TraversalOptions::AllVisible),
                ::testing::ElementsAre(first, run, locked, last));
}

} // namespace
