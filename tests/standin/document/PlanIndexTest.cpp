// The host's question for the objects whose plan bounds meet a rectangle, answered from its index of
// places: after every kind of change an object is found where it lies and not where it lay, and the
// answer keeps to the traversal's layers, the type asked for and the drawing order.

#include "standin/ParametricTestModule.h"

#include <functional>
#include <optional>
#include <random>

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
        // Squares on either side of the origin were once filed under one key, so that leaving the first
        // of them left the second missing.
        {"across the origin, moved",
         [&] {
             return sdk.CreateLine({-25, -2000}, {3000, 2000});
         },
         [&](MCObjectHandle line) {
             sdk.MoveObject(line, {kFar, 0, 0});
         },
         kThere, kHere},
        {"across the origin, deleted",
         [&] {
             return sdk.CreateLine({-25, -2000}, {3000, 2000});
         },
         [&](MCObjectHandle line) { sdk.DeleteObject(line); }, std::nullopt, kHere},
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

// Random edits of a drawing of polygons, groups and regenerated objects, some of them inside undo events that
// are then undone: after every edit the index answers what a look at every object's bounds answers, the
// united bounds of some objects read from it what their bounds measured one by one unite to, and the
// index of types (TypeIndexTest.cpp), marked by the same changes, what a look at every object's type does.
class PlanIndexEditsTest : public PlanIndexTest {
protected:
    void SetUp() override {
        PlanIndexTest::SetUp();
        // A regeneration draws a line from the object's insertion point to the extent of the moment.
        gSinkScript.onRecalculate = [this](MCObjectHandle object) {
            while (const MCObjectHandle member = sdk.FirstMemberObj(object))
                sdk.DeleteObject(member);
            const MCObjectHandle line = sdk.Create3DPolygon();
            sdk.AddVertex(line, {0, 0, 0});
            sdk.AddVertex(line, {fExtent.x, fExtent.y, 0});
        };
    }

    double Coordinate() { return std::uniform_real_distribution<double>(-kRange, kRange)(fRandom); }
    WorldPt3 Point() { return {Coordinate(), Coordinate(), 0}; }
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(fRandom); }

    std::vector<MCObjectHandle> Objects() {
        std::vector<MCObjectHandle> objects;
        for (HostObject* layer : app.Doc().Layers())
            for (HostObject* object = layer->firstMember; object; object = object->next)
                objects.push_back(object);
        return objects;
    }
    // What every object's bounds say, in the drawing order.
    std::vector<HostObject*> Scanned(const WorldRect& rect) {
        std::vector<HostObject*> found;
        for (HostObject* object : Objects()) {
            const WorldRect bounds = app.Doc().Bounds(object);
            if (!bounds.IsEmpty() && bounds.left <= rect.right && rect.left <= bounds.right &&
                bounds.bottom <= rect.top && rect.bottom <= bounds.top)
                found.push_back(object);
        }
        return found;
    }
    // Some objects of the layers and a group's member, their bounds united by the host against those
    // measured one by one.
    void ExpectUnitedBoundsMeasured(int step) {
        std::vector<MCObjectHandle> some;
        for (MCObjectHandle object : Objects()) {
            if (fPick() % 3 == 0) // apart from the edits' choices, which stay as they were
                some.push_back(object);
            if (object->kind == ObjectKinds::Group && object->firstMember)
                some.push_back(object->firstMember);
        }
        WorldRect measured;
        for (MCObjectHandle object : some) {
            const WorldRect bounds = app.Doc().Bounds(object);
            if (bounds.IsEmpty())
                continue;
            measured = measured.IsEmpty() ? bounds
                                          : WorldRect{std::min(measured.left, bounds.left),
                                                      std::max(measured.top, bounds.top),
                                                      std::max(measured.right, bounds.right),
                                                      std::min(measured.bottom, bounds.bottom)};
        }
        EXPECT_EQ(sdk.GetObjectsBounds(some), measured) << "step " << step;
    }
    WorldRect Rectangle() {
        const WorldPt3 corner = Point();
        const double width = Below(4) == 0 ? 1e7 : Below(6000), height = Below(4) == 0 ? 1e7 : Below(6000);
        return {corner.x, corner.y + height, corner.x + width, corner.y};
    }

    MCObjectHandle Polygon(const WorldPt3& start, const WorldPt3& end) {
        const MCObjectHandle polygon = sdk.Create3DPolygon();
        sdk.AddVertex(polygon, start);
        sdk.AddVertex(polygon, end);
        return polygon;
    }
    MCObjectHandle Layer() {
        const std::vector<HostObject*> layers = app.Doc().Layers();
        return layers[Below(layers.size())];
    }

    void Create() {
        sdk.SetActiveLayer(Layer());
        switch (Below(4)) {
        case 0:
            Polygon(Point(), Point());
            break;
        case 1: {
            const MCObjectHandle polygon = Polygon(Point(), Point());
            sdk.AddObjectToContainer(polygon, sdk.CreateGroup());
            break;
        }
        case 2:
            fExtent = Point();
            sdk.CreateCustomObject("QV_TestRun", Point(), 0);
            break;
        default: // over more squares than are filed one by one
            Polygon({-kRange * 100, Coordinate(), 0}, {kRange * 100, Coordinate(), 0});
        }
    }
    // A vertex of a polygon, alone or in a group, moved; an object regenerated to another extent.
    void Resize(MCObjectHandle object) {
        fExtent = Point();
        if (object->kind == ObjectKinds::Parametric)
            return sdk.ResetObject(object);
        const MCObjectHandle polygon =
            object->kind == ObjectKinds::Group ? sdk.FirstMemberObj(object) : object;
        EXPECT_TRUE(sdk.SetVertex(polygon, int32_t(Below(2)), Point()));
    }
    // One edit of an object chosen at random; inside an undo event it is recorded as a command records it.
    void Edit(bool recorded = false) {
        const std::vector<MCObjectHandle> objects = Objects();
        if (objects.empty() || Below(5) == 0) {
            Create();
            if (recorded)
                sdk.AddAfterSwapObject(app.Doc().ActiveLayer()->lastMember);
            return;
        }
        const MCObjectHandle object = objects[Below(objects.size())];
        if (recorded)
            sdk.AddBeforeSwapObject(object);
        switch (Below(4)) {
        case 0:
            return sdk.MoveObject(object, Point());
        case 1:
            return Resize(object);
        case 2:
            return sdk.DeleteObject(object);
        default:
            sdk.AddObjectToContainer(object, Layer());
        }
    }
    // A few edits in one undo event, undone before it ends or by the user's undo after it ended.
    void EditAndUndo(int step) {
        sdk.SupportUndoAndRemove();
        for (size_t edits = 1 + Below(3); edits > 0; --edits) {
            Edit(true);
            ExpectUnitedBoundsMeasured(step);
        }
        if (Below(2) == 0)
            return sdk.UndoAndRemove();
        sdk.NameUndoEvent("Edits");
        sdk.EndUndoEvent();
        EXPECT_TRUE(app.Doc().UndoLastEvent());
    }

    static constexpr double kRange = 12000; // a dozen squares each way from the origin
    std::mt19937 fRandom{90};
    std::mt19937 fPick{91};
    WorldPt3 fExtent;
};

TEST_F(PlanIndexEditsTest, TheObjectsMeetingARectangleAreThoseWhoseBoundsMeetItAfterEveryEdit) {
    sdk.CreateLayer("Second");
    for (int step = 0; step < 3000; ++step) {
        if (Below(4) == 0)
            EditAndUndo(step);
        else
            Edit();
        ExpectUnitedBoundsMeasured(step);
        for (int question = 0; question < 3; ++question) {
            const WorldRect rect = Rectangle();
            ASSERT_EQ(app.Doc().ObjectsMeeting(TraversalOptions::Everything, rect), Scanned(rect))
                << "step " << step << ", question " << question;
        }
        std::vector<MCObjectHandle> runs = Objects();
        std::erase_if(runs, [](MCObjectHandle object) { return object->kind != ObjectKinds::Parametric; });
        ASSERT_EQ(sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_TestRun"}, {}, {}), runs)
            << "step " << step;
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
