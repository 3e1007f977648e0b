#include "host/MathUtils.h"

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

TEST(MathUtilsTest, DefaultToleranceSeparatesRoundingFromRealDifferences) {
    EXPECT_TRUE(Equalish(0.1 + 0.2, 0.3));
    EXPECT_FALSE(Equalish(1000.0, 1000.001));
}

TEST(MathUtilsTest, ConvertsDegreesAndRadians) {
    EXPECT_DOUBLE_EQ(Deg2Rad(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Rad2Deg(std::numbers::pi / 2), 90);
}

} // namespace
