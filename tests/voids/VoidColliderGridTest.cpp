// Which hosts and colliders the void generation intersects: boxes overlap, touching within the world
// tolerance included; the plan grid of the colliders hands a host every collider whose box overlaps its
// own, in collider order, and leaves out the colliders far from it.

#include "voids/VoidColliderGrid.h"
#include "voids/VoidCubes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace {

using VWFC::VWObjects::VoidColliderGrid;
using VWFC::VWObjects::VoidCubesOverlap;

// The corners go in as low x, y, z and then high x, y, z, and nothing here sorts them. Equal low
// and high values are allowed and give a box without extent on that axis, as the riser below has
// in plan.
WorldCube GridBox(double x0, double y0, double z0, double x1, double y1, double z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

// One row of the overlap table. The test asks for the pair in both orders, so a row needs to be
// written only one way round.
struct CubeOverlapCase {
    const char* what;
    WorldCube a;
    WorldCube b;
    bool overlap;
};

TEST(VoidCubesTest, BoxesOverlapWhenTheyShareOrTouchOnEveryAxis) {
    const WorldCube unit = GridBox(0, 0, 0, 100, 100, 100);
    // The far rows together bound how the tolerance may grow. A gap of 1 counts as touching
    // between boxes a million wide ending near 2e6, which is 5e-7 of the coordinate. The same
    // share of 5.8e9 would be 2900, yet the row with boxes 400 wide and 1000 apart there must stay
    // separate. A tolerance that grows with the coordinate alone therefore cannot pass both rows.
    const CubeOverlapCase cases[] = {
        {"inside", unit, GridBox(10, 10, 10, 20, 20, 20), true},
        {"across", unit, GridBox(50, -50, 50, 60, 150, 60), true},
        {"touching a face", unit, GridBox(100, 0, 0, 200, 100, 100), true},
        {"a gap within the tolerance", unit, GridBox(100 + 5e-5, 0, 0, 200, 100, 100), true},
        {"a gap beyond the tolerance", unit, GridBox(100.001, 0, 0, 200, 100, 100), false},
        {"apart in z only", unit, GridBox(0, 0, 200, 100, 100, 300), false},
        {"far off, the tolerance relative", GridBox(1e6, 0, 0, 2e6, 1, 1), GridBox(2e6 + 1, 0, 0, 3e6, 1, 1),
         true},
        {"a metre apart at national-grid coordinates", GridBox(5.8e9, 1e8, 0, 5.8e9 + 400, 1e8 + 200, 1),
         GridBox(5.8e9 + 1400, 1e8, 0, 5.8e9 + 1800, 1e8 + 200, 1), false},
        {"a gap within the tolerance at national-grid coordinates",
         GridBox(5.8e9, 1e8, 0, 5.8e9 + 400, 1e8 + 200, 1),
         GridBox(5.8e9 + 400 + 1e-4, 1e8, 0, 5.8e9 + 800, 1e8 + 200, 1), true},
        {"an empty box", unit, WorldCube(), false},
    };
    for (const CubeOverlapCase& row : cases) {
        EXPECT_EQ(VoidCubesOverlap(row.a, row.b), row.overlap) << row.what;
        EXPECT_EQ(VoidCubesOverlap(row.b, row.a), row.overlap) << row.what << ", the other way";
    }
}

TEST(VoidCubesTest, AnEmptyBoxHasNoExtentAndItsLowCornerIsTheOrigin) {
    EXPECT_EQ(VWFC::VWObjects::VoidCubeExtents(WorldCube()), VWFC::Math::VWPoint3D());
    EXPECT_EQ(VWFC::VWObjects::VoidCubeLow(WorldCube()), VWFC::Math::VWPoint3D());
    // The low corner is negative in x so that the extent is checked as a difference and not as the
    // high corner: 40 - (-10) = 50, 70 - 20 = 50 and 35 - 30 = 5.
    const WorldCube box = GridBox(-10, 20, 30, 40, 70, 35);
    EXPECT_EQ(VWFC::VWObjects::VoidCubeExtents(box), VWFC::Math::VWPoint3D(50, 50, 5));
    EXPECT_EQ(VWFC::VWObjects::VoidCubeLow(box), VWFC::Math::VWPoint3D(-10, 20, 30));
}

// The colliders a host meets, by the plain comparison with every collider.
std::vector<size_t> OverlappingByHand(const std::vector<WorldCube>& colliders, const WorldCube& host) {
    std::vector<size_t> found;
    for (size_t index = 0; index < colliders.size(); ++index)
        if (VoidCubesOverlap(host, colliders[index]))
            found.push_back(index);
    return found;
}

// The candidates may include colliders that only lie near the host, so the exact comparison is
// applied to them afterwards. What it cannot repair still shows in the result: a collider the grid
// left out, one it handed over twice, or a wrong order.
std::vector<size_t> OverlappingThroughGrid(const VoidColliderGrid& grid,
                                           const std::vector<WorldCube>& colliders, const WorldCube& host) {
    std::vector<size_t> found;
    for (size_t index : grid.Candidates(host))
        if (VoidCubesOverlap(host, colliders[index]))
            found.push_back(index);
    return found;
}

// The box moved in plan.
WorldCube Moved(const WorldCube& cube, double dx, double dy) {
    // An empty box has no place to move, so it is handed back as it is and the far run has an
    // empty collider too.
    if (cube.IsEmpty())
        return cube;
    return GridBox(cube.lower.x + dx, cube.lower.y + dy, cube.lower.z, cube.upper.x + dx, cube.upper.y + dy,
                   cube.upper.z);
}

// Ducts of 400 to 600 scattered over 50 m, a few long ones, one empty box and one touching a host exactly.
std::vector<WorldCube> ScatteredColliders() {
    // The seed is fixed, so a failing layout comes back on the next run with the same library.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 50000);
    std::uniform_real_distribution<double> size(400, 600);
    std::vector<WorldCube> colliders;
    for (int i = 0; i < 400; ++i) {
        const double x = place(random), y = place(random);
        colliders.push_back(GridBox(x, y, 2000, x + size(random), y + size(random), 2400));
    }
    colliders.push_back(GridBox(0, 25000, 2000, 50000, 25400, 2400)); // a duct across the whole floor
    colliders.push_back(WorldCube());
    // The test relies on this riser being the last collider, as it finds it by the index size() -
    // 1, here 402. Add further colliders before it.
    colliders.push_back(GridBox(10000, 10000, 0, 10000, 10000, 3000)); // a riser without plan extent
    return colliders;
}

// At the origin and as far off as national-grid coordinates in millimetres.
TEST(VoidColliderGridTest, AHostMeetsThroughTheGridExactlyTheCollidersItMeetsByHandInTheirOrder) {
    for (const auto& [dx, dy] : {std::pair(0.0, 0.0), std::pair(1e8, 5.8e9)}) {
        SCOPED_TRACE(dy);
        std::vector<WorldCube> colliders = ScatteredColliders();
        for (WorldCube& cube : colliders)
            cube = Moved(cube, dx, dy);
        // The grid is built after the move, so its squares are laid out from the far coordinates
        // themselves in the second run.
        const VoidColliderGrid grid(colliders);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> place(-1000, 51000);
        // The first host ends 1e-9 short of the riser in x. Moved to 1e8 and 5.8e9, its tiny
        // offsets fall below the spacing of doubles, about 1.5e-8 and 9.5e-7, and round away, so
        // there it touches the riser exactly.
        std::vector<WorldCube> hosts{
            GridBox(9000, 9999.9999999, 0, 10000 - 1e-9, 10200, 3000), // touches the riser
            GridBox(-1e5, -1e5, 0, 1e5, 1e5, 3000)};                   // the whole floor
        // Hosts start up to 1000 outside the floor, so some reach past the colliders. Their height
        // of 0 to 3000 takes in every duct's 2000 to 2400, which leaves the plan position to
        // decide.
        for (int i = 0; i < 300; ++i) {
            const double x = place(random), y = place(random);
            hosts.push_back(GridBox(x, y, 0, x + 4000, y + 200, 3000));
        }
        for (WorldCube& host : hosts)
            host = Moved(host, dx, dy);
        for (size_t i = 0; i < hosts.size(); ++i)
            EXPECT_EQ(OverlappingThroughGrid(grid, colliders, hosts[i]),
                      OverlappingByHand(colliders, hosts[i]))
                << "host " << i;
        // The comparison above would also pass if both ways missed the riser, so its presence is
        // asked for by itself.
        EXPECT_THAT(OverlappingThroughGrid(grid, colliders, hosts[0]),
                    ::testing::Contains(colliders.size() - 1));
    }
}

TEST(VoidColliderGridTest, AHostFarFromTheCollidersIsOfferedOnlyThoseOverEverySquare) {
    std::vector<WorldCube> colliders;
    for (int i = 0; i < 100; ++i)
        colliders.push_back(GridBox(i * 1000, 0, 0, i * 1000 + 500, 500, 500));
    // With squares of 500 this box spans 2e9 / 500 = 4e6 squares each way, 1.6e13 in all, far too
    // many to list it in each. It must still reach every host that is not empty, and its size must
    // not shift the median of the 101 colliders.
    colliders.push_back(GridBox(-1e9, -1e9, 0, 1e9, 1e9, 1)); // over far more squares than are kept
    const VoidColliderGrid grid(colliders);
    EXPECT_DOUBLE_EQ(grid.SquareSide(), 500) << "the median collider's size";
    // The host lies inside collider 50, which runs from 50000 to 50500; its neighbours end at
    // 49500 and begin at 51000. Index 100 is the wide box, which comes last because candidates
    // keep the collider order.
    EXPECT_THAT(grid.Candidates(GridBox(50200, 100, 0, 50300, 200, 10)), ::testing::ElementsAre(50, 100));
    EXPECT_THAT(grid.Candidates(GridBox(0, 1e6, 0, 10, 1e6 + 10, 10)), ::testing::ElementsAre(100));
    // An empty host gets nothing, not even the wide box that is offered everywhere else.
    EXPECT_THAT(grid.Candidates(WorldCube()), ::testing::IsEmpty());
}

} // namespace
