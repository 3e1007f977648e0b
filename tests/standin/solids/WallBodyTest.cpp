// A wall's body: its box less the wall-hole geometry of the plug-in objects it holds, placed where each of
// them stands in the wall.

#include "standin/solids/SolidFixture.h"

namespace {

class WallBodyTest : public SolidFixture {
protected:
    // A wall along x from 0 to 4,000, 200 thick and 3,000 high, at (0, 1000) on the layer, holding a stake
    // at (2000, 0, 1500) in the wall whose wall-hole geometry is a box 400 wide and 600 high about it, deeper
    // than the wall.
    void SetUp() override {
        wall = Wall({0, 0, 0}, {4000, 0, 0}, 200, 3000);
        wall->matrix.offset = {0, 1000, 0};
        HostObject* stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
        ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(stake, Box({-200, -300, -300}, {200, 300, 300})));
        stake->matrix.offset = {2000, 0, 1500};
        ASSERT_TRUE(doc.MoveToContainer(stake, wall));
    }

    HostObject* wall = nullptr;
};

struct WallCrossingCase {
    const char* what;
    WorldPt3 lower;
    WorldPt3 upper;
    std::optional<WorldCube> shared; // none: no solid
};

TEST_F(WallBodyTest, TheHoleTakesItsGeometryOutOfTheWall) {
    const WallCrossingCase cases[] = {
        {"a duct through the hole", {1900, 0, 1400}, {2100, 2000, 1600}, std::nullopt},
        {"a duct filling the hole", {1800, 0, 1300}, {2200, 2000, 1700}, std::nullopt},
        {"a duct larger than the hole",
         {1700, 0, 1300},
         {2300, 2000, 1700},
         WorldCube{{1700, 900, 1300}, {2300, 1100, 1700}}},
        {"a duct beside the hole",
         {500, 0, 1400},
         {700, 2000, 1600},
         WorldCube{{500, 900, 1400}, {700, 1100, 1600}}},
        {"a duct touching the hole's side",
         {2200, 0, 1400},
         {2400, 2000, 1600},
         WorldCube{{2200, 900, 1400}, {2400, 1100, 1600}}},
    };
    for (const WallCrossingCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* duct = Box(c.lower, c.upper);
        MCObjectHandle result = nullptr;
        ASSERT_EQ(sdk.IntersectSolids(duct, wall, result), 0);
        EXPECT_EQ(result != nullptr, c.shared.has_value());
        if (result && c.shared)
            ExpectCubeNear(sdk.GetObjectCube(result), *c.shared);
        if (result) { // the wall back on the layer for the next case
            ASSERT_TRUE(doc.MoveToContainer(wall, doc.ActiveLayer()));
            sdk.DeleteObject(result);
        }
    }
}

TEST_F(WallBodyTest, ThePlugInObjectsOwnMembersAndOtherObjectsInTheWallCutNothing) {
    HostObject* stake = wall->firstMember;
    ASSERT_TRUE(doc.MoveToContainer(Box({-50, -500, -50}, {50, 500, 50}), stake)); // drawn, not a hole
    ASSERT_TRUE(doc.MoveToContainer(Box({500, -500, 0}, {600, 500, 100}), wall));  // no plug-in object
    HostObject* generic = sdk.ConvertToGenericSolid(wall);
    ASSERT_NE(generic, nullptr);
    // The box less the hole: 4,000 × 200 × 3,000 less 400 × 200 × 600, seen as its box.
    ExpectCubeNear(sdk.GetObjectCube(generic), {{0, 900, 0}, {4000, 1100, 3000}});
    MCObjectHandle result = nullptr;
    EXPECT_EQ(sdk.IntersectSolids(Box({1950, 0, 1450}, {2050, 2000, 1550}), generic, result), 0);
    EXPECT_EQ(result, nullptr) << "the stake's drawn box leaves the hole open";
    EXPECT_EQ(sdk.IntersectSolids(Box({520, 0, 20}, {580, 2000, 80}), generic, result), 0);
    EXPECT_NE(result, nullptr) << "an object in the wall that is no plug-in object cuts nothing";
}

} // namespace
