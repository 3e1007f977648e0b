// The box in space of an extrusion along a path: the profile stands square to every piece of the path, its
// plan y axis upwards, mitred where two pieces meet, so the box is the swept body's and not that of the flat
// profile at the origin.

#include "standin/DocumentFixture.h"
#include "standin/geometry/TriangleMesh.h"

#include <cmath>
#include <numbers>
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

// The plan direction from one point to another.
WorldPt Heading(const WorldPt3& from, const WorldPt3& to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

// The point `offset` to the left of the level piece from `from` to `to` at its end `at`, raised to z.
WorldPt3 SquareCorner(const WorldPt3& at, const WorldPt3& from, const WorldPt3& to, double offset, double z) {
    const WorldPt along = Heading(from, to);
    return {at.x - offset * along.y, at.y + offset * along.x, z};
}

// Where the lines the two pieces of a level path from `a` through `b` to `c` run along at the distance
// `offset` to their left meet: the profile's corner that far to one side where it is mitred at `b`.
WorldPt3 MitreCorner(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c, double offset, double z) {
    const WorldPt in = Heading(a, b), out = Heading(b, c);
    // b + offset * left(in) + t * in = b + offset * left(out) + u * out, solved for t
    const WorldPt gap{offset * (-out.y + in.y), offset * (out.x - in.x)};
    const double t = (gap.x * out.y - gap.y * out.x) / (in.x * out.y - in.y * out.x);
    return {b.x - offset * in.y + t * in.x, b.y + offset * in.x + t * in.y, z};
}

// An open profile has no body, but its sweep is drawn through the same rings: at a sharp bend the mitred
// corners reach far beyond the corners of the profile standing square to either piece.
TEST_F(ExtrusionCubeTest, AnOpenProfileHoldsItsMitredCorners) {
    // A V across the path, open at the top: its arms' ends 100 to either side and 40 up, its point 40 down.
    const std::vector<WorldPt3> profile{{-100, 40, 0}, {0, -40, 0}, {100, 40, 0}};
    struct Case {
        const char* name;
        WorldPt3 a, b, c; // the path, bending sharply back at b
    };
    const auto turned = [](const WorldPt3& p) { // a third of a right angle about the origin
        const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
        return WorldPt3{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    };
    const WorldPt3 a{0, 0, 500}, b{1000, 0, 500}, c{0, 300, 500};
    const Case cases[] = {
        {"along x, back to the left", a, b, c},
        {"turned", turned(a), turned(b), turned(c)},
        {"mirrored", {a.x, -a.y, a.z}, {b.x, -b.y, b.z}, {c.x, -c.y, c.z}},
    };
    for (const Case& k : cases) {
        const MCObjectHandle polyline = sdk.CreatePolyline();
        for (const WorldPt3& vertex : profile)
            sdk.AddVertex(polyline, vertex);
        const MCObjectHandle polygon = sdk.Create3DPolygon();
        for (const WorldPt3& point : {k.a, k.b, k.c})
            sdk.AddVertex(polygon, point);
        const MCObjectHandle extrusion = sdk.ExtrudeAlongPath(sdk.ConvertToNurbs(polygon, false), polyline);
        ASSERT_NE(extrusion, nullptr) << k.name;
        // The V's corners at the two ends, square to the path, and where it is mitred at the bend.
        std::vector<WorldPt3> corners;
        for (const double side : {-100.0, 100.0}) {
            corners.push_back(SquareCorner(k.a, k.a, k.b, side, k.a.z + 40));
            corners.push_back(MitreCorner(k.a, k.b, k.c, side, k.b.z + 40));
            corners.push_back(SquareCorner(k.c, k.b, k.c, side, k.c.z + 40));
        }
        for (const WorldPt3& end : {k.a, k.b, k.c})
            corners.push_back({end.x, end.y, end.z - 40});
        const WorldCube cube = sdk.GetObjectCube(extrusion);
        WorldCube expected;
        for (const WorldPt3& corner : corners) {
            EXPECT_TRUE(corner.x > cube.lower.x - 1e-6 && corner.x < cube.upper.x + 1e-6 &&
                        corner.y > cube.lower.y - 1e-6 && corner.y < cube.upper.y + 1e-6 &&
                        corner.z > cube.lower.z - 1e-6 && corner.z < cube.upper.z + 1e-6)
                << k.name << ": (" << corner.x << ", " << corner.y << ", " << corner.z << ")";
            Standin::Grow(expected, corner);
        }
        const double tight[] = {cube.lower.x - expected.lower.x, cube.lower.y - expected.lower.y,
                                cube.lower.z - expected.lower.z, cube.upper.x - expected.upper.x,
                                cube.upper.y - expected.upper.y, cube.upper.z - expected.upper.z};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(tight[i], 0, 1e-6) << k.name << ": no wider than the corners, coordinate " << i;
    }
}

} // namespace
