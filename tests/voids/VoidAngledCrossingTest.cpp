// Crossings at an angle, drawn as a user draws them: a duct crossing a wall at an angle in plan, a round duct
// through a turned wall and a sloped pipe through a slab each make their void; the run ends without a crash
// and leaves nothing behind. A void is measured and turned in its host's frame: in a wall its width runs
// along the wall, its height up and its length across; in a slab its width and height run in plan. Accepted,
// it cuts its slab where and as it stands however the slab is turned or moved; a void made unturned in a
// turned host is turned by the next run.

#include "VoidRunCrossingFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using VoidAngledCrossingTest = VoidRunCrossingFixture;

struct AngledCrossingCase {
    const char* what;
    // Draws the host and its collider and answers both.
    std::function<std::pair<MCObjectHandle, MCObjectHandle>()> draw;
    bool level; // the collider passes level through a wall, whole in height; else it rises through a slab
};

TEST_F(VoidAngledCrossingTest, ACrossingAtAnAngleMakesItsVoidWithoutACrash) {
    const double degree = std::numbers::pi / 180;
    Overrides rectangularDuct = kRectangularDuct400x200;
    rectangularDuct.emplace_back("Display", "1");
    const AngledCrossingCase cases[] = {
        {"a 400 × 200 duct crossing a wall at 45 degrees in plan",
         [&] {
             return std::pair(Wall({0, 0, 0}, {10000, 0, 0}),
                              Run(MEP::kDucting, {4000, -1500, 1500}, {7000, 1500, 1500}, rectangularDuct));
         },
         true},
        {"a round duct along y through a wall turned by 30 degrees",
         [&] {
             return std::pair(
                 Wall({0, 0, 0}, {10000 * std::cos(30 * degree), 10000 * std::sin(30 * degree), 0}),
                 Run(MEP::kDucting, {2500, 0, 1500}, {2500, 3000, 1500}, kSpiralDuct250));
         },
         true},
        {"a pipe sloped by 30 degrees through a slab",
         [&] {
             const double run = 1000 * std::cos(30 * degree), rise = 1000 * std::sin(30 * degree);
             return std::pair(PlaceSlab(), Run(MEP::kPiping, {2000 - run, 1500, 3150 - rise},
                                               {2000 + run, 1500, 3150 + rise}, kSteelPipeDN50));
         },
         false},
    };
    for (const AngledCrossingCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        const auto [host, collider] = row.draw();
        StoreBuilding();
        const WorldCube colliderCube = sdk.GetObjectCube(collider);
        // Level through a wall 3,000 high, the collider's height is whole in it; in a slab the void is as
        // high as the pipe's span along y in plan.
        const double netHeight = row.level ? colliderCube.upper.z - colliderCube.lower.z
                                           : colliderCube.upper.y - colliderCube.lower.y;
        Generate();
        EXPECT_EQ(Counts(), "1/0");
        ASSERT_THAT(AllVoids(), SizeIs(1));
        EXPECT_NEAR(Real(AllVoids().front(), "NetHeight"), netHeight, 1e-6);
        EXPECT_EQ(Param(AllVoids().front(), "__Host"), Reference(host));
        EXPECT_THAT(Reports(), ElementsAre("1 created, 0 updated"));
        EXPECT_THAT(LooseSolids(), IsEmpty());
        EXPECT_FALSE(app.Doc().Journal().IsOpen());
    }
}

struct HostFrameCase {
    const char* what;
    std::function<std::pair<MCObjectHandle, MCObjectHandle>()> draw;
    double netWidth, netHeight, length;
    WorldPt3 centre;    // the centre of the intersection's box
    double turnDegrees; // the host's turn about z
};

// With the mechanical and plumbing clearances of 50 around and above, a generated (rectangular) void is
// 100 wider and 100 higher than its net size.
TEST_F(VoidAngledCrossingTest, AVoidIsMeasuredAndTurnedInItsHostsFrame) {
    const double degree = std::numbers::pi / 180;
    const double c30 = std::cos(30 * degree), s30 = std::sin(30 * degree);
    Overrides rectangularDuct = kRectangularDuct400x200;
    rectangularDuct.emplace_back("Display", "1");
    // DN50 steel tube: 60.3 outside.
    const double dn50 = 60.3;
    const HostFrameCase cases[] = {
        {"a 400 × 200 duct along y through a wall along x",
         [&] {
             return std::pair(Wall({0, 0, 0}, {4000, 0, 0}),
                              Run(MEP::kDucting, {1000, -1000, 1500}, {1000, 1000, 1500}, rectangularDuct));
         },
         400,
         200,
         200,
         {1000, 0, 1500},
         0},
        {"a 400 × 200 duct along x through a wall along y",
         [&] {
             return std::pair(Wall({0, 0, 0}, {0, 4000, 0}),
                              Run(MEP::kDucting, {-1000, 1000, 1500}, {1000, 1000, 1500}, rectangularDuct));
         },
         400,
         200,
         200,
         {0, 1000, 1500},
         90},
        {"a 400 × 200 duct square to a wall at 30 degrees",
         [&] {
             // The duct runs along the wall's normal (-sin 30, cos 30) through the point 2,000 along it.
             const WorldPt3 through{2000 * c30, 2000 * s30, 1500};
             return std::pair(Wall({0, 0, 0}, {4000 * c30, 4000 * s30, 0}),
                              Run(MEP::kDucting, {through.x + 1000 * s30, through.y - 1000 * c30, 1500},
                                  {through.x - 1000 * s30, through.y + 1000 * c30, 1500}, rectangularDuct));
         },
         400,
         200,
         200,
         {2000 * c30, 2000 * s30, 1500},
         30},
        {"a DN50 pipe along y through a wall along x",
         [&] {
             return std::pair(Wall({0, 0, 0}, {4000, 0, 0}),
                              Run(MEP::kPiping, {1000, -1000, 1500}, {1000, 1000, 1500}, kSteelPipeDN50));
         },
         dn50,
         dn50,
         200,
         {1000, 0, 1500},
         0},
        {"a DN50 riser through a slab",
         [&] {
             return std::pair(PlaceSlab(),
                              Run(MEP::kPiping, {2000, 1500, 2000}, {2000, 1500, 4500}, kSteelPipeDN50));
         },
         dn50,
         dn50,
         300,
         {2000, 1500, 3150},
         0},
    };
    for (const HostFrameCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        const auto [host, collider] = row.draw();
        StoreBuilding();
        Generate();
        ASSERT_THAT(AllVoids(), SizeIs(1));
        const MCObjectHandle made = AllVoids().front();
        EXPECT_EQ(Param(made, "__Host"), Reference(host));
        EXPECT_EQ(Param(made, "__Source"), Reference(collider));
        EXPECT_NEAR(Real(made, "NetWidth"), row.netWidth, 1e-6);
        EXPECT_NEAR(Real(made, "NetHeight"), row.netHeight, 1e-6);
        EXPECT_NEAR(Real(made, "Length"), row.length, 1e-6);
        EXPECT_NEAR(Real(made, "GrossWidth"), row.netWidth + 100, 1e-6);
        EXPECT_NEAR(Real(made, "GrossHeight"), row.netHeight + 100, 1e-6);
        TransformMatrix placed;
        ASSERT_TRUE(sdk.GetObjectModelMatrix(made, placed));
        EXPECT_NEAR(placed.offset.x, row.centre.x, 1e-6);
        EXPECT_NEAR(placed.offset.y, row.centre.y, 1e-6);
        EXPECT_NEAR(placed.offset.z, row.centre.z, 1e-6);
        EXPECT_NEAR(placed.v[0][0], std::cos(row.turnDegrees * degree), 1e-9);
        EXPECT_NEAR(placed.v[0][1], std::sin(row.turnDegrees * degree), 1e-9);
        EXPECT_NEAR(placed.v[2][2], 1, 1e-9);
        EXPECT_THAT(LooseSolids(), IsEmpty());
    }
}

} // namespace

struct SlabPlaceCase {
    const char* what;
    double turnDegrees; // the slab's turn about z
    WorldPt3 origin;    // where its own origin stands in the drawing
};

// A DN50 riser through the point (2,000, 1,500) of the slab's own plate, accepted: the slab's clip is the
// void's gross outline, 160.3 square with the plumbing clearances of 50, around that point and square to
// the slab's own axes, in the slab's coordinates, however the slab is turned and moved. The riser's body is
// a polygon of many sides, whose span across a turned slab falls short of its diameter by less than 0.05.
TEST_F(VoidAngledCrossingTest, AnAcceptedVoidCutsItsSlabWhereAndAsTheVoidStands) {
    const double half = (60.3 + 100) / 2;
    constexpr double kPolygonSpan = 0.05;
    const SlabPlaceCase cases[] = {
        {"a slab at the origin", 0, {0, 0, 3000}},
        {"a slab moved in plan", 0, {5000, -2000, 3000}},
        {"a slab turned by 30 degrees", 30, {0, 0, 3000}},
        {"a slab turned by -90 degrees and moved", -90, {5000, -2000, 3000}},
    };
    for (const SlabPlaceCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        const MCObjectHandle slab = PlaceTurnedSlab(row.turnDegrees, row.origin);
        const WorldPt3 through = OnPlate(row.turnDegrees, row.origin, 2000, 1500);
        Run(MEP::kPiping, {through.x, through.y, 2000}, {through.x, through.y, 4500}, kSteelPipeDN50);
        StoreBuilding();
        Generate();
        ASSERT_THAT(AllVoids(), SizeIs(1));
        InEvent([&] { Void(AllVoids().front()).SetStatus(MEP::kAccepted, false); });
        const std::vector<HostObject*> clips = ClipsOf(slab);
        ASSERT_THAT(clips, SizeIs(1));
        const std::vector<WorldPt3>& corners = clips.front()->points;
        ASSERT_THAT(corners, SizeIs(4));
        for (const double x : {2000 - half, 2000 + half})
            for (const double y : {1500 - half, 1500 + half})
                EXPECT_TRUE(std::any_of(corners.begin(), corners.end(),
                                        [&](const WorldPt3& corner) {
                                            return std::abs(corner.x - x) < kPolygonSpan &&
                                                   std::abs(corner.y - y) < kPolygonSpan;
                                        }))
                    << "no corner at (" << x << ", " << y << ")";
    }
}

struct UnturnedVoidCase {
    const char* what;
    std::function<MCObjectHandle()> draw; // draws the host and its collider, answers the host
    WorldPt3 centre;                      // the centre of the intersection's box
};

// A void made before voids were turned into their host's frame stands unturned at its place; the next run
// gives it its host's turn (30 degrees here) where it stands, so that its new body, measured in that frame,
// lies along the host and not across it.
TEST_F(VoidAngledCrossingTest, AnUpdateTurnsAVoidMadeUnturnedIntoItsHostsFrame) {
    const double degree = std::numbers::pi / 180;
    const double c30 = std::cos(30 * degree), s30 = std::sin(30 * degree);
    Overrides rectangularDuct = kRectangularDuct400x200;
    rectangularDuct.emplace_back("Display", "1");
    const WorldPt3 alongWall{2000 * c30, 2000 * s30, 1500};
    const WorldPt3 onPlate = OnPlate(30, {0, 0, 3000}, 2000, 1500);
    const UnturnedVoidCase cases[] = {
        {"a duct square to a wall at 30 degrees, its void held by the wall",
         [&] {
             const MCObjectHandle wall = Wall({0, 0, 0}, {4000 * c30, 4000 * s30, 0});
             Run(MEP::kDucting, {alongWall.x + 1000 * s30, alongWall.y - 1000 * c30, 1500},
                 {alongWall.x - 1000 * s30, alongWall.y + 1000 * c30, 1500}, rectangularDuct);
             return wall;
         },
         alongWall},
        {"a riser through a slab turned by 30 degrees",
         [&] {
             const MCObjectHandle slab = PlaceTurnedSlab(30, {0, 0, 3000});
             Run(MEP::kPiping, {onPlate.x, onPlate.y, 2000}, {onPlate.x, onPlate.y, 4500}, kSteelPipeDN50);
             return slab;
         },
         {onPlate.x, onPlate.y, 3150}},
    };
    for (const UnturnedVoidCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        const MCObjectHandle host = row.draw();
        StoreBuilding();
        Generate();
        ASSERT_THAT(AllVoids(), SizeIs(1));
        const MCObjectHandle made = AllVoids().front();
        InEvent([&] {
            TransformMatrix unturned;
            sdk.GetEntityMatrix(made, unturned);
            unturned.v[0][0] = unturned.v[1][1] = unturned.v[2][2] = 1;
            unturned.v[0][1] = unturned.v[1][0] = 0;
            sdk.SetEntityMatrix(made, unturned);
            sdk.ResetObject(made);
        });
        Generate();
        EXPECT_EQ(Counts(), "0/1");
        ASSERT_THAT(AllVoids(), SizeIs(1));
        EXPECT_EQ(AllVoids().front(), made);
        EXPECT_EQ(Param(made, "__Host"), Reference(host));
        TransformMatrix placed;
        ASSERT_TRUE(sdk.GetObjectModelMatrix(made, placed));
        EXPECT_NEAR(placed.v[0][0], c30, 1e-9);
        EXPECT_NEAR(placed.v[0][1], s30, 1e-9);
        EXPECT_NEAR(placed.v[1][0], -s30, 1e-9);
        EXPECT_NEAR(placed.v[1][1], c30, 1e-9);
        EXPECT_NEAR(placed.offset.x, row.centre.x, 1e-6) << "where it stood";
        EXPECT_NEAR(placed.offset.y, row.centre.y, 1e-6);
        EXPECT_NEAR(placed.offset.z, row.centre.z, 1e-6);
    }
}
