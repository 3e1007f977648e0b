// The host's straight walls (kind 68): their plan outline about the centre line, their box in space, the
// shape the host answers, and saving and reading them back.

#include "standin/DocumentFixture.h"
#include "standin/document/WallObject.h"

#include "host/SDKGeometry.h"

#include <cmath>

namespace {

// Builds walls from two end points, a thickness and a height and checks the numbers derived from
// them. The plan outline comes from the points and the thickness; bounds, cube and the shape the
// host answers also take in the wall's placement. The tests write points, section and offset
// straight into the object and then ask for the result. The last ones save a drawing and check
// that a wall comes back equal and that a faulty section is refused with the path to it.
class WallHostTest : public DocumentFixture {
protected:
    HostObject* Wall(const WorldPt3& start, const WorldPt3& end, double thickness, double height) {
        HostObject* wall = doc.CreateObject(ObjectKinds::Wall);
        EXPECT_NE(wall, nullptr);
        wall->points = {start, end};
        wall->wall = {thickness, height};
        return wall;
    }
};

struct WallCornersCase {
    const char* what;
    WorldPt3 start;
    WorldPt3 end;
    double thickness;
    std::vector<WorldPt3> corners;
};

void ExpectWallCornersNear(const std::vector<WorldPt3>& actual, const std::vector<WorldPt3>& expected) {
    // A differing count ends the helper here, before the loop could read past the shorter list;
    // the assertion returns from this function only, not from the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "corner " << i;
        EXPECT_EQ(actual[i].z, 0) << "corner " << i;
    }
}

TEST_F(WallHostTest, TheOutlineWidensTheCentreLineByHalfTheThicknessToEachSide) {
    const double half = 100 / std::sqrt(2.0); // half of 200 along each axis of a diagonal wall's normal
    // Seen in the wall's direction, the corners run from the right of the start to the right of
    // the end, then back along the left. Along y with thickness 300 that puts them 150 to each
    // side of x 500, at 650 and then 350. A wall whose ends differ only in z has no length in the
    // plan and so no outline, as has one with a thickness of 0 or below.
    const WallCornersCase cases[] = {
        {"along x",
         {0, 0, 0},
         {4000, 0, 0},
         200,
         {{0, -100, 0}, {4000, -100, 0}, {4000, 100, 0}, {0, 100, 0}}},
        {"along x backwards",
         {4000, 0, 0},
         {0, 0, 0},
         200,
         {{4000, 100, 0}, {0, 100, 0}, {0, -100, 0}, {4000, -100, 0}}},
        {"along y",
         {500, 0, 0},
         {500, 3000, 0},
         300,
         {{650, 0, 0}, {650, 3000, 0}, {350, 3000, 0}, {350, 0, 0}}},
        {"diagonal",
         {0, 0, 0},
         {1000, 1000, 0},
         200,
         {{half, -half, 0}, {1000 + half, 1000 - half, 0}, {1000 - half, 1000 + half, 0}, {-half, half, 0}}},
        {"ends above the plan are seen from above",
         {0, 0, 250},
         {0, 1000, 250},
         100,
         {{50, 0, 0}, {50, 1000, 0}, {-50, 1000, 0}, {-50, 0, 0}}},
        {"no length", {10, 10, 0}, {10, 10, 0}, 200, {}},
        {"no length in the plan", {10, 10, 0}, {10, 10, 500}, 200, {}},
        {"no thickness", {0, 0, 0}, {1000, 0, 0}, 0, {}},
        {"a thickness below 0", {0, 0, 0}, {1000, 0, 0}, -200, {}},
    };
    for (const WallCornersCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectWallCornersNear(Standin::WallObject::PlanCorners(*Wall(c.start, c.end, c.thickness, 2700)),
                              c.corners);
    }
}

TEST_F(WallHostTest, AWallWithoutItsTwoEndsHasNoOutline) {
    HostObject* wall = doc.CreateObject(ObjectKinds::Wall);
    // The section is valid, so the number of points alone decides: none, one and three give no
    // outline, which needs exactly two.
    wall->wall = {200, 2700};
    EXPECT_TRUE(Standin::WallObject::PlanCorners(*wall).empty());
    wall->points = {{0, 0, 0}};
    EXPECT_TRUE(Standin::WallObject::PlanCorners(*wall).empty());
    wall->points = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    EXPECT_TRUE(Standin::WallObject::PlanCorners(*wall).empty());
}

TEST_F(WallHostTest, TheWallFillsItsOutlineFromItsPlaceUpToItsHeight) {
    HostObject* wall = Wall({0, 0, 0}, {4000, 0, 0}, 200, 2700);
    // The rectangle is given as left, top, right, bottom, with y growing upwards: 100 is the top,
    // -100 the bottom.
    EXPECT_EQ(sdk.GetObjectBounds(wall), (WorldRect{0, 100, 4000, -100}));
    EXPECT_EQ(sdk.GetObjectCube(wall).lower, (WorldPt3{0, -100, 0}));
    EXPECT_EQ(sdk.GetObjectCube(wall).upper, (WorldPt3{4000, 100, 2700}));

    wall->matrix.offset = {1000, 500, 3000}; // moved, and standing on an upper floor
    EXPECT_EQ(sdk.GetObjectBounds(wall), (WorldRect{1000, 600, 5000, 400}));
    EXPECT_EQ(sdk.GetObjectCube(wall).lower, (WorldPt3{1000, 400, 3000}));
    // The offset is added to both corners: 3000 for the floor plus the height of 2700 puts the top
    // at 5700.
    EXPECT_EQ(sdk.GetObjectCube(wall).upper, (WorldPt3{5000, 600, 5700}));
}

TEST_F(WallHostTest, TheHostAnswersTheShapeOfAWallWhereItStands) {
    HostObject* wall = Wall({0, 0, 0}, {0, 3000, 0}, 250, 2400);
    wall->matrix.offset = {200, -100, 0};
    WorldPt start, end;
    double thickness = 0, height = 0;
    ASSERT_TRUE(sdk.GetWallShape(wall, start, end, thickness, height));
    EXPECT_EQ(start, (WorldPt{200, -100}));
    // The placement is included: the end at (0, 3000) shifted by (200, -100) is (200, 2900).
    EXPECT_EQ(end, (WorldPt{200, 2900}));
    EXPECT_EQ(thickness, 250);
    EXPECT_EQ(height, 2400);

    // Neither value can be left over from the successful call above, so -1 afterwards shows that
    // the refused calls wrote nothing.
    thickness = height = -1;
    EXPECT_FALSE(sdk.GetWallShape(sdk.CreateLine({0, 0}, {10, 0}), start, end, thickness, height));
    EXPECT_FALSE(sdk.GetWallShape(nullptr, start, end, thickness, height));
    EXPECT_EQ(thickness, -1) << "left alone";
    EXPECT_EQ(height, -1) << "left alone";
    sdk.DeleteObject(wall);
    EXPECT_FALSE(sdk.GetWallShape(wall, start, end, thickness, height)) << "deleted";
}

TEST_F(WallHostTest, AWallComesBackAsItWasSaved) {
    HostObject* wall = Wall({0, 0, 0}, {4000, 0, 0}, 200, 2700);
    ASSERT_TRUE(doc.SetName(wall, "W1"));
    wall->matrix.offset = {0, 1500, 0};
    HostObject* read = SavedAndReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->kind, ObjectKinds::Wall);
    EXPECT_EQ(read->name, "W1");
    // The points come back unshifted because the placement is kept apart from them; the bounds
    // below show it, as 1500 plus and minus 100.
    EXPECT_EQ(read->points, (std::vector<WorldPt3>{{0, 0, 0}, {4000, 0, 0}}));
    EXPECT_EQ(read->wall, (Standin::WallSection{200, 2700}));
    EXPECT_EQ(sdk.GetObjectBounds(read), (WorldRect{0, 1600, 4000, 1400}));
}

TEST_F(WallHostTest, ASavedWallNeedsItsThicknessAndHeight) {
    Wall({0, 0, 0}, {4000, 0, 0}, 200, 2700);
    sdk.CreateLine({0, 0}, {10, 0});
    const nlohmann::json good = doc.Save();
    // The wall was created before the line, so objects[0] is the wall and objects[1] the line.
    const SpoiledDrawing cases[] = {
        {"no section", [](nlohmann::json& d) { d["layers"][0]["objects"][0].erase("wall"); },
         "layers[0].objects[0]: a wall needs its \"wall\" thickness and height"},
        {"one number", [](nlohmann::json& d) { d["layers"][0]["objects"][0]["wall"] = {200}; },
         "layers[0].objects[0].wall: expected two numbers"},
        {"thickness below 0",
         [](nlohmann::json& d) {
             d["layers"][0]["objects"][0]["wall"] = {-200, 2700};
         },
         "layers[0].objects[0].wall: a wall's thickness or height below 0"},
        {"height below 0",
         [](nlohmann::json& d) {
             d["layers"][0]["objects"][0]["wall"] = {200, -1};
         },
         "layers[0].objects[0].wall: a wall's thickness or height below 0"},
        {"section of a line",
         [](nlohmann::json& d) {
             d["layers"][0]["objects"][1]["wall"] = {200, 2700};
         },
         "layers[0].objects[1].wall: only a wall (68) has a thickness and height"},
    };
    ExpectRefused(good, cases);
}

} // namespace
