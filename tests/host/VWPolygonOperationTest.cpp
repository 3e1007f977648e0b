/*
 * Checks union, intersection and difference of polygons, and the clipping of polylines and areas
 * by an area. Each operation returns a list in which outlines have positive area and holes
 * negative, so the tests compare the number of polygons and the sum of their signed areas. This
 * leaves them independent of the order of the results and of the vertex at which each one starts.
 */
#include "host/VWPolygonOperation.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

namespace {

using namespace VWFC::Math;

// The corners run counter-clockwise from the lower left, which gives a positive area.
VWPolygon2D Square(double left, double bottom, double side) {
    return VWPolygon2D(
        {{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}}, true);
}

// The signed areas added up: holes, running clockwise, count negative.
double NetArea(const std::vector<VWPolygon2D>& polygons) {
    double area = 0;
    for (const VWPolygon2D& polygon : polygons)
        area += polygon.GetArea();
    return area;
}

// The count includes holes, so a square with a hole in it counts as two polygons.
struct Expected {
    size_t count;
    double area;
};

TEST(VWPolygonOperationTest, BooleansOfTwoSquares) {
    struct Case {
        const char* what;
        VWPolygon2D a, b;
        Expected united, common, aWithoutB;
    };
    // For the overlapping squares the common part is 5 by 5 = 25, the union 100 + 100 - 25 = 175
    // and the difference 100 - 25 = 75. The contained square leaves an outline of 100 and a hole
    // of -36, together 64. Squares that only touch have no common polygon at all, not one without
    // area.
    const Case cases[] = {
        {"overlapping", Square(0, 0, 10), Square(5, 5, 10), {1, 175}, {1, 25}, {1, 75}},
        {"disjoint", Square(0, 0, 10), Square(20, 0, 10), {2, 200}, {0, 0}, {1, 100}},
        {"contained", Square(0, 0, 10), Square(2, 2, 6), {1, 100}, {1, 36}, {2, 64}},
        {"touching along an edge", Square(0, 0, 10), Square(10, 0, 10), {1, 200}, {0, 0}, {1, 100}},
        {"identical", Square(0, 0, 10), Square(0, 0, 10), {1, 100}, {1, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto united = VWPolygonOperation::CombinePolygons(c.a, c.b);
        const auto common = VWPolygonOperation::IntersectPolygons(c.a, c.b);
        const auto aWithoutB = VWPolygonOperation::SubtractPolygon(c.a, c.b);
        EXPECT_EQ(united.size(), c.united.count);
        EXPECT_NEAR(NetArea(united), c.united.area, 1e-6);
        EXPECT_EQ(common.size(), c.common.count);
        EXPECT_NEAR(NetArea(common), c.common.area, 1e-6);
        EXPECT_EQ(aWithoutB.size(), c.aWithoutB.count);
        EXPECT_NEAR(NetArea(aWithoutB), c.aWithoutB.area, 1e-6);
    }
}

TEST(VWPolygonOperationTest, ResultsAreClosedOutlinesAndHoles) {
    const auto ring = VWPolygonOperation::SubtractPolygon(Square(0, 0, 10), Square(2, 2, 6));
    ASSERT_EQ(ring.size(), 2u);
    for (const VWPolygon2D& polygon : ring)
        EXPECT_TRUE(polygon.IsClosed());
    // The list may hold outline and hole in either order, so the sign of the area tells them
    // apart.
    const auto& outer = ring[0].GetArea() > 0 ? ring[0] : ring[1];
    const auto& hole = ring[0].GetArea() > 0 ? ring[1] : ring[0];
    EXPECT_DOUBLE_EQ(outer.GetArea(), 100);
    EXPECT_DOUBLE_EQ(hole.GetArea(), -36);
    // Touching squares unite into one rectangle without the shared corners.
    const auto united = VWPolygonOperation::CombinePolygons(Square(0, 0, 10), Square(10, 0, 10));
    ASSERT_EQ(united.size(), 1u);
    // Keeping the shared corners (10, 0) and (10, 10) would give six vertices.
    EXPECT_EQ(united[0].GetVertexCount(), 4u);
}

TEST(VWPolygonOperationTest, VertexOrderOfTheInputsDoesNotMatter) {
    // This square runs clockwise and is marked open, yet the operations still treat it as a full
    // area, both as first and as second operand.
    VWPolygon2D clockwise = Square(5, 5, 10);
    clockwise.ReversePoints();
    clockwise.SetClosed(false);
    EXPECT_NEAR(NetArea(VWPolygonOperation::CombinePolygons(Square(0, 0, 10), clockwise)), 175, 1e-6);
    EXPECT_NEAR(NetArea(VWPolygonOperation::IntersectPolygons(clockwise, Square(0, 0, 10))), 25, 1e-6);
    // The form that takes a list unites all its polygons in one call: 175 for the overlapping pair
    // and 1 for the small square apart from them.
    EXPECT_NEAR(
        NetArea(VWPolygonOperation::CombinePolygons({clockwise, Square(0, 0, 10), Square(30, 30, 1)})), 176,
        1e-6);
}

TEST(VWPolygonOperationTest, PolygonsThatCannotTakePartAreLeftOut) {
    // One polygon has coordinates too large to take part, the other has two vertices and encloses
    // nothing. Both are skipped without failing the call, which leaves the 100 of the square.
    const VWPolygon2D faraway({{0, 0}, {1e13, 0}, {1e13, 1e13}}, true);
    const VWPolygon2D line({{0, 0}, {50, 50}}, true);
    EXPECT_NEAR(NetArea(VWPolygonOperation::CombinePolygons({faraway, line, Square(0, 0, 10)})), 100, 1e-6);
    // The large triangle covers half of the square, but a polygon that is left out has nothing in
    // common with the other.
    EXPECT_TRUE(VWPolygonOperation::IntersectPolygons(faraway, Square(0, 0, 10)).empty());
}

TEST(VWPolygonOperationTest, ClippingAPolylineKeepsItsPiecesInside) {
    // A U-shaped area: the polyline crosses both arms and the gap between them.
    const VWPolygon2D cup({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, true);
    const VWPolygon2D path({{-5, 20}, {35, 20}});
    // At y = 20 the path is inside for x from 0 to 10 and from 20 to 30, so it falls into two
    // pieces of 10 each, and the gap between the arms is dropped.
    const auto pieces = VWPolygonOperation::ClipPolygon(path, cup);
    ASSERT_EQ(pieces.size(), 2u);
    double length = 0;
    for (const VWPolygon2D& piece : pieces) {
        EXPECT_FALSE(piece.IsClosed());
        length += piece.GetPerim();
    }
    EXPECT_NEAR(length, 20, 1e-6);

    // The path enters through the bottom edge at (5, 0) and ends inside at (5, 5). The piece may
    // run in either direction, so its vertices are compared without order.
    const auto crossing = VWPolygonOperation::ClipPolygon(VWPolygon2D({{5, -5}, {5, 5}}), Square(0, 0, 10));
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_THAT(crossing[0].GetVertices(),
                testing::UnorderedElementsAre(PointNear(VWPoint2D(5, 0)), PointNear(VWPoint2D(5, 5))));

    // A closed subject is clipped as an area, not as a line: the result is the closed 5 by 5
    // overlap.
    const auto area = VWPolygonOperation::ClipPolygon(Square(5, 5, 10), Square(0, 0, 10));
    ASSERT_EQ(area.size(), 1u);
    EXPECT_TRUE(area[0].IsClosed());
    EXPECT_NEAR(area[0].GetArea(), 25, 1e-6);
}

} // namespace
