// Where a class legend's control points may stand and the sizes derived from them, as a table of positions
// a user may leave the points in.

#include "annotation/ClassLegendLayout.h"

#include <gtest/gtest.h>

namespace {

using VWFC::VWObjects::ClassLegendPoints;
using VWFC::VWObjects::ClassLegendSizes;
using VWFC::VWObjects::LegendSizesOf;
using VWFC::VWObjects::NormalisedLegendPoints;

// One row of the table: the points as a user left them, the points the correction must give, and
// the sizes that follow from those corrected points.
struct LegendPointsCase {
    const char* name;
    ClassLegendPoints given;
    ClassLegendPoints corrected;
    // In table order minus x1, minus y1 and x1 minus x2: (-50, -200) with (-250, -200) gives 50,
    // 200, 200.
    ClassLegendSizes sizes;
};

// Rows near a limit come in pairs, one on each side. Second points at -200.05 and -199.8 differ
// from -200 by 0.05 and 0.2, so the first stays and the other is pulled level.
const LegendPointsCase kLegendPointsCases[] = {
    {"DefaultsStay", {{-50, -200}, {-250, -200}}, {{-50, -200}, {-250, -200}}, {50, 200, 200}},
    {"FirstOnTheOriginLineGoesDown", {{-50, 0}, {-250, 0}}, {{-50, -150}, {-250, -150}}, {50, 150, 200}},
    {"FirstAboveTheOriginLineGoesDown",
     {{-50, 30}, {-250, -200}},
     {{-50, -150}, {-250, -150}},
     {50, 150, 200}},
    {"SecondWithin0Point1OfTheFirstStays",
     {{-50, -200}, {-250, -200.05}},
     {{-50, -200}, {-250, -200.05}},
     {50, 200, 200}},
    {"SecondFurtherThan0Point1FollowsTheFirst",
     {{-50, -200}, {-250, -199.8}},
     {{-50, -200}, {-250, -200}},
     {50, 200, 200}},
    {"FirstRightOfTheOriginGoesOntoTheAxis",
     {{40, -200}, {-250, -200}},
     {{0, -200}, {-250, -200}},
     {0, 200, 250}},
    {"SecondOnTheFirstGives250Millimetres",
     {{-300, -200}, {-300, -200}},
     {{-50, -200}, {-300, -200}},
     {50, 200, 250}},
    {"SecondRightOfTheFirstGives250Millimetres",
     {{-400, -200}, {-350, -200}},
     {{-100, -200}, {-350, -200}},
     {100, 200, 250}},
    // 250 mm right of point 2 would put point 1 right of the origin: both move left, the bars keep 250.
    {"BarsThatWouldPassTheOriginMoveLeft",
     {{-120, -200}, {-100, -200}},
     {{0, -200}, {-250, -200}},
     {0, 200, 250}},
    {"BarsThatWouldReachTheOriginExactlyStay",
     {{-300, -200}, {-250, -200}},
     {{0, -200}, {-250, -200}},
     {0, 200, 250}},
};

class ClassLegendPointsTable : public ::testing::TestWithParam<LegendPointsCase> {};

TEST_P(ClassLegendPointsTable, CorrectedPointsAndTheirSizes) {
    const LegendPointsCase& c = GetParam();
    const ClassLegendPoints corrected = NormalisedLegendPoints(c.given);
    EXPECT_EQ(corrected, c.corrected);
    // Sizes are taken from the corrected points, since given ones such as x1 = 40 would make the
    // margin negative.
    EXPECT_EQ(LegendSizesOf(corrected), c.sizes);
    EXPECT_GE(LegendSizesOf(corrected).margin, 0) << "the bars never run right of the origin";
    // Correcting twice must equal correcting once, or a legend would shift again at each further
    // correction.
    EXPECT_EQ(NormalisedLegendPoints(corrected), corrected) << "corrected points stay";
}

// The row's name becomes the test's suffix, so it must be unique and hold just letters, digits and
// underscores; hence "0Point1" for 0.1.
INSTANTIATE_TEST_SUITE_P(Positions, ClassLegendPointsTable, ::testing::ValuesIn(kLegendPointsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
