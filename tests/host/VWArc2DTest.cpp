/*
 * Checks that an arc given by centre, radius, start angle and signed sweep in degrees yields the
 * right points and a positive length for either direction of sweep.
 */
#include "host/VWArc2D.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using VWFC::Math::VWArc2D;
using VWFC::Math::VWPoint2D;

TEST(VWArc2DTest, EndsFollowTheSweepInEitherDirection) {
    const VWArc2D counterClockwise({10, 10}, 5, 0, 90);
    EXPECT_THAT(counterClockwise.GetStartPoint(), PointNear(VWPoint2D(15, 10)));
    EXPECT_THAT(counterClockwise.GetEndPoint(), PointNear(VWPoint2D(10, 15)));
    EXPECT_DOUBLE_EQ(counterClockwise.GetArcLength(), 2.5 * std::numbers::pi);

    // From 90 a sweep of -180 is at angle 0 halfway, hence (2, 0), and ends at -90, hence (0, -2).
    const VWArc2D clockwise({0, 0}, 2, 90, -180);
    EXPECT_THAT(clockwise.GetMidPoint(), PointNear(VWPoint2D(2, 0)));
    EXPECT_THAT(clockwise.GetEndPoint(), PointNear(VWPoint2D(0, -2)));
    EXPECT_DOUBLE_EQ(clockwise.GetArcLength(), 2 * std::numbers::pi);
}

} // namespace
