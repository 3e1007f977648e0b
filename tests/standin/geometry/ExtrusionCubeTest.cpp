// The box in space of an extrusion along a path: the profile stands square to every piece of the path, its
// plan y axis upwards, so the box is the swept body's and not that of the flat profile at the origin.

#include "standin/DocumentFixture.h"

#include <cmath>
#include <vector>

namespace {

class ExtrusionCubeTest : public DocumentFixture {
protected:
    MCObjectHandle Extrusion(const std::vector<WorldPt3>& points, const WorldPt& low, const WorldPt& high) {
        const MCObjectHandle polygon = sdk.Create3DPolygon();
        for (const WorldPt3& point : points)
            sdk.AddVertex(polygon, point);
        return sdk.ExtrudeAlongPath(sdk.ConvertToNurbs(polygon, false), sdk.CreateRectangle(low, high));
    }
};

TEST_F(ExtrusionCubeTest, TheBoxIsThatOfTheSweptProfile) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        WorldPt low; // of the profile
        WorldPt high;
        WorldCube cube;
    };
    const Case cases[] = {
        {"level run along x: width across, height up",
         {{0, 0, 1000}, {2000, 0, 1000}},
         {-200, -100},
         {200, 100},
         {{0, -200, 900}, {2000, 200, 1100}}},
        {"a profile above its axis",
         {{0, 0, 0}, {0, 500, 0}},
         {-10, 0},
         {10, 30},
         {{-10, 0, 0}, {10, 500, 30}}},
        {"vertical run: the plan axes stay",
         {{100, 100, 0}, {100, 100, 3000}},
         {-20, -10},
         {20, 10},
         {{80, 90, 0}, {120, 110, 3000}}},
        {"a run with a corner",
         {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}},
         {-50, -50},
         {50, 50},
         {{0, -50, -50}, {1050, 1000, 50}}},
    };
    for (const Case& c : cases) {
        const MCObjectHandle extrusion = Extrusion(c.path, c.low, c.high);
        ASSERT_NE(extrusion, nullptr) << c.name;
        const WorldCube cube = sdk.GetObjectCube(extrusion);
        const double expected[] = {c.cube.lower.x, c.cube.lower.y, c.cube.lower.z,
                                   c.cube.upper.x, c.cube.upper.y, c.cube.upper.z};
        const double actual[] = {cube.lower.x, cube.lower.y, cube.lower.z,
                                 cube.upper.x, cube.upper.y, cube.upper.z};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-6) << c.name << ", coordinate " << i;
    }
}

} // namespace
