#include "host/GeometryExpectations.h"
#include "host/VWLine2D.h"
#include "host/VWLine3D.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWLine2D;
using VWFC::Math::VWLine3D;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;

TEST(VWLineTest, PointOnTheSegmentWithinTheTolerance) {
    const VWLine3D line({0, 0, 0}, {100, 0, 0});
    struct Case {
        const char* what;
        VWPoint3D pt;
        bool onLine;
    };
    const Case cases[] = {
        {"inside", {40, 0, 0}, true},
        {"start", {0, 0, 0}, true},
        {"end", {100, 0, 0}, true},
        {"beside, nearer than the tolerance", {50, 0.05, 0}, true},
        {"above, exactly the tolerance away", {50, 0, 0.1}, true},
        {"beside, beyond the tolerance", {50, 0, 0.1001}, false},
        {"past the end within the tolerance", {100.05, 0, 0}, true},
        {"past the end, on the carrier", {100.2, 0, 0}, false},
        {"before the start, on the carrier", {-50, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line.PtOnLine(c.pt, 0.1), c.onLine) << c.what;
}

TEST(VWLineTest, SegmentWithoutLengthIsItsPoint) {
    const VWLine3D line({1, 1, 1}, {1, 1, 1});
    EXPECT_TRUE(line.PtOnLine({1, 1, 1.05}, 0.1));
    EXPECT_FALSE(line.PtOnLine({1, 1, 2}, 0.1));
    EXPECT_THAT(line.PtPerpLine({5, 5, 5}), PointNear(VWPoint3D(1, 1, 1)));
}

TEST(VWLineTest, FootOfThePerpendicularLiesOnTheCarrier) {
    const VWLine3D line({0, 0, 0}, {10, 10, 0});
    EXPECT_THAT(line.PtPerpLine({10, 0, 7}), PointNear(VWPoint3D(5, 5, 0)));
    EXPECT_THAT(line.PtPerpLine({30, 30, 0}), PointNear(VWPoint3D(30, 30, 0)));
    const VWLine2D plan({0, 5}, {10, 5});
    EXPECT_THAT(plan.PtPerpLine({-3, 0}), PointNear(VWPoint2D(-3, 5)));
}

} // namespace
