#include "host/MathUtils.h"
#include "host/VWPoint2D.h"
#include "host/VWPoint3D.h"

#include <gtest/gtest.h>

namespace {

using namespace VWFC::Math::MathUtils;

// Every compare is strict at its tolerance: a difference of exactly the tolerance is not equal-ish.
TEST(MathUtilsTest, ComparesAtTheEdgeOfTheTolerance) {
    struct Case {
        double a, b;
        bool equalish, lesserish, greaterish, leish, geish;
    };
    const Case cases[] = {
        {0, 0, true, false, false, true, true},     {-0.1, 0, false, true, false, true, false},
        {-0.05, 0, true, false, false, true, true}, {0.05, 0, true, false, false, true, true},
        {0.1, 0, false, false, true, false, true},  {-5, 0, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
        EXPECT_EQ(Equalish(c.a, c.b, 0.1), c.equalish);
        EXPECT_EQ(Lesserish(c.a, c.b, 0.1), c.lesserish);
        EXPECT_EQ(Greaterish(c.a, c.b, 0.1), c.greaterish);
        EXPECT_EQ(LEish(c.a, c.b, 0.1), c.leish);
        EXPECT_EQ(GEish(c.a, c.b, 0.1), c.geish);
    }
}

// Drawing positions compare as the host compares them: absolutely near zero, relative to the larger
// magnitude once both exceed the world tolerance; a point is equal when every coordinate is.
TEST(MathUtilsTest, WorldPositionsCompareRelativeToTheirMagnitude) {
    const struct {
        double a, b;
        bool equal;
    } cases[] = {
        {0, 1e-6, true},         {0, 2e-6, false},         {1e6, 1e6 + 0.9, true}, {1e6, 1e6 + 1.1, false},
        {1000, 1000.002, false}, {-1e6, -1e6 - 0.9, true}, {1e-7, 1.05e-6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " against " << c.b);
        EXPECT_EQ(WorldCoordsEqual(c.a, c.b), c.equal);
        EXPECT_EQ(WorldCoordsEqual(c.b, c.a), c.equal);
    }
    EXPECT_TRUE(
        WorldPointsEqual(VWFC::Math::VWPoint3D(1e6, 0, 2800), VWFC::Math::VWPoint3D(1e6 + 0.5, 0, 2800)));
    EXPECT_FALSE(WorldPointsEqual(VWFC::Math::VWPoint3D(0, 0, 2800), VWFC::Math::VWPoint3D(0, 0, 2800.01)));
    EXPECT_FALSE(WorldPointsEqual(VWFC::Math::VWPoint2D(5, 0), VWFC::Math::VWPoint2D(5, 1e-3)));
}

TEST(MathUtilsTest, DefaultToleranceSeparatesRoundingFromRealDifferences) {
    EXPECT_TRUE(Equalish(0.1 + 0.2, 0.3));
    EXPECT_FALSE(Equalish(1000.0, 1000.001));
}

TEST(MathUtilsTest, ConvertsDegreesAndRadians) {
    EXPECT_DOUBLE_EQ(Deg2Rad(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Rad2Deg(std::numbers::pi / 2), 90);
}

} // namespace
