/*
 * Checks geometry helpers that take and return plain values: polygons, vectors, lines and
 * rectangles. The tests need no host fixture and share no state, so they can run in any order.
 * Several go through a table of cases and name the failing one in the message. Results that
 * involve a rotation or an angle are mostly compared within a tolerance, while copied or added
 * coordinates are compared exactly.
 */
#include "services/UtilityGeometry.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace VWFC::Math;

TEST(UtilityGeometryTest, SegmentInfoExistsOnlyWhereAVertexFollows) {
    // The polygon is closed, yet index 2 has no segment: the closing edge back to the first vertex
    // does not count. Index 0 gives (3, 4) with length 5, index 1 gives (3, 10) - (3, 4) = (0, 6)
    // with length 6.
    const VWPolygon2D polygon({{0, 0}, {3, 4}, {3, 10}}, true);
    struct Case {
        size_t index;
        bool found;
        VWPoint2D vector;
        double length;
    };
    const Case cases[] = {{0, true, {3, 4}, 5}, {1, true, {0, 6}, 6}, {2, false, {}, 0}, {7, false, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.index);
        // The outputs start at -1, which no case expects, so a call that answers true without
        // filling them fails. After false they are not checked.
        VWPoint2D vector(-1, -1);
        double length = -1;
        EXPECT_EQ(Utility::GetSegmentInfo(polygon, c.index, vector, length), c.found);
        if (c.found) {
            EXPECT_THAT(vector, PointNear(c.vector));
            EXPECT_DOUBLE_EQ(length, c.length);
        }
    }
    VWPoint2D vector;
    double length = 0;
    EXPECT_FALSE(Utility::GetSegmentInfo(VWPolygon2D(), 0, vector, length));

    VWPoint3D vector3D;
    // The vector keeps its direction, here downwards, while the length is positive.
    EXPECT_TRUE(Utility::GetSegmentInfo(VWPolygon3D({{0, 0, 0}, {0, 0, -2}}), 0, vector3D, length));
    EXPECT_THAT(vector3D, PointNear(VWPoint3D(0, 0, -2)));
    EXPECT_DOUBLE_EQ(length, 2);
    EXPECT_FALSE(Utility::GetSegmentInfo(VWPolygon3D({{0, 0, 0}}), 0, vector3D, length));
}

TEST(UtilityGeometryTest, AngleBetweenVectorsInDegrees) {
    EXPECT_NEAR(Utility::GetAngleBetweenVectors({1, 0, 0}, {0, 1, 0}), 90, 1e-12);
    EXPECT_NEAR(Utility::GetAngleBetweenVectors({1, 1, 0}, {-3, -3, 0}), 180, 1e-12);
    // Rounding can push the cosine of two equal vectors slightly above 1, where acos gives NaN.
    // These uneven components check that the answer is still exactly 0.
    EXPECT_EQ(Utility::GetAngleBetweenVectors({1e-3, 7, -3.3}, {1e-3, 7, -3.3}), 0);
    EXPECT_NEAR(Utility::GetAngleBetweenVectors({0, 0, 1}, {1, 0, 1}), 45, 1e-12);
}

TEST(UtilityGeometryTest, LinesFromPolygonLeaveOutTheClosingLine) {
    // Three vertices give two lines, 0 to 1 and 1 to 2, although the polygon is marked as closed.
    // A single vertex gives none.
    const auto lines = Utility::LinesFromPolygon(VWPolygon3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].GetStart(), VWPoint3D(1, 0, 0));
    EXPECT_EQ(lines[1].GetEnd(), VWPoint3D(1, 1, 0));
    EXPECT_TRUE(Utility::LinesFromPolygon(VWPolygon3D({{0, 0, 0}})).empty());
}

TEST(UtilityGeometryTest, PointStrictlyBetweenTheEnds) {
    const VWLine3D line({0, 0, 0}, {100, 0, 0});
    struct Case {
        const char* what;
        VWPoint3D pt;
        bool between;
    };
    // Both ends are excluded, and a point may lie a little off the line: on this line of length
    // 100, a distance of 0.1 still counts and 1 does not.
    const Case cases[] = {
        {"middle", {50, 0, 0}, true},
        {"start", {0, 0, 0}, false},
        {"end", {100, 0, 0}, false},
        {"beyond the end", {150, 0, 0}, false},
        {"slightly beside", {50, 0.1, 0}, true},
        {"clearly beside", {50, 1, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::PtOnLine(line, c.pt), c.between) << c.what;
}

TEST(UtilityGeometryTest, RotateVectorCounterClockwise) {
    // The angle is in radians. The cosine of a rounded pi / 2 is not exactly 0, so the points are
    // compared with a tolerance.
    EXPECT_THAT(Utility::RotateVector({1, 0}, std::numbers::pi / 2), PointNear(VWPoint2D(0, 1)));
    EXPECT_THAT(Utility::RotateVector({2, 1}, -std::numbers::pi), PointNear(VWPoint2D(-2, -1)));
}

TEST(UtilityGeometryTest, ResizeWorldRect) {
    // Each side moves outwards by the amount: left and bottom go down by 5, right and top go up by
    // 5.
    const WorldRect grown = Utility::ResizeWorldRect(WorldRect(), 5);
    EXPECT_EQ(grown.top, 5);
    EXPECT_EQ(grown.left, -5);
    EXPECT_EQ(grown.bottom, -5);
    EXPECT_EQ(grown.right, 5);
    const WorldRect rect{10, 40, 30, 20}; // left, top, right, bottom
    EXPECT_EQ(Utility::ResizeWorldRect(rect, 1), (WorldRect{9, 41, 31, 19}));
}

TEST(UtilityGeometryTest, RotateWorldRect) {
    // Centred on the origin: a quarter turn swaps width and height.
    const WorldRect turned = Utility::RotateWorldRect(WorldRect{-2, 1, 2, -1}, 90);
    // The angle is in degrees here, unlike in RotateVector. The rectangle 4 wide and 2 high
    // becomes 2 wide and 4 high.
    EXPECT_NEAR(turned.left, -1, 1e-12);
    EXPECT_NEAR(turned.right, 1, 1e-12);
    EXPECT_NEAR(turned.bottom, -2, 1e-12);
    EXPECT_NEAR(turned.top, 2, 1e-12);
    // Elsewhere the corners turn about the origin and move by the centre.
    const WorldRect moved = Utility::RotateWorldRect(WorldRect{10, 2, 12, 0}, 0);
    // The centre is (11, 1). With no turn the corners only move by it: left 10 + 11 = 21, top 2 +
    // 1 = 3, right 12 + 11 = 23, bottom 0 + 1 = 1.
    EXPECT_EQ(moved, (WorldRect{21, 3, 23, 1}));
}

} // namespace
