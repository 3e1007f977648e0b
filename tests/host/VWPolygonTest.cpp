/*
 * Checks what the 2D and 3D polygons compute: perimeter, signed area, the point-inside test,
 * bounds, center and the plan outline taken from a 3D path. Several tests share one constant
 * L-shaped outline, and the test that reverses points works on a copy, so they can run in any
 * order. Empty polygons are measured too and answer with a zero, false or an empty box.
 */
#include "host/GeometryExpectations.h"
#include "host/VWPolygon2D.h"
#include "host/VWPolygon3D.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon2D;
using VWFC::Math::VWPolygon3D;

// An L-shaped outline, counter-clockwise, with its notch at the upper right.
const VWPolygon2D kEll({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, true);

TEST(VWPolygonTest, PerimeterCountsTheClosingSegmentOnlyWhenClosed) {
    VWPolygon3D path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // The constructor leaves the path open unless told otherwise: three sides of 10 make 30, and
    // closing adds the side from (0, 10) back to the origin.
    EXPECT_DOUBLE_EQ(path.GetPerim(), 30);
    path.SetClosed(true);
    EXPECT_DOUBLE_EQ(path.GetPerim(), 40);
    EXPECT_DOUBLE_EQ(VWPolygon3D({{0, 0, 0}, {0, 0, 5}}).GetPerim(), 5);
    EXPECT_DOUBLE_EQ(VWPolygon3D().GetPerim(), 0);
}

TEST(VWPolygonTest, AreaIsSignedByDirection) {
    // The full 20 by 20 square less the 10 by 10 notch: 400 - 100 = 300.
    EXPECT_DOUBLE_EQ(kEll.GetArea(), 300);
    VWPolygon2D reversed = kEll;
    reversed.ReversePoints();
    EXPECT_DOUBLE_EQ(reversed.GetArea(), -300);
    // Reversing moves the last vertex to the front; the start point is not kept.
    EXPECT_EQ(reversed.GetVertexAt(0), VWPoint2D(0, 20));
}

TEST(VWPolygonTest, PointInsideTheOutline) {
    struct Case {
        const char* what;
        VWPoint2D pt;
        double tolerance;
        bool inside;
    };
    const Case cases[] = {
        {"inside", {5, 5}, 0, true},
        {"in the notch", {15, 15}, 0, false},
        {"far outside", {-5, 5}, 0, false},
        {"on an edge", {20, 5}, 0, true},
        {"on a vertex", {10, 10}, 0, true},
        {"just outside, within the tolerance", {20.05, 5}, 0.1, true},
        {"just outside, beyond the tolerance", {20.2, 5}, 0.1, false},
        {"level with a vertex, inside", {5, 10}, 0, true},
        {"level with a vertex, outside", {25, 10}, 0, false},
        {"level with the top edge, in the notch", {15, 20}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kEll.IsPtInside(c.pt, c.tolerance), c.inside) << c.what;
    EXPECT_FALSE(VWPolygon2D().IsPtInside({0, 0}, 1));
}

TEST(VWPolygonTest, BoundsAndCenter) {
    EXPECT_TRUE(VWPolygon2D().GetBounds().IsEmpty());
    EXPECT_EQ(VWPolygon2D().GetCenter(), VWPoint2D());
    const auto bounds = kEll.GetBounds();
    EXPECT_EQ(bounds.GetLeft(), 0);
    EXPECT_EQ(bounds.GetRight(), 20);
    EXPECT_EQ(bounds.GetBottom(), 0);
    EXPECT_EQ(bounds.GetTop(), 20);

    const VWPolygon3D path({{0, 0, 0}, {10, 20, -4}});
    EXPECT_THAT(path.GetCenter(), PointNear(VWPoint3D(5, 10, -2)));
    VWPoint3D low, high;
    // With no vertices the call answers false, so low and high are not read afterwards.
    EXPECT_FALSE(VWPolygon3D().GetBounds(low, high));
    EXPECT_EQ(VWPolygon3D().GetCenter(), VWPoint3D());
}

TEST(VWPolygonTest, PlanPolygonDropsHeightsAndKeepsClosure) {
    const VWPolygon2D plan = VWPolygon3D({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, true).Get2DPolygon();
    EXPECT_EQ(plan, VWPolygon2D({{1, 2}, {4, 5}, {7, 8}}, true));
}

} // namespace
