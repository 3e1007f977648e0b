/*
 * Checks the vector arithmetic of points on the plan and in space: unit vectors, angles in
 * radians, comparison within a tolerance, collinearity and cross products. The inputs favour the
 * places where a plain formula breaks down, such as vectors without length, opposite vectors and
 * cosines that round above 1. Zero vectors get a defined answer, a zero vector or an angle of 0.
 */
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
constexpr double kPi = std::numbers::pi;

// Dividing by a length of zero would give NaN, which is unequal even to itself, so the exact
// comparisons here would fail.
TEST(VWPointTest, UnitVectorOfZeroIsZero) {
    EXPECT_EQ(VWPoint2D().GetNormalized(), VWPoint2D());
    EXPECT_EQ(VWPoint3D().GetNormalized(), VWPoint3D());
    VWPoint3D zero;
    zero.Normalize();
    EXPECT_EQ(zero, VWPoint3D());
    EXPECT_THAT(VWPoint2D(3, 4).GetNormalized(), PointNear(VWPoint2D(0.6, 0.8)));
    EXPECT_THAT(VWPoint3D(0, -2, 0).GetNormalized(), PointNear(VWPoint3D(0, -1, 0)));
}

TEST(VWPointTest, AngleBetweenPlanVectorsWithAndWithoutSign) {
    struct Case {
        VWPoint2D a, b;
        double unsignedAngle, signedAngle;
    };
    // The signed angle is positive when the turn from a to b runs counter-clockwise. From (1, 0)
    // to (-1, -1) the shorter turn is clockwise, hence -3/4 pi. Opposite vectors could turn either
    // way and are fixed at +pi in both orders.
    const Case cases[] = {
        {{1, 0}, {0, 1}, kPi / 2, kPi / 2},
        {{1, 0}, {0, -1}, kPi / 2, -kPi / 2},
        {{1, 0}, {-1, -1}, 3 * kPi / 4, -3 * kPi / 4},
        {{1, 0}, {-1, 0}, kPi, kPi},
        {{-1, 0}, {1, 0}, kPi, kPi}, // a cross product of negative zero still turns by +pi
        {{1, 1}, {2, 2}, 0, 0},
        {{0, 0}, {1, 0}, 0, 0},
        {{1, 0}, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << testing::PrintToString(c.a) << " to " << testing::PrintToString(c.b));
        EXPECT_NEAR(c.a.CalcAngleBetween(c.b), c.unsignedAngle, 1e-12);
        EXPECT_NEAR(c.a.CalcAngleBetween(c.b, true), c.signedAngle, 1e-12);
    }
}

// The arc cosine of anything above 1 is NaN, so the rounding has to be kept out of the result for
// the exact comparison with 0 to hold.
TEST(VWPointTest, AngleOfAVectorWithItselfIsZeroNotUndefined) {
    // Taken as the dot product over the lengths, the cosine of (1e-3, 7, -3.3) with itself rounds above 1.
    for (const VWPoint3D& v : {VWPoint3D(0.1, 0.2, 0.3), VWPoint3D(1e-3, 7, -3.3), VWPoint3D(1e8, 1, 1)})
        EXPECT_EQ(v.CalcAngleBetween(v), 0) << testing::PrintToString(v);
    EXPECT_NEAR(VWPoint3D(1, 0, 0).CalcAngleBetween({-2, 0, 0}), kPi, 1e-12);
    EXPECT_EQ(VWPoint3D().CalcAngleBetween({1, 0, 0}), 0);
}

TEST(VWPointTest, EqualIsStrictAtTheTolerance) {
    // The tolerance applies to each coordinate by itself: three differences of 0.0999 make a
    // distance of about 0.17 and still count as equal at 0.1.
    EXPECT_TRUE(VWPoint3D(0, 0, 0).Equal({0.0999, -0.0999, 0.0999}, 0.1));
    EXPECT_FALSE(VWPoint3D(0, 0, 0).Equal({0, 0, 0.1}, 0.1));
    EXPECT_FALSE(VWPoint3D(0, 0, 0).Equal({0, 0.5, 0}, 0.1));
    EXPECT_FALSE(VWPoint2D(0, 0).Equal({0.5, 0}, 0.1));
}

TEST(VWPointTest, CollinearPoints) {
    struct Case {
        const char* what;
        VWPoint3D a, b, c;
        bool collinear;
    };
    // The order of the points on the line does not matter, and two coincident points are collinear
    // with any third. The slight bend leaves the line by 0.01 over 1000, a turn of about 1e-5,
    // which is still far above the tolerance of 1e-7.
    const Case cases[] = {
        {"in order", {0, 0, 0}, {1, 1, 1}, {5, 5, 5}, true},
        {"middle point outside", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, true},
        {"opposite sides", {0, 0, 0}, {-1, 0, 0}, {3, 0, 0}, true},
        {"coincident", {1, 2, 3}, {1, 2, 3}, {4, 4, 4}, true},
        {"slight bend", {0, 0, 0}, {1000, 0, 0}, {2000, 0.01, 0}, false},
        {"corner", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VWPoint3D::ArePointsCollinear(c.a, c.b, c.c, 1e-7), c.collinear) << c.what;
}

TEST(VWPointTest, CrossProductFollowsTheRightHand) {
    EXPECT_EQ(VWPoint3D(1, 0, 0).CrossProduct({0, 1, 0}), VWPoint3D(0, 0, 1));
    EXPECT_EQ(VWPoint3D(0, 1, 0).CrossProduct({0, 0, 1}), VWPoint3D(1, 0, 0));
    // On the plan the cross product is a single number, positive when the second vector lies
    // counter-clockwise from the first.
    EXPECT_GT(VWPoint2D(1, 0).CrossProduct({0, 1}), 0);
}

} // namespace
