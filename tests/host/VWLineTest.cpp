/*
 * Checks points against lines, and lines against each other, in space and on the plan. PtOnLine
 * and IntersectLine respect the ends of the segment, while PtPerpLine works on the endless carrier
 * through it. IntersectLine answers in three ways at once: its result tells whether the segments
 * meet within the tolerance, a line receives the closest pair of points, and a flag reports
 * parallel segments.
 */
#include "host/GeometryExpectations.h"
#include "host/VWLine2D.h"
#include "host/VWLine3D.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWLine2D;
using VWFC::Math::VWLine3D;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;

// The distance is taken to the segment with its ends, and the tolerance itself still counts as on
// the line. So (100.05, 0, 0) is on it, 0.05 past the end, while (100.2, 0, 0) is not, although it
// lies on the carrier.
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

// Two equal ends give no direction to project on, so the single point stands in: it is the foot of
// every perpendicular, and PtOnLine measures the distance to it.
TEST(VWLineTest, SegmentWithoutLengthIsItsPoint) {
    const VWLine3D line({1, 1, 1}, {1, 1, 1});
    EXPECT_TRUE(line.PtOnLine({1, 1, 1.05}, 0.1));
    EXPECT_FALSE(line.PtOnLine({1, 1, 2}, 0.1));
    EXPECT_THAT(line.PtPerpLine({5, 5, 5}), PointNear(VWPoint3D(1, 1, 1)));
}

TEST(VWLineTest, FootOfThePerpendicularLiesOnTheCarrier) {
    const VWLine3D line({0, 0, 0}, {10, 10, 0});
    // The dot product of (10, 0, 7) with the direction (10, 10, 0) is 100, and the squared length
    // is 200, so the foot lies halfway at (5, 5, 0).
    EXPECT_THAT(line.PtPerpLine({10, 0, 7}), PointNear(VWPoint3D(5, 5, 0)));
    // Here the same ratio is 600 / 200 = 3. It is not limited to the segment, so the foot lies
    // well past the end.
    EXPECT_THAT(line.PtPerpLine({30, 30, 0}), PointNear(VWPoint3D(30, 30, 0)));
    const VWLine2D plan({0, 5}, {10, 5});
    EXPECT_THAT(plan.PtPerpLine({-3, 0}), PointNear(VWPoint2D(-3, 5)));
}

TEST(VWLineTest, IntersectLineFindsTheClosestPointsOfTwoSegments) {
    const VWLine3D first({0, 0, 0}, {100, 0, 0});
    struct Case {
        const char* what;
        VWLine3D other;
        bool meet;
        bool parallel;
        VWPoint3D onFirst;
        VWPoint3D onOther;
    };
    // Where the carriers cross outside a segment, the closest points are held to the ends: (100,
    // 0, 0) and (150, 0, 0) are 50 apart and do not meet. Parallel is judged by sideways drift
    // over the length, so 0.05 is parallel and 0.5 is not at a tolerance of 0.1. Parallel segments
    // can have many equally close pairs; the cases expect the first one along this segment, such
    // as 60 for an overlap from 60 to 100. A segment without length counts as parallel.
    const Case cases[] = {
        {"crossing at a right angle", {{50, -50, 0}, {50, 50, 0}}, true, false, {50, 0, 0}, {50, 0, 0}},
        {"crossing obliquely", {{20, -10, 0}, {40, 10, 0}}, true, false, {30, 0, 0}, {30, 0, 0}},
        {"passing 5 above", {{50, -50, 5}, {50, 50, 5}}, false, false, {50, 0, 0}, {50, 0, 5}},
        {"passing within the tolerance",
         {{50, -50, 0.05}, {50, 50, 0.05}},
         true,
         false,
         {50, 0, 0},
         {50, 0, 0.05}},
        {"carriers crossing past the other's end",
         {{50, 10, 0}, {50, 60, 0}},
         false,
         false,
         {50, 0, 0},
         {50, 10, 0}},
        {"carriers crossing past this end",
         {{150, -50, 0}, {150, 50, 0}},
         false,
         false,
         {100, 0, 0},
         {150, 0, 0}},
        {"ending on the body", {{50, 30, 0}, {50, 0, 0}}, true, false, {50, 0, 0}, {50, 0, 0}},
        {"meeting end to start", {{100, 0, 0}, {100, 0, 80}}, true, false, {100, 0, 0}, {100, 0, 0}},
        {"side by side", {{0, 1, 0}, {100, 1, 0}}, false, true, {0, 0, 0}, {0, 1, 0}},
        {"overlapping on the same carrier", {{60, 0, 0}, {160, 0, 0}}, true, true, {60, 0, 0}, {60, 0, 0}},
        {"drifting sideways less than the tolerance",
         {{0, 2, 0}, {100, 2.05, 0}},
         false,
         true,
         {0, 0, 0},
         {0, 2, 0}},
        {"drifting sideways more than the tolerance",
         {{0, 2, 0}, {100, 2.5, 0}},
         false,
         false,
         {0, 0, 0},
         {0, 2, 0}},
        {"a point on the segment", {{70, 0, 0}, {70, 0, 0}}, true, true, {70, 0, 0}, {70, 0, 0}},
    };
    for (const Case& c : cases) {
        VWLine3D closest;
        bool parallel = false;
        EXPECT_EQ(first.IntersectLine(c.other, closest, parallel, 0.1, 0.1), c.meet) << c.what;
        EXPECT_EQ(parallel, c.parallel) << c.what;
        // The start of the closest line lies on the segment the method is called on, and its end
        // on the other, also when the two do not meet.
        EXPECT_THAT(closest.GetStart(), PointNear(c.onFirst)) << c.what;
        EXPECT_THAT(closest.GetEnd(), PointNear(c.onOther)) << c.what;
    }
}

TEST(VWLineTest, IntersectLineIsTheSameOnThePlan) {
    const VWLine2D first({0, 0}, {10, 10});
    VWLine2D closest;
    // The flag starts as true so that the crossing lines have to write false; the second call then
    // has to set it back to true.
    bool parallel = true;
    EXPECT_TRUE(first.IntersectLine(VWLine2D({0, 10}, {10, 0}), closest, parallel, 0.1, 0.1));
    EXPECT_FALSE(parallel);
    EXPECT_THAT(closest.GetStart(), PointNear(VWPoint2D(5, 5)));
    // Both lines run along (10, 10) and lie about 0.71 apart, so they are parallel but too far
    // from each other to meet.
    EXPECT_FALSE(first.IntersectLine(VWLine2D({1, 0}, {11, 10}), closest, parallel, 0.1, 0.1));
    EXPECT_TRUE(parallel);
}

} // namespace
