/*
 * Checks the geometry helpers for directions, angles, elbows, feet of perpendiculars and box
 * volumes by calling them with literal values, without a host. Some tests loop over a table of
 * inputs and expected results, the others call a helper directly with values on either side of its
 * limit. The tests share no state, so their order does not matter.
 */
#include "services/MathUtilsExt.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace VWFC::Math;
using namespace VWFC::Math::MathUtilsExt;
constexpr double kPi = std::numbers::pi;

TEST(MathUtilsExtTest, DirectionIsVerticalUnlessLevel) {
    struct Case {
        VWPoint3D direction;
        double tolerance;
        bool notLevel, up, down;
    };
    // The tolerance is in degrees: {0.01, 0, 1} leans atan(0.01) = 0.57 degrees from the vertical
    // and counts as up at 1, while {0.1, 0, 1} leans 5.7 degrees and sets neither flag.
    const Case cases[] = {
        {{1, 0, 0.0001}, 1, false, false, false},
        {{0, 0, -1}, 1, true, false, true},
        {{0, 0, 5}, 1, true, true, false},
        {{0.01, 0, 1}, 1, true, true, false},
        {{0.1, 0, 1}, 1, true, false, false},
        {{1, 0, 1}, 1, true, false, false},
        // 1.15 degrees above level
        {{0, 1, 0.02}, 1, true, false, false},
        {{0, 1, 0.02}, 1.2, false, false, false},
        {{0.001, 0, -1}, 0.1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.direction));
        bool up = false, down = false;
        EXPECT_EQ(DirectionIsVertical(c.direction, up, down, c.tolerance), c.notLevel);
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
    }
}

TEST(MathUtilsExtTest, DirectionIsVerticalNeverClearsAFlag) {
    // Both flags start as true because a level direction leaves them untouched; a caller has to
    // reset them before the call, as the table test above does.
    bool up = true, down = true;
    EXPECT_FALSE(DirectionIsVertical({1, 0, 0}, up, down, 1));
    EXPECT_TRUE(up);
    EXPECT_TRUE(down);
}

TEST(MathUtilsExtTest, ParallelDirectionsAreComparedWithoutNormalising) {
    struct Case {
        WorldPt3 a, b;
        bool parallel;
    };
    // Lengths matter: {2, 0, 0} and {1, 0, 0} point the same way and still fail. Opposite vectors
    // pass, and the tolerance lies between 0.00005 and 0.0002.
    const Case cases[] = {
        {{2, 0, 0}, {1, 0, 0}, false},      {{1, 0, 0}, {1, 0, 0}, true},
        {{1, 0, 0}, {-1, 0, 0}, true},      {{0, 0.6, 0.8}, {0, -0.6, -0.8}, true},
        {{1, 0, 0}, {1, 0.00005, 0}, true}, {{1, 0, 0}, {1, 0.0002, 0}, false},
        {{1, 0, 0}, {0, 1, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectionIsParrallel(c.a, c.b), c.parallel)
            << testing::PrintToString(VWPoint3D(c.a)) << " " << testing::PrintToString(VWPoint3D(c.b));
}

TEST(MathUtilsExtTest, AnglesInRadians) {
    EXPECT_NEAR(CalcAngleBetweenVectors(VWPoint2D(1, 0), VWPoint2D(0, -1)), kPi / 2, 1e-12);
    EXPECT_NEAR(CalcAngleBetweenVectors(VWPoint2D(1, 0), VWPoint2D(-1, -0.0)), kPi, 1e-12);
    EXPECT_EQ(CalcAngleBetweenVectors(VWPoint2D(0, 0), VWPoint2D(1, 0)), 0);
    EXPECT_NEAR(CalcAngleBetweenVectors(VWPoint3D(1, 0, 0), VWPoint3D(0, 0, -3)), kPi / 2, 1e-12);
    EXPECT_NEAR(CalcAngleBetweenAxis({0, 2, 0}, kAxisX), kPi / 2, 1e-12);
    EXPECT_NEAR(CalcAngleBetweenAxis({0, 2, 0}, kAxisY), 0, 1e-12);
    EXPECT_NEAR(CalcAngleBetweenAxis({0, 0, -1}, kAxisZ), kPi, 1e-12);
}

TEST(MathUtilsExtTest, VectorIsRightFromWhenItTurnsClockwise) {
    EXPECT_TRUE(VectorIsRightFrom({1, 0}, {0, -1}));
    EXPECT_TRUE(VectorIsRightFrom({0, 1}, {1, 1}));
    EXPECT_FALSE(VectorIsRightFrom({1, 0}, {0, 1}));
    EXPECT_FALSE(VectorIsRightFrom({1, 0}, {-3, 0}));
}

TEST(MathUtilsExtTest, InnerElbowHasItsCornerBelowTheMiddleOfItsEnds) {
    // The second argument is the corner. The ends' middle is at z = (100 + 0) / 2 = 50, above the
    // corner at 0; with -100 it is at -50, below it.
    EXPECT_TRUE(IsInnerElbow({0, 0, 100}, {500, 0, 0}, {1000, 0, 0}));
    EXPECT_FALSE(IsInnerElbow({0, 0, -100}, {500, 0, 0}, {1000, 0, 0}));
    EXPECT_FALSE(IsInnerElbow({0, 0, 0}, {500, 0, 0}, {1000, 0, 0}));
}

TEST(MathUtilsExtTest, FootOfThePerpendicularAndWhetherItLiesOnTheSegment) {
    const VWLine3D line({0, 0, 0}, {100, 0, 0});
    VWPoint3D foot;
    EXPECT_TRUE(GetPerpPointOnLineToPoint(line, {30, 40, 50}, foot, 0));
    EXPECT_THAT(foot, PointNear(VWPoint3D(30, 0, 0)));
    // The foot lies 0.05 beyond the end and still counts as on the segment, although the last
    // argument is 0.
    EXPECT_TRUE(GetPerpPointOnLineToPoint(line, {100.05, 7, 0}, foot, 0));
    EXPECT_FALSE(GetPerpPointOnLineToPoint(line, {150, 7, 0}, foot, 0));
    EXPECT_THAT(foot, PointNear(VWPoint3D(150, 0, 0)));
}

TEST(MathUtilsExtTest, DistancesAndVolumes) {
    EXPECT_DOUBLE_EQ(GetRectDistance({1, 2, 3}, {-1, 5, 0}), 8);
    EXPECT_DOUBLE_EQ(GetVolume({{0, 0, 0}, {2, 3, 4}}), 24);
    EXPECT_DOUBLE_EQ(GetVolume({{-1, -1, -1}, {1, 1, 1}}), 8);
    // The z range is inverted, from 4 to 0, so the result is 0 and not -24.
    EXPECT_EQ(GetVolume({{0, 0, 4}, {2, 3, 0}}), 0);
    EXPECT_EQ(GetVolume({{2, 3, 0}, {0, 0, 4}}), 0);
    EXPECT_EQ(GetVolume(WorldCube()), 0);
}

} // namespace
