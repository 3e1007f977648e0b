// Breaks of walls: a break of kind 1 puts a copy of an object into the wall, placed along the wall's centre
// line at the break's height; the copy belongs to the wall (parent, traversal, deletion, duplication, undo,
// saving) and follows the wall's moves.

#include "standin/DocumentFixture.h"
#include "standin/document/WallObject.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Standin::Document;
using ::testing::IsEmpty;

// Drives the sdk calls that add, read, move and delete breaks of walls and compares what the host
// answers with the objects the wall then holds. Tests start from one straight wall, 4000 long
// along the x axis, and a plug-in object, the probe, that stands beside it. They add a break, take
// the wall's new last member as the copy and measure it in layer coordinates, whatever the
// placement of the wall. From there they move, delete, duplicate, undo, save or load and check
// that wall, break and copy still agree.
class WallBreakHostTest : public DocumentFixture {
protected:
    void SetUp() override {
        wall = Wall({0, 0, 0}, {4000, 0, 0});
        doc.DefineParametricType({"QV_Probe", "Probe", {{"ID", 1, "-1", {}, {}, {}}}});
        probe = doc.CreateParametric("QV_Probe");
        // The probe stands 500 off the centre line, so a copy at offset 1000 and height 2500,
        // which belongs at (1000, 0, 2500), differs from it in y.
        probe->matrix = Document::PlacementMatrix({1000, 500, 2500}, 0);
        ASSERT_TRUE(doc.SetName(probe, "probe"));
    }

    HostObject* Wall(const WorldPt3& start, const WorldPt3& end) {
        HostObject* made = doc.CreateObject(ObjectKinds::Wall);
        made->points = {start, end};
        made->wall = {200, 2700};
        return made;
    }

    // The numbers besides object and height are fixed, and the tests that compare whole records
    // expect them back unchanged.
    static WallBreakRecord Record(MCObjectHandle object, double height) {
        return {object, 0, height, 3, 0, 2, 0};
    }

    // Adds a kind-1 break of the object and answers the copy the wall holds.
    HostObject* Break(MCObjectHandle object, double offset, double height, HostObject* onWall = nullptr) {
        HostObject* target = onWall ? onWall : wall;
        EXPECT_TRUE(sdk.AddBreak(target, offset, kWallBreakKind_Object, Record(object, height)));
        // A new copy is the last member of the wall, so this is right only straight after a
        // successful add.
        return target->lastMember;
    }

    // What the host answers of a break: its offset, kind and record; none when it answers false.
    struct AnsweredBreak {
        double offset = 0;
        int16_t kind = 0;
        WallBreakRecord record;
    };
    std::optional<AnsweredBreak> BreakAt(MCObjectHandle target, int32_t index) {
        AnsweredBreak answered;
        if (!sdk.GetBreak(target, index, answered.offset, answered.kind, answered.record))
            return std::nullopt;
        return answered;
    }

    // Where the object stands in its layer.
    static WorldPt3 InLayer(const HostObject* object) { return Document::PlacementInLayer(object).offset; }

    // Turns go through sines and cosines, where 90 degrees gives a cosine of about 6e-17 instead
    // of 0, so places are compared within 1e-9.
    static void ExpectNear(const WorldPt3& actual, const WorldPt3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
        EXPECT_NEAR(actual.z, expected.z, 1e-9);
    }

    // The turn of the object in its layer, in degrees about the z axis.
    static double TurnInLayer(const HostObject* object) {
        const TransformMatrix placement = Document::PlacementInLayer(object);
        // The first row is the direction of the object's x axis: for a turn of 30 it holds (0.866,
        // 0.5), and atan2 gives 30 back. Results lie between -180 and 180, so expected turns must
        // too.
        return std::atan2(placement.v[0][1], placement.v[0][0]) * 180 / M_PI;
    }

    HostObject* wall = nullptr;
    HostObject* probe = nullptr;
};

struct WallBreakPlaceCase {
    const char* what;
    WorldPt3 start;
    WorldPt3 end;
    TransformMatrix wallPlacement;
    double objectTurn; // degrees about z
    double offset;
    double height;
    WorldPt3 expected; // in the layer
};

TEST_F(WallBreakHostTest, TheCopyStandsAtTheOffsetAlongTheWallAndAtTheHeightKeepingItsTurn) {
    const TransformMatrix unmoved;
    // Offsets count from the wall's start along its centre line: backwards, 1000 from x 4000 is x
    // 3000; on the diagonal of length 5000, 2500 is halfway, at (1500, 2000). In the placed wall,
    // the point (1000, 0, 500) turns by 90 degrees to (0, 1000, 500) and shifts by (100, 200, 300)
    // to (100, 1200, 800). Offsets 0 and 4000, the two ends, are both allowed.
    const WallBreakPlaceCase cases[] = {
        {"along x", {0, 0, 0}, {4000, 0, 0}, unmoved, 0, 1000, 2500, {1000, 0, 2500}},
        {"backwards", {4000, 0, 0}, {0, 0, 0}, unmoved, 0, 1000, 2500, {3000, 0, 2500}},
        {"along y, the object turned", {500, 0, 0}, {500, 3000, 0}, unmoved, 30, 750, 100, {500, 750, 100}},
        {"diagonal", {0, 0, 0}, {3000, 4000, 0}, unmoved, 0, 2500, 0, {1500, 2000, 0}},
        {"at its start", {0, 0, 0}, {4000, 0, 0}, unmoved, 0, 0, 1200, {0, 0, 1200}},
        {"at its end", {0, 0, 0}, {4000, 0, 0}, unmoved, 0, 4000, 1200, {4000, 0, 1200}},
        {"a wall placed up and turned",
         {0, 0, 0},
         {4000, 0, 0},
         Document::PlacementMatrix({100, 200, 300}, 90),
         45,
         1000,
         500,
         {100, 1200, 800}},
    };
    for (const WallBreakPlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* placed = Wall(c.start, c.end);
        placed->matrix = c.wallPlacement;
        probe->matrix = Document::PlacementMatrix({1, 2, 3}, c.objectTurn);
        HostObject* copy = Break(probe, c.offset, c.height, placed);
        ASSERT_NE(copy, probe);
        ExpectNear(InLayer(copy), c.expected);
        // The copy keeps its turn in the layer, not in the wall: on the wall turned by 90 degrees,
        // a copy at 45 is turned by -45 against the wall.
        EXPECT_NEAR(TurnInLayer(copy), c.objectTurn, 1e-9);
        EXPECT_EQ(copy->universalName, "QV_Probe");
        EXPECT_EQ(InLayer(probe), (WorldPt3{1, 2, 3})) << "the object stays";
    }
}

struct WallBreakRefusedCase {
    const char* what;
    std::function<MCObjectHandle()> wallOf;
    std::function<MCObjectHandle()> objectOf;
    int16_t kind;
    double offset;
    double height;
};

TEST_F(WallBreakHostTest, WhatMakesNoBreakAddsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    auto theWall = [this]() -> MCObjectHandle { return wall; };
    auto theProbe = [this]() -> MCObjectHandle { return probe; };
    // The wall is 4000 long, so 4000.5 is just past its end. NaN needs a case of its own because
    // it compares false with both bounds, and a check for being outside them would let it pass.
    // The wall without length is tried at offset 0, which lies within its range of 0 to 0, so the
    // range alone does not refuse it.
    const WallBreakRefusedCase cases[] = {
        {"an offset below 0", theWall, theProbe, 1, -1, 0},
        {"an offset beyond the wall's end", theWall, theProbe, 1, 4000.5, 0},
        {"an offset that is no number", theWall, theProbe, 1, nan, 0},
        {"a height that is not finite", theWall, theProbe, 1, 1000, infinity},
        {"a kind 0 break", theWall, theProbe, 0, 1000, 0},
        {"a kind 2 break", theWall, theProbe, 2, 1000, 0},
        {"no object", theWall, []() -> MCObjectHandle { return nullptr; }, 1, 1000, 0},
        {"a deleted object", theWall,
         [this]() -> MCObjectHandle {
             MCObjectHandle locus = sdk.CreateLocus3D({0, 0, 0});
             sdk.DeleteObject(locus);
             return locus;
         },
         1, 1000, 0},
        {"a layer", theWall, [this]() -> MCObjectHandle { return doc.ActiveLayer(); }, 1, 1000, 0},
        {"the wall itself", theWall, theWall, 1, 1000, 0},
        {"no wall",
         [this]() -> MCObjectHandle {
             return sdk.CreateLine({0, 0}, {4000, 0});
         },
         theProbe, 1, 1000, 0},
        {"a wall without length",
         [this]() -> MCObjectHandle {
             return Wall({10, 10, 0}, {10, 10, 0});
         },
         theProbe, 1, 0, 0},
    };
    for (const WallBreakRefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle target = c.wallOf();
        // Counted after the target is made, as some cases create one, and before the object is
        // asked for, which must therefore leave the count unchanged.
        const size_t objects = doc.Traverse(TraversalOptions::Everything).size();
        EXPECT_FALSE(sdk.AddBreak(target, c.offset, c.kind, Record(c.objectOf(), c.height)));
        EXPECT_EQ(sdk.GetNumBreaks(target), 0);
        EXPECT_EQ(doc.Traverse(TraversalOptions::Everything).size(), objects) << "no copy made";
    }
}

TEST_F(WallBreakHostTest, TheHostListsTheBreaksWithTheirValuesAndTheCopiesTheWallHolds) {
    HostObject* first = Break(probe, 1000, 2500);
    HostObject* second = Break(sdk.CreateLocus3D({0, 0, 0}), 3000, 0);
    ASSERT_EQ(sdk.GetNumBreaks(wall), 2);
    const auto answered = BreakAt(wall, 0);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->offset, 1000);
    EXPECT_EQ(answered->kind, kWallBreakKind_Object);
    // The record names the copy, not the probe that was handed in; the other values come back as
    // given.
    EXPECT_EQ(answered->record, (WallBreakRecord{first, 0, 2500, 3, 0, 2, 0}));
    const auto next = BreakAt(wall, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->offset, 3000);
    EXPECT_EQ(next->record.object, second);

    EXPECT_FALSE(BreakAt(wall, 2)) << "out of range";
    EXPECT_FALSE(BreakAt(wall, -1)) << "out of range";
    EXPECT_FALSE(BreakAt(probe, 0)) << "no wall";
    EXPECT_EQ(sdk.GetNumBreaks(probe), 0);
    EXPECT_EQ(sdk.GetNumBreaks(nullptr), 0);
}

TEST_F(WallBreakHostTest, TheWallIsTheCopysParentAndOnlyADescentIntoEveryContainerVisitsIt) {
    HostObject* copy = Break(probe, 1000, 2500);
    EXPECT_EQ(sdk.ParentObject(copy), wall);
    // The visits are compared by name, so copy, wall and probe each need a different one.
    ASSERT_TRUE(doc.SetName(copy, "copy"));
    ASSERT_TRUE(doc.SetName(wall, "wall"));
    struct Case {
        int16_t option;
        std::vector<std::string> visited;
    };
    // Descending into groups does not enter a wall; the copy shows up only with DescendEverywhere
    // or Everything, right after its wall and before the next object of the layer.
    const Case cases[] = {
        {TraversalOptions::AllDrawing, {"wall", "probe"}},
        {TraversalOptions::AllDrawing + TraversalOptions::DescendGroups, {"wall", "probe"}},
        {TraversalOptions::AllDrawing + TraversalOptions::DescendEverywhere, {"wall", "copy", "probe"}},
        {TraversalOptions::Everything, {"wall", "copy", "probe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<HostObject*> visited;
        sdk.ForEachObject(
            c.option,
            [](MCObjectHandle object, void* environment) {
                static_cast<std::vector<HostObject*>*>(environment)->push_back(object);
            },
            &visited);
        EXPECT_EQ(Labels(visited), c.visited);
    }
}

TEST_F(WallBreakHostTest, TheCopyGoesWithItsBreakAndWithTheWall) {
    struct Case {
        const char* what;
        std::function<void(HostObject* copy)> remove;
        bool wallStays;
    };
    // The functions capture this, not the wall, so they act on the wall made for the running case.
    // Deleting the wall comes last, because the checks after the loop need a deleted wall.
    const Case cases[] = {
        {"its break deleted", [this](HostObject*) { EXPECT_TRUE(sdk.DeleteBreak(wall, 0)); }, true},
        {"the copy deleted", [this](HostObject* copy) { sdk.DeleteObject(copy); }, true},
        {"the wall deleted", [this](HostObject*) { sdk.DeleteObject(wall); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh wall for each case; its first break gets index 0, the one DeleteBreak is called
        // with.
        wall = Wall({0, 0, 0}, {4000, 0, 0});
        HostObject* copy = Break(probe, 1000, 2500);
        HostObject* kept = Break(probe, 2000, 2500);
        c.remove(copy);
        EXPECT_FALSE(doc.Contains(copy));
        EXPECT_EQ(doc.Contains(kept), c.wallStays) << "the other break";
        EXPECT_EQ(sdk.GetNumBreaks(wall), c.wallStays ? 1 : 0);
        EXPECT_TRUE(doc.Contains(probe));
    }
    EXPECT_FALSE(sdk.DeleteBreak(wall, 0)) << "a deleted wall";
    EXPECT_FALSE(sdk.DeleteBreak(probe, 0)) << "no wall";
}

// The second of two breaks moved: it keeps its copy, which stands at the new place and height and keeps
// its turn; a place the wall refuses changes nothing.
TEST_F(WallBreakHostTest, AMovedBreakTakesItsCopyToTheNewPlace) {
    struct Case {
        const char* what;
        int32_t index;
        double offset;
        double height;
        bool moved;
    };
    // Each wall has breaks 0 and 1, so index 2 names none. Offset 4000 is the end and still
    // allowed, 4000.5 is not.
    const Case cases[] = {
        {"along and up", 1, 3000, 1200, true},
        {"to the wall's end", 1, 4000, 0, true},
        {"beyond the wall's end", 1, 4000.5, 1200, false},
        {"before its start", 1, -1, 1200, false},
        {"to a height that is no number", 1, 3000, std::numeric_limits<double>::quiet_NaN(), false},
        {"a break the wall does not have", 2, 3000, 1200, false},
    };
    probe->matrix = Document::PlacementMatrix({1, 2, 3}, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall = Wall({0, 0, 0}, {4000, 0, 0});
        Break(probe, 1000, 2500);
        HostObject* copy = Break(probe, 2000, 2500);
        // The record names no object, yet the move succeeds and the break keeps its copy: SetBreak
        // takes the other values and leaves the object alone.
        WallBreakRecord record = Record(nullptr, c.height);
        record.tag = 7;
        EXPECT_EQ(sdk.SetBreak(wall, c.index, c.offset, record), c.moved);
        const auto answered = BreakAt(wall, 1);
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->record.object, copy) << "the break keeps its copy";
        if (c.moved) {
            EXPECT_EQ(answered->offset, c.offset);
            EXPECT_EQ(answered->record.tag, 7);
            ExpectNear(InLayer(copy), {c.offset, 0, c.height});
        } else {
            EXPECT_EQ(answered->offset, 2000);
            EXPECT_EQ(answered->record.tag, 0);
            ExpectNear(InLayer(copy), {2000, 0, 2500});
        }
        EXPECT_NEAR(TurnInLayer(copy), 30, 1e-9);
        EXPECT_EQ(BreakAt(wall, 0)->offset, 1000) << "the other break";
    }
    EXPECT_FALSE(sdk.SetBreak(probe, 0, 1000, Record(nullptr, 0))) << "no wall";
}

TEST_F(WallBreakHostTest, ADuplicatedWallHoldsCopiesOfItsBreaksWithTheirParameters) {
    const int16_t number = Document::FieldIndex(Document::ParametricRecord(probe), "ID");
    ASSERT_GE(number, 0);
    // Set before the break is added, so the value passes from the probe to the copy and on to the
    // twin's copy; a copy made anew with the type's defaults would not hold 42.
    ASSERT_TRUE(Document::SetFieldValue(Document::ParametricRecord(probe), number, "42"));
    HostObject* copy = Break(probe, 1000, 2500);
    HostObject* twin = sdk.DuplicateObject(wall);
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(sdk.GetNumBreaks(twin), 1);
    const auto answered = BreakAt(twin, 0);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->offset, 1000);
    const WallBreakRecord& record = answered->record;
    // The twin's record points to the twin's own member; with the first wall's copy in it, two
    // walls would share one object.
    EXPECT_EQ(record, (WallBreakRecord{twin->firstMember, 0, 2500, 3, 0, 2, 0}));
    EXPECT_NE(record.object, copy);
    EXPECT_EQ(sdk.ParentObject(record.object), twin);
    EXPECT_EQ(Document::FieldValue(Document::ParametricRecord(record.object), number), TXString("42"));
    ExpectNear(InLayer(record.object), InLayer(copy));
    EXPECT_EQ(sdk.GetNumBreaks(wall), 1) << "the original keeps its own";
}

TEST_F(WallBreakHostTest, UndoingTheEventTakesTheBreakAwayAndBringsADeletedWallBackWithIt) {
    doc.OpenUndoEvent();
    // The wall is recorded inside the open event and before the break is added, so that undo has a
    // state without the break to go back to.
    doc.RecordUndo(Standin::UndoRecordKind::BothSwap, wall);
    HostObject* copy = Break(probe, 1000, 2500);
    doc.EndUndoEvent();
    ASSERT_TRUE(doc.UndoLastEvent().has_value());
    EXPECT_EQ(sdk.GetNumBreaks(wall), 0);
    EXPECT_FALSE(doc.Contains(copy));

    // Added outside an undo event, so undoing the deletion below has to return this break and not
    // remove it.
    Break(probe, 1500, 2000);
    doc.OpenUndoEvent();
    sdk.DeleteObject(wall);
    doc.EndUndoEvent();
    ASSERT_TRUE(doc.UndoLastEvent().has_value());
    ASSERT_TRUE(doc.Contains(wall));
    ASSERT_EQ(sdk.GetNumBreaks(wall), 1);
    ExpectNear(InLayer(wall->firstMember), {1500, 0, 2000});
}

TEST_F(WallBreakHostTest, TheBreaksAreSavedWithTheWallAndReadBack) {
    Break(probe, 1000, 2500);
    Break(sdk.CreateLocus3D({0, 0, 0}), 3000, 0);
    sdk.DeleteObject(probe);
    doc.AttachRecord(wall, doc.CreateRecordFormat("Fire rating")); // a record is no break
    const nlohmann::json saved = doc.Save();
    doc.Load(saved);
    EXPECT_EQ(doc.Save(), saved);
    // The wall is looked up again because loading rebuilds the drawing; it was created first and
    // so is the layer's first member.
    HostObject* read = doc.ActiveLayer()->firstMember;
    ASSERT_EQ(read->kind, ObjectKinds::Wall);
    ASSERT_EQ(sdk.GetNumBreaks(read), 2);
    const auto first = BreakAt(read, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->offset, 1000);
    EXPECT_EQ(first->kind, kWallBreakKind_Object);
    EXPECT_EQ(first->record, (WallBreakRecord{read->firstMember, 0, 2500, 3, 0, 2, 0}));
    EXPECT_EQ(first->record.object->universalName, "QV_Probe");
    ExpectNear(InLayer(first->record.object), {1000, 0, 2500});
    const auto second = BreakAt(read, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->record.object->kind, ObjectKinds::Locus);
    EXPECT_EQ(read->records.size(), 1u);
}

TEST_F(WallBreakHostTest, ASavedDrawingKeepsBreaksToTheObjectsOfWalls) {
    Break(sdk.CreateLocus3D({0, 0, 0}), 3000, 0);
    const nlohmann::json good = doc.Save();
    // The layer holds the wall, the probe and the locus in that order, so objects[0].objects[0] is
    // the copy and objects[1] the probe. Each case spoils one thing, and the message names the
    // path to it.
    const SpoiledDrawing cases[] = {
        {"a wall's object without its break",
         [](nlohmann::json& d) { d["layers"][0]["objects"][0]["objects"][0].erase("wallBreak"); },
         "layers[0].objects[0].objects[0]: an object of a wall needs its \"wallBreak\""},
        {"a break of another kind",
         [](nlohmann::json& d) { d["layers"][0]["objects"][0]["objects"][0]["wallBreak"]["kind"] = 2; },
         "layers[0].objects[0].objects[0].wallBreak.kind: the host makes breaks of kind 1 only"},
        {"a break on an object of the layer",
         [](nlohmann::json& d) {
             d["layers"][0]["objects"][1]["wallBreak"] =
                 d["layers"][0]["objects"][0]["objects"][0]["wallBreak"];
         },
         "layers[0].objects[1].wallBreak: only an object of a wall (68) stands for a break"},
    };
    ExpectRefused(good, cases);
}

TEST_F(WallBreakHostTest, TheCopiesFollowTheWallsMovesAndItsCentreLine) {
    HostObject* copy = Break(probe, 1000, 2500);
    sdk.MoveObject(wall, {0, 1000, 0});
    ExpectNear(InLayer(copy), {1000, 1000, 2500});
    TransformMatrix quarterTurn = Document::PlacementMatrix({}, 90);
    // The turn is about the layer's origin: (1000, 1000) goes to (-1000, 1000), and the wall now
    // runs from (-1000, 0) to (-1000, 4000).
    sdk.TransformObject(wall, quarterTurn);
    ExpectNear(InLayer(copy), {-1000, 1000, 2500});

    wall->points = {{4000, 0, 0}, {0, 0, 0}}; // the centre line turned round
    // The points were written directly, so the reset is what places the copy anew: from the new
    // start at (-1000, 4000), 1000 along the wall leads to (-1000, 3000).
    sdk.ResetObject(wall);
    ExpectNear(InLayer(copy), {-1000, 3000, 2500});
}

TEST_F(WallBreakHostTest, TheWallListsWhatItHoldsWithTheWallHoleGeometryOfEach) {
    HostObject* solid = sdk.CreateExtrude(sdk.CreateRectangle({0, 20}, {40, 0}), 0, 300);
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(probe, solid));
    HostObject* copy = Break(probe, 1000, 2500);
    HostObject* locus = Break(sdk.CreateLocus3D({0, 0, 0}), 3000, 0);
    const std::vector<Standin::WallObject::HeldObject> held = Standin::WallObject::HeldObjects(*wall);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].object, copy);
    ASSERT_NE(held[0].holeGeometry, nullptr);
    EXPECT_NE(held[0].holeGeometry, solid) << "the copy's own";
    // Being contained in the copy shows that the geometry was duplicated with the object and is
    // not shared with the probe.
    EXPECT_EQ(held[0].holeGeometry->container, copy);
    EXPECT_EQ(held[0].holeGeometry->extrusion, (Standin::ExtrudeSpan{0, 300}));
    EXPECT_EQ(held[1].object, locus);
    // Objects without a geometry are listed too, with null in its place, so callers have to test
    // it.
    EXPECT_EQ(held[1].holeGeometry, nullptr);
    EXPECT_THAT(Standin::WallObject::HeldObjects(*probe), IsEmpty()) << "no wall";
}

} // namespace
