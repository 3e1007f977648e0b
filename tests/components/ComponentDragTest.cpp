// Dragging a component keeps its network joined: segment groups in line with the drag stretch to follow
// it, other neighbours move with it, each component of the network is walked once, and the feedback shows
// the neighbours where they will be.

#include "ComponentEventsFixture.h"

#include "components/JunctionLegs.h"
#include "services/DrawColors.h"
#include "support/PlanPlacements.h"

#include <cmath>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The tests build a small network, run a drag through the host and look at two things. After a
// cancelled drag the sink still holds what it filed to move and to stretch; after a dropped one
// the components are in their new places and the filing is emptied. That is why many tests run the
// same drag twice, first cancelled to read the filing, then dropped to check the placement.
class ComponentDragTest : public ComponentEventsFixture {
protected:
    // A dragged from `from` to `to` and dropped (or cancelled when not `drop`).
    void Drag(MCObjectHandle object, const WorldPt3& from, const WorldPt3& to, bool drop = true) {
        // The drag passes through one position, `to`. A failed assertion leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(app.Drag().Run(object, from, {to}, drop));
    }
    // The objects filed to stretch, in the order of filing. One that was filed at both of its ends
    // appears twice.
    static std::vector<MCObjectHandle> Stretched(const Zeruzid::MEPComponent_EventSink& sink) {
        std::vector<MCObjectHandle> objects;
        for (const sAdjacentComponent& record : sink.ComponentsToStretch())
            objects.push_back(record.object);
        return objects;
    }
};

// Three groups in a line along a direction at an angle in plan: before, the dragged one, after.
struct InLineCase {
    const char* name;
    // The direction of the line, from the x axis towards the y axis.
    double degrees;
    // Negative values drag backwards, towards the group before.
    double drag;        // along the line
    bool afterReversed; // the group after runs against the line
};

// The point at a distance from the origin in that direction, in plan. At 45 degrees a distance of
// 1000 gives about (707.1, 707.1, 0); a negative distance lies on the other side of the origin.
WorldPt3 Along(double degrees, double distance) {
    const double radians = degrees * M_PI / 180;
    return {distance * std::cos(radians), distance * std::sin(radians), 0};
}

// With a drag of 100 the dragged group goes from 1000-2000 to 1100-2100, the one before from
// 0-1000 to 0-1100 and the one after from 2000-3000 to 2100-3000. The neighbours keep their far
// ends and take up the drag in their length.
TEST_F(ComponentDragTest, GroupsInLineAreFiledToStretchAndFollowByTheDragLength) {
    const InLineCase cases[] = {
        {"along x, forwards", 0, 100, false},
        {"along x, backwards", 0, -100, false},
        {"along x, the group after reversed", 0, 100, true},
        {"at 45 degrees, forwards", 45, 100, false},
        {"at 45 degrees, backwards, reversed", 45, -100, true},
    };
    for (const InLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at = [&c](double distance) { return Along(c.degrees, distance); };
        const MCObjectHandle before = Group({at(0), at(1000)});
        const MCObjectHandle dragged = Group({at(1000), at(2000)});
        // Reversed, the group has its joined end as the second vertex instead of the first, so the
        // stretch has to pick the end that touches and not a fixed index.
        const MCObjectHandle after =
            c.afterReversed ? Group({at(3000), at(2000)}) : Group({at(2000), at(3000)});

        // Cancelled, so nothing is placed and the filing can be read from the sink.
        Drag(dragged, at(1500), at(1500 + c.drag), false);
        Zeruzid::MEPComponent_EventSink& sink = PipeSink();
        // The order counts: first the neighbour at the end of the dragged group, then the one at
        // its start.
        EXPECT_THAT(Stretched(sink), ElementsAre(after, before));
        EXPECT_TRUE(sink.ObjectsToMove().empty());
        EXPECT_TRUE(sink.DragPending());

        // The same drag once more, now dropped. It starts from the original places because the
        // cancelled one changed none.
        Drag(dragged, at(1500), at(1500 + c.drag));
        ExpectPlaced(dragged, {at(1000 + c.drag), at(2000 + c.drag)}, "the dragged group");
        ExpectPlaced(before, {at(0), at(1000 + c.drag)}, "the group before");
        // Stretching keeps the order of the vertices, so the reversed group still lists its far
        // end at 3000 first.
        if (c.afterReversed)
            ExpectPlaced(after, {at(3000), at(2000 + c.drag)}, "the group after");
        else
            ExpectPlaced(after, {at(2000 + c.drag), at(3000)}, "the group after");
        // The next case is laid out from the same origin; groups left over from this one would be
        // found there as neighbours.
        for (const MCObjectHandle object : {before, dragged, after})
            sdk.DeleteObject(object);
    }
}

// The group in line keeps its far end, so the elbow and branch beyond it stay where they are.
TEST_F(ComponentDragTest, WhatLiesBeyondAGroupInLineStays) {
    // A chain in which each component starts where the one before it ends: the dragged group, a
    // group in line with the drag, an elbow and a branch along y.
    const MCObjectHandle dragged = Group(kAlongX);
    const MCObjectHandle inLine = Group({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle elbow =
        Create(MEP::kPiping, MEP::kElbow, {{2000, 0, 0}, {2100, 0, 0}, {2100, 100, 0}});
    const MCObjectHandle branch = Group({{2100, 100, 0}, {2100, 1000, 0}});

    Drag(dragged, {500, 0, 0}, {600, 0, 0}, false);
    // The walk ends at the group that stretches. Its far end at 2000 does not move, so the elbow
    // and the branch are filed neither to stretch nor to move.
    EXPECT_THAT(Stretched(PipeSink()), ElementsAre(inLine));
    EXPECT_TRUE(PipeSink().ObjectsToMove().empty());

    Drag(dragged, {500, 0, 0}, {600, 0, 0});
    ExpectPlaced(inLine, {{1100, 0, 0}, {2000, 0, 0}}, "the group in line");
    ExpectPlaced(elbow, {{2000, 0, 0}, {2100, 0, 0}, {2100, 100, 0}}, "the elbow beyond it");
    ExpectPlaced(branch, {{2100, 100, 0}, {2100, 1000, 0}}, "the branch beyond it");
}

// The neighbours are parallel to the dragged group but at right angles to the drag, so stretching
// them along their own direction could not follow it. They are filed to move instead.
TEST_F(ComponentDragTest, ASidewaysDragFilesTheNeighboursToMoveAndChangesNone) {
    const MCObjectHandle before = Group(kAlongX);
    const MCObjectHandle dragged = Group({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle after = Group({{2000, 0, 0}, {3000, 0, 0}});

    Drag(dragged, {1500, 0, 0}, {1500, 200, 0}, false);
    EXPECT_THAT(PipeSink().ObjectsToMove(), ElementsAre(after, before));
    EXPECT_TRUE(PipeSink().ComponentsToStretch().empty());
    // Here a cancelled drag with nothing to stretch leaves this false, whereas the drag along the
    // line, which filed both neighbours to stretch, leaves it true.
    EXPECT_FALSE(PipeSink().DragPending());

    Drag(dragged, {1500, 0, 0}, {1500, 200, 0});
    // The dragged group goes to y = 200 by itself, and its neighbours stay at y = 0.
    ExpectPlaced(dragged, {{1000, 200, 0}, {2000, 200, 0}}, "the dragged group");
    ExpectPlaced(before, {{0, 0, 0}, {1000, 0, 0}}, "nothing was filed to stretch, so nothing follows");
    ExpectPlaced(after, {{2000, 0, 0}, {3000, 0, 0}}, "the group after");
    EXPECT_TRUE(PipeSink().DragPending()) << "the move state empties the drag's filing";
    EXPECT_TRUE(PipeSink().ObjectsToMove().empty());
}

// The selected neighbour moves with the selection, once: the host moves it, the sink leaves it.
TEST_F(ComponentDragTest, ASelectedParallelNeighbourIsFiledToMoveAndMovesOnce) {
    const MCObjectHandle before = Group(kAlongX);
    const MCObjectHandle dragged = Group({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle after = Group({{2000, 0, 0}, {3000, 0, 0}});
    // Both are selected before the drag, so the host's own move takes the two of them along
    // together.
    sdk.SetSelected(dragged, true);
    sdk.SetSelected(after, true);

    Drag(dragged, {1500, 0, 0}, {1600, 0, 0}, false);
    // This group is in line with the drag and would be stretched if it were not selected. The one
    // before is not selected and stretches as usual.
    EXPECT_THAT(PipeSink().ObjectsToMove(), ElementsAre(after));
    EXPECT_THAT(Stretched(PipeSink()), ElementsAre(before));

    Drag(dragged, {1500, 0, 0}, {1600, 0, 0});
    // Moved by 100 once. If the sink moved it again after the host, it would lie at 2200 to 3200.
    ExpectPlaced(after, {{2100, 0, 0}, {3100, 0, 0}}, "the selected neighbour");
    ExpectPlaced(before, {{0, 0, 0}, {1100, 0, 0}}, "the neighbour not selected");
}

// A square of four groups: the far side is reached from both ends but walked once, and stretched at both.
TEST_F(ComponentDragTest, ALoopIsWalkedOnceAndMovesAsAWhole) {
    // The groups run round the square, each starting where the last one ends. The right and left
    // sides are across the drag and move; the top is parallel to it and stretches.
    const MCObjectHandle dragged = Group(kAlongX);
    const MCObjectHandle right = Group({{1000, 0, 0}, {1000, 1000, 0}});
    const MCObjectHandle top = Group({{1000, 1000, 0}, {0, 1000, 0}});
    const MCObjectHandle left = Group({{0, 1000, 0}, {0, 0, 0}});

    Drag(dragged, {500, 0, 0}, {600, 0, 0}, false);
    // The order in which the two sides are reached is left open.
    EXPECT_THAT(PipeSink().ObjectsToMove(), UnorderedElementsAre(right, left));
    // The top is filed twice, once reached through the right side and once through the left.
    EXPECT_THAT(Stretched(PipeSink()), ElementsAre(top, top));
    // The index tells which vertex of the top is meant: 0 is the one it shares with the right
    // side, 1 the one it shares with the left.
    std::vector<int32_t> ends;
    for (const sAdjacentComponent& record : PipeSink().ComponentsToStretch())
        ends.push_back(record.otherSpotIndex);
    EXPECT_THAT(ends, UnorderedElementsAre(0, 1)) << "once at each end";

    Drag(dragged, {500, 0, 0}, {600, 0, 0});
    ExpectPlaced(right, {{1100, 0, 0}, {1100, 1000, 0}}, "right");
    // Both ends shift by 100, from 1000 to 1100 and from 0 to 100, so the top keeps its length of
    // 1000.
    ExpectPlaced(top, {{1100, 1000, 0}, {100, 1000, 0}}, "top");
    ExpectPlaced(left, {{100, 1000, 0}, {100, 0, 0}}, "left");
}

// The drag is cancelled, so the elbow itself has not moved and the lines show where it would be.
// With 50 added in y its corner (1100, 0) becomes (1100, 50), where the first line ends and the
// second begins.
TEST_F(ComponentDragTest, AnElbowNeighbourShowsTwoLinesThroughItsMovedCorner) {
    const MCObjectHandle dragged = Group(kAlongX);
    const MCObjectHandle elbow =
        Create(MEP::kPiping, MEP::kElbow, {{1000, 0, 0}, {1100, 0, 0}, {1100, 100, 0}});
    ASSERT_NE(elbow, nullptr);
    Drag(dragged, {500, 0, 0}, {500, 50, 0}, false);
    EXPECT_THAT(PipeSink().ObjectsToMove(), ElementsAre(elbow));
    EXPECT_THAT(app.Drag().Feedback(), ElementsAre(Standin::FeedbackLine{{1000, 50, 0}, {1100, 50, 0}},
                                                   Standin::FeedbackLine{{1100, 50, 0}, {1100, 150, 0}}));
}

// The run of the junction goes from 1000 to 1200, so its middle is at 1100, and at y = 50 after
// the drag. The legs are drawn from there, one up and one down.
TEST_F(ComponentDragTest, AJunctionNeighbourShowsOneLinePerLegFromItsMiddle) {
    const MCObjectHandle dragged = Group(kAlongX);
    const MCObjectHandle junction = Create(MEP::kPiping, MEP::kJunction, {{1000, 0, 0}, {1200, 0, 0}});
    // The first leg is given a direction but no length, the second a length of 150.
    sUserData_JunctionLeg radiusLong, ownLength;
    radiusLong.direction = {0, 1, 0};
    ownLength.direction = {0, -1, 0};
    ownLength.length = 150;
    InEvent([&] { JunctionLegs::Write(junction, {radiusLong, ownLength}); });
    // Comes after the legs are written, so that the junction is regenerated with them before the
    // drag looks at it.
    sdk.ResetObject(junction);

    Drag(dragged, {500, 0, 0}, {500, 50, 0}, false);
    EXPECT_THAT(PipeSink().ObjectsToMove(), ElementsAre(junction));
    // First the run, then the legs in the order they were written. The leg without a length is
    // drawn 100 long, from 50 to 150; the other goes its own 150, from 50 to -100.
    EXPECT_THAT(app.Drag().Feedback(), ElementsAre(Standin::FeedbackLine{{1000, 50, 0}, {1200, 50, 0}},
                                                   Standin::FeedbackLine{{1100, 50, 0}, {1100, 150, 0}},
                                                   Standin::FeedbackLine{{1100, 50, 0}, {1100, -100, 0}}));
}

// The colour is read back from the host's program variable once the drag is over, so the test sees
// what the drag set and not how it was drawn.
TEST_F(ComponentDragTest, TheFeedbackIsGreen) {
    const MCObjectHandle dragged = Group(kAlongX);
    // Gives the drag a neighbour; its handle is not needed.
    Group({{1000, 0, 0}, {2000, 0, 0}});
    Drag(dragged, {500, 0, 0}, {600, 0, 0}, false);
    TVariableBlock colour;
    ASSERT_TRUE(sdk.GetProgramVariable(1809, colour));
    TRGBColor rgb;
    ASSERT_TRUE(colour.GetRGBColor(rgb));
    EXPECT_EQ(rgb, Colors::Green());
}

// The group starts exactly where the line ends, so by position alone it would count as a
// neighbour. The line is no component, and therefore nothing is walked from it.
TEST_F(ComponentDragTest, TheSinkHandedAnObjectThatIsNoComponentFilesNothing) {
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {1000, 0});
    Group({{1000, 0, 0}, {2000, 0, 0}});
    Zeruzid::MEPComponent_EventSink& sink = PipeSink();
    // No event is sent here, so the test sets the handle that the sink works on by itself.
    sink.SetParametricHandle(line);
    // The message passed in comes back as the result.
    EXPECT_EQ(sink.OnDrag(ParametricMessage{7}), 7);
    // The host keeps this sink for later events, so the line must not remain in it.
    sink.SetParametricHandle(nullptr);
    EXPECT_TRUE(sink.ObjectsToMove().empty());
    EXPECT_TRUE(sink.ComponentsToStretch().empty());
    EXPECT_TRUE(sink.DragPending());
}

// The line touches the start of the group at (1000, 0). This time the drag goes through the host
// and is dropped, yet the group stays and no feedback is drawn.
TEST_F(ComponentDragTest, DraggingAnObjectThatIsNoComponentChangesNoComponent) {
    const MCObjectHandle line = sdk.CreateLine({1000, 0}, {1000, 500});
    const MCObjectHandle group = Group({{1000, 0, 0}, {2000, 0, 0}});
    Drag(line, {1000, 0, 0}, {1100, 0, 0});
    ExpectPlaced(group, {{1000, 0, 0}, {2000, 0, 0}}, "the group beside the line");
    EXPECT_TRUE(app.Drag().Feedback().empty());
}

// The pipe type's sink regenerates a segment group inside another event of the sink: the group's members
// regenerate nested through the same sink, which holds the outer object again afterwards.
TEST_F(ComponentDragTest, ANestedRegenerationLeavesTheSinkWithTheOuterObject) {
    const MCObjectHandle outer = Group(kAlongX);
    const MCObjectHandle group = Group({{1000, 0, 0}, {2000, 0, 0}});
    // Read after the groups were made, so that regenerations during their creation are not
    // counted.
    const int32_t regenerations = group->regenerations;
    MCObjectHandle heldAfter = nullptr;
    // The lambda runs while the event for the outer object is under way; the reset inside it
    // starts a second event of the same type before the first has ended.
    app.ParametricTypes().Send(outer, [&](IParametricEventSink&) {
        sdk.ResetObject(group);
        // Read directly after the nested regeneration. A sink that merely cleared its handle when
        // that ended would hold null here, and one that never restored it would hold the group.
        heldAfter = PipeSink().GetParametricHandle();
    });
    EXPECT_EQ(group->regenerations, regenerations + 1);
    EXPECT_EQ(heldAfter, outer);
    EXPECT_EQ(PipeSink().GetParametricHandle(), nullptr) << "no event under way";
}

// The drag reads the components the host finds near each run it walks from, not every component: far from
// the origin and on a turned run it still finds the run in line at one end and the rising run at the other
// (whose plan is a point), and none of the runs beside it that meet nothing.
TEST_F(ComponentDragTest, NeighboursFarFromTheOriginAndOnATurnedRunAreFoundAmongThoseNearIt) {
    const WorldPt3 far{4.0e6, -2.5e6, 0};
    for (const double degrees : {0.0, 30.0, 135.0}) {
        SCOPED_TRACE(std::to_string(degrees) + " degrees");
        // A point given along the run, across it (90 degrees further round) and in height, then
        // shifted to the far position. At 0 degrees, 1000 along and 300 across gives (far.x +
        // 1000, far.y + 300, 0).
        const auto at = [&](double along, double across = 0, double z = 0) {
            const WorldPt3 a = Along(degrees, along), b = Along(degrees + 90, across);
            return WorldPt3{far.x + a.x + b.x, far.y + a.y + b.y, z};
        };
        // Rises from -3000 to the start of the dragged run. Both ends have the same x and y, and
        // it is at right angles to the drag, so it moves and does not stretch.
        const MCObjectHandle rising = Group({at(1000, 0, -3000), at(1000)});
        const MCObjectHandle dragged = Group({at(1000), at(2000)});
        const MCObjectHandle after = Group({at(2000), at(3000)});
        // The order matters below: places 3 and 4 are the runs at -300 and at 300.
        std::vector<MCObjectHandle> network{rising, dragged, after};
        // These run parallel to the drag along the full 3000, so if they were taken for neighbours
        // they would show up among the runs to stretch. They touch none of the others.
        for (const double across : {-300.0, 300.0})
            network.push_back(Group({at(0, across), at(3000, across)}));

        Drag(dragged, at(1500), at(1600), false);
        EXPECT_THAT(Stretched(PipeSink()), ElementsAre(after));
        EXPECT_THAT(PipeSink().ObjectsToMove(), ElementsAre(rising));

        Drag(dragged, at(1500), at(1600));
        ExpectPlaced(dragged, {at(1100), at(2100)}, "the dragged run");
        ExpectPlaced(after, {at(2100), at(3000)}, "the run in line, stretched");
        ExpectPlaced(rising, {at(1100, 0, -3000), at(1100)}, "the rising run, moved");
        ExpectPlaced(network[3], {at(0, -300), at(3000, -300)}, "a run beside it");
        ExpectPlaced(network[4], {at(0, 300), at(3000, 300)}, "a run beside it");
        // Removed before the next angle, since the layouts share the same far position.
        for (const MCObjectHandle object : network)
            sdk.DeleteObject(object);
    }
}

// Adds a check that takes its points in the axes in which the network is drawn, so that one set of
// numbers serves for each placement.
class TurnedNetworkDragTest : public ComponentDragTest {
protected:
    // Turns or mirrors the drawn points just as the network was, then compares the object with
    // them.
    void ExpectPlacedAs(const PlanPlacement& c, MCObjectHandle object, const std::vector<WorldPt3>& drawn,
                        const std::string& what) {
        std::vector<WorldPt3> expected;
        for (const WorldPt3& point : drawn)
            expected.push_back(PlacedBy(c, point));
        ExpectPlaced(object, expected, what);
    }
};

// Main-1 rises along y to an elbow, Main-2 runs on along x through a transition into Main-3. Dragged
// 500 mm across, Main-2 takes its elbow, transition and Main-3 along and Main-1 stretches to keep the
// elbow: so in the layer's axes, and so again wherever the network was turned or mirrored to.
TEST_F(TurnedNetworkDragTest, ATurnedOrMirroredNetworkDragsAsTheUnturnedOne) {
    const PlanPlacement cases[] = {
        {"not turned", 0, false},           {"turned 15 degrees", 15, false},
        {"turned 90 degrees", 90, false},   {"turned 120 degrees", 120, false},
        {"turned 179 degrees", 179, false}, {"mirrored", 0, true},
    };
    // The five paths join end to start, from (0, 0, 0) up to the elbow and on to (4000, 3100, 0).
    const std::vector<WorldPt3> main1{{0, 0, 0}, {0, 3000, 0}};
    const std::vector<WorldPt3> elbow{{0, 3000, 0}, {0, 3100, 0}, {100, 3100, 0}};
    const std::vector<WorldPt3> main2{{100, 3100, 0}, {2100, 3100, 0}};
    const std::vector<WorldPt3> transition{{2100, 3100, 0}, {2200, 3100, 0}};
    const std::vector<WorldPt3> main3{{2200, 3100, 0}, {4000, 3100, 0}};
    // The path is taken by value, so the drawn ones stay as they are for the next case.
    const auto across = [](std::vector<WorldPt3> path) {
        for (WorldPt3& point : path)
            point.y += 500;
        return path;
    };
    for (const PlanPlacement& c : cases) {
        SCOPED_TRACE(c.name);
        // Listed in the order in which they join; the checks below use these places, with the
        // dragged Main-2 at 2.
        const std::vector<MCObjectHandle> network{
            Group(main1), Create(MEP::kPiping, MEP::kElbow, elbow), Group(main2),
            Create(MEP::kPiping, MEP::kTransition, transition), Group(main3)};
        for (const MCObjectHandle object : network)
            ASSERT_NE(object, nullptr);
        // The network is made in the layer's axes and then placed as a whole, so it is turned or
        // mirrored before the drag begins.
        PlaceObjects(app, c, network);

        // Both points go through the placement too, so the 500 is across Main-2 in whatever
        // direction that now runs. Main-1 is in line with the drag and grows from 3000 to 3500;
        // the others lie on the far side of the elbow and shift as they are.
        Drag(network[2], PlacedBy(c, {1100, 3100, 0}), PlacedBy(c, {1100, 3600, 0}));
        ExpectPlacedAs(c, network[0], {{0, 0, 0}, {0, 3500, 0}}, "Main-1, stretched");
        ExpectPlacedAs(c, network[1], across(elbow), "the elbow");
        ExpectPlacedAs(c, network[2], across(main2), "Main-2");
        ExpectPlacedAs(c, network[3], across(transition), "the transition");
        ExpectPlacedAs(c, network[4], across(main3), "Main-3");
        for (const MCObjectHandle object : network)
            sdk.DeleteObject(object);
    }
}

// Needs no host and no sink object, since the function is static and judges by the record and the
// direction it is given.
TEST(ComponentDragDirection, ANeighbourIsInTheDirectionWhenParallelWithinRounding) {
    struct Case {
        const char* name;
        VWFC::Math::VWPoint3D path;
        // Not necessarily of length 1: the last two cases pass an offset that is mostly across the
        // path.
        VWFC::Math::VWPoint3D direction;
        bool inDirection;
        // Whether the direction points the way the path runs; expected false wherever the
        // neighbour is not in the direction.
        bool sameSense;
    };
    const double diagonal = std::sqrt(0.5);
    // Where true is expected, the part of the direction that lies along the path has a size of 1.
    // It is 0 for the one across, 0.9 in the last case, and for (1000, 1, 0) against x about
    // 0.9999995, which is already too little. The diagonals reach 1 apart from rounding.
    const Case cases[] = {
        {"along x", {1000, 0, 0}, {1, 0, 0}, true, true},
        {"against x", {1000, 0, 0}, {-1, 0, 0}, true, false},
        {"at 45 degrees", {1000, 1000, 0}, {diagonal, diagonal, 0}, true, true},
        {"at 45 degrees against", {1000, 1000, 0}, {-diagonal, -diagonal, 0}, true, false},
        {"across", {1000, 0, 0}, {0, 1, 0}, false, false},
        {"slightly off", {1000, 1, 0}, {1, 0, 0}, false, false},
        {"an offset of 1 mm along", {1000, 0, 0}, {1, 5, 0}, true, true},
        {"an offset below 1 mm along", {1000, 0, 0}, {0.9, 5, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sAdjacentComponent record;
        // A straight path from the origin; the other fields of the record keep their defaults.
        record.path.AddVertex(VWFC::Math::VWPoint3D(0, 0, 0));
        record.path.AddVertex(c.path);
        // Starts as false, so for the cases that expect false the check shows that it was not set
        // to true, not that it was written.
        bool sameSense = false;
        EXPECT_EQ(Zeruzid::MEPComponent_EventSink::IsInDirection(record, c.direction, sameSense),
                  c.inDirection);
        EXPECT_EQ(sameSense, c.sameSense);
    }
}

} // namespace
