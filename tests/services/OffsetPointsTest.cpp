/*
 * Checks that a point moves sideways in plan by a given distance, to the right or left as seen
 * along a direction, and keeps its height.
 */
#include "services/OffsetPoints.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWPoint3D;

TEST(OffsetPointsTest, SidewaysInPlanSeenAlongTheDirection) {
    struct Case {
        const char* what;
        VWPoint3D direction;
        VWPoint3D right, left;
    };
    const VWPoint3D pt(100, 200, 300);
    // The direction's length has no influence: {5, 0, 0} still moves the point by 10, and the
    // diagonal moves it 10 / sqrt(2) = 7.0710678 along each axis.
    const Case cases[] = {
        {"along +x", {5, 0, 0}, {100, 190, 300}, {100, 210, 300}},
        {"along -y", {0, -1, 0}, {90, 200, 300}, {110, 200, 300}},
        {"rising steeply: only the plan part counts", {1, 0, 50}, {100, 190, 300}, {100, 210, 300}},
        {"diagonal",
         {1, 1, 0},
         {100 + 7.0710678118, 200 - 7.0710678118, 300},
         {100 - 7.0710678118, 200 + 7.0710678118, 300}},
        {"straight up: nowhere to go", {0, 0, 1}, pt, pt},
        {"zero", {0, 0, 0}, pt, pt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(OffsetPointRight(pt, c.direction, 10), PointNear(c.right));
        EXPECT_THAT(OffsetPointLeft(pt, c.direction, 10), PointNear(c.left));
    }
}

} // namespace
