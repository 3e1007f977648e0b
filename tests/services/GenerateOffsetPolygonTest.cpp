/*
 * Checks how GenerateOffsetPolygon turns a clicked path into the centre line of a run that lies
 * beside, above or below it. A table of cases gives the path, the alignments, the distances and
 * the slope together with the vertices expected, and one test feeds each row through the function
 * and compares vertex by vertex. The cases move from straight lines and bends to vertical legs,
 * reversals, heights and slope. Two smaller tests cover paths too short to offset and the closed
 * flag.
 */
#include "host/GeometryExpectations.h"
#include "services/MathUtilsExt.h"

#include <gtest/gtest.h>

namespace {

using namespace VWFC::Math;
using namespace VWFC::Math::MathUtilsExt;

// Distances are in the units of the points. The result is expected to have as many vertices as the
// clicked path, in the same order.
struct Case {
    const char* what;
    std::vector<VWPoint3D> clicked;
    // The side is seen along the direction of clicking: left alignment puts the run to the right
    // of the line, right alignment to its left. On a path along +x with distance 50 that gives y =
    // -50 and y = 50.
    eHAlign hAlign;
    // Centre alignment still uses this distance at inner corners. The end points stay, but the
    // corner of a right-angled left turn at (1000, 0) moves to (950, 50).
    double hDistance;
    eVAlign vAlign;
    // Top and invert add this to the height and bottom subtracts it, so 100 gives 100, 100 and
    // -100. Centre ignores it.
    double vDistance;
    // Percent of fall along the path: with 1, the vertex after 1000 lies 10 lower and the one
    // after 3000 lies 30 lower. A rise starts the sum again, so its upper end keeps its own
    // height. Values below zero count as no slope.
    double slope;
    std::vector<VWPoint3D> expected;
};

const std::vector<VWPoint3D> kStraight = {{0, 0, 0}, {1000, 0, 0}};
const std::vector<VWPoint3D> kEllLeftTurn = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
const std::vector<VWPoint3D> kEllRightTurn = {{0, 0, 0}, {1000, 0, 0}, {1000, -1000, 0}};
// The first segment is vertical and has no direction in plan, so the side has to come from a later
// segment.
const std::vector<VWPoint3D> kRisingStart = {{0, 0, 0}, {0, 0, 1000}, {1000, 0, 1000}};
// Both legs lie on one line in opposite directions, so there is no usable bisector at the middle
// vertex.
const std::vector<VWPoint3D> kReversal = {{0, 0, 0}, {1000, 0, 0}, {500, 0, 0}};
// Goes back along (-399, 40), a 401 long unit step: within 0.1 of straight back in every coordinate.
const std::vector<VWPoint3D> kNearReversal = {{0, 0, 0}, {1000, 0, 0}, {1000 - 3990, 400, 0}};

// To work out a row, turn the direction of a leg a quarter to the right for left alignment. In the
// reversal the way out runs along +x, so its side is -y; the way back runs along -x, so the last
// vertex moves to +y and becomes (500, 50). The near reversal goes along (-399, 40) / 401, whose
// right side is (40, 399) / 401, and 50 times that is added to its last point.
const Case kCases[] = {
    {"straight, run right of the line",
     kStraight,
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, -50, 0}, {1000, -50, 0}}},
    {"straight, run left of the line",
     kStraight,
     kHAlignRight,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 50, 0}, {1000, 50, 0}}},
    {"left turn, run right of the line",
     kEllLeftTurn,
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, -50, 0}, {1050, -50, 0}, {1050, 1000, 0}}},
    {"left turn, run left of the line",
     kEllLeftTurn,
     kHAlignRight,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 50, 0}, {950, 50, 0}, {950, 1000, 0}}},
    {"left turn, centred: the corner moves 50·√2 inside the bend",
     kEllLeftTurn,
     kHAlignCenter,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 0, 0}, {1000 - 50, 50, 0}, {1000, 1000, 0}}},
    {"right turn, run right of the line",
     kEllRightTurn,
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, -50, 0}, {950, -50, 0}, {950, -1000, 0}}},
    {"right turn, run left of the line",
     kEllRightTurn,
     kHAlignRight,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 50, 0}, {1050, 50, 0}, {1050, -1000, 0}}},
    {"diagonal bend, centred",
     {{0, 0, 0}, {1000, 0, 0}, {2000, 1000, 0}},
     kHAlignCenter,
     50,
     kVAlignCenter,
     0,
     0,
     // half of the 135 degree corner: 50 / sin(67.5°) along the bisector (-sin 22.5°, cos 22.5°)
     {{0, 0, 0}, {1000 - 50 * 0.41421356237, 50, 0}, {2000, 1000, 0}}},
    {"rising first segment, run right of the line",
     kRisingStart,
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 0, 0}, {0, -50, 1000}, {1000, -50, 1000}}},
    {"rising first segment, run left of the line",
     kRisingStart,
     kHAlignRight,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 50, 0}, {0, 50, 1000}, {1000, 50, 1000}}},
    {"falling last segment, run right of the line",
     {{0, 0, 0}, {1000, 0, 0}, {1000, 0, -500}},
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, -50, 0}, {1000, -50, 0}, {1000, -50, -500}}},
    // After a vertical last segment the run keeps to the side of the first plan direction clicked
    // when it lies left of the line; right of it, the side of +x.
    {"falling last segment after +y, run left of the line",
     {{0, 0, 0}, {0, 1000, 0}, {0, 1000, -500}},
     kHAlignRight,
     50,
     kVAlignCenter,
     0,
     0,
     {{-50, 0, 0}, {-50, 1000, 0}, {-50, 1000, -500}}},
    {"falling last segment after +y, run right of the line",
     {{0, 0, 0}, {0, 1000, 0}, {0, 1000, -500}},
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{50, 0, 0}, {50, 1000, 0}, {0, 950, -500}}},
    // Where the path turns straight back the vertex keeps beside the incoming leg, as if going on.
    {"reversal, run right of the line",
     kReversal,
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, -50, 0}, {1000, -50, 0}, {500, 50, 0}}},
    {"reversal, run left of the line",
     kReversal,
     kHAlignRight,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, 50, 0}, {1000, 50, 0}, {500, -50, 0}}},
    {"reversal, centred", kReversal, kHAlignCenter, 50, kVAlignCenter, 0, 0, kReversal},
    {"near reversal, run right of the line",
     kNearReversal,
     kHAlignLeft,
     50,
     kVAlignCenter,
     0,
     0,
     {{0, -50, 0}, {1000, -50, 0}, {1000 - 3990 + 50 * 40.0 / 401, 400 + 50 * 399.0 / 401, 0}}},
    {"near reversal, centred", kNearReversal, kHAlignCenter, 50, kVAlignCenter, 0, 0, kNearReversal},
    {"top raises", kStraight, kHAlignCenter, 0, kVAlignTop, 100, 0, {{0, 0, 100}, {1000, 0, 100}}},
    {"invert raises", kStraight, kHAlignCenter, 0, kVAlignInvert, 100, 0, {{0, 0, 100}, {1000, 0, 100}}},
    {"bottom lowers", kStraight, kHAlignCenter, 0, kVAlignBottom, 100, 0, {{0, 0, -100}, {1000, 0, -100}}},
    {"centre keeps the height",
     kStraight,
     kHAlignCenter,
     0,
     kVAlignCenter,
     100,
     0,
     {{0, 0, 0}, {1000, 0, 0}}},
    {"slope adds up along level segments",
     {{0, 0, 0}, {1000, 0, 0}, {3000, 0, 0}},
     kHAlignCenter,
     0,
     kVAlignCenter,
     0,
     1,
     {{0, 0, 0}, {1000, 0, -10}, {3000, 0, -30}}},
    {"slope starts again after a rise",
     {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 500}, {3000, 0, 500}},
     kHAlignCenter,
     0,
     kVAlignCenter,
     0,
     2,
     {{0, 0, 0}, {1000, 0, -20}, {2000, 0, 500}, {3000, 0, 480}}},
    {"slope follows the vertical alignment",
     kStraight,
     kHAlignCenter,
     0,
     kVAlignBottom,
     100,
     1,
     {{0, 0, -100}, {1000, 0, -110}}},
    {"no slope below zero", kStraight, kHAlignCenter, 0, kVAlignCenter, 0, -1, {{0, 0, 0}, {1000, 0, 0}}},
};

TEST(GenerateOffsetPolygonTest, CentreLineOfARun) {
    for (const Case& c : kCases) {
        // The rows share one test, so the label is what identifies the failing one.
        SCOPED_TRACE(c.what);
        const VWPolygon3D result = GenerateOffsetPolygon(VWPolygon3D(c.clicked), c.hAlign, c.hDistance,
                                                         c.vAlign, c.vDistance, c.slope);
        // Stops here on a mismatch because the loop indexes both lists by the expected count. The
        // rows after it are then not run.
        ASSERT_EQ(result.GetVertexCount(), c.expected.size());
        // Expected values such as 0.41421356237 are rounded, so the points are matched by nearness
        // and not by equality.
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_THAT(result.GetVertexAt(i), PointNear(c.expected[i])) << "vertex " << i;
    }
}

// Distances and slope are not zero here, so a lone point is shown to give an empty polygon and not
// a shifted point.
TEST(GenerateOffsetPolygonTest, FewerThanTwoVerticesGiveNothing) {
    EXPECT_EQ(GenerateOffsetPolygon(VWPolygon3D(), kHAlignLeft, 50, kVAlignTop, 10, 1).GetVertexCount(), 0u);
    EXPECT_EQ(
        GenerateOffsetPolygon(VWPolygon3D({{1, 2, 3}}), kHAlignLeft, 50, kVAlignTop, 10, 1).GetVertexCount(),
        0u);
}

// Only the flag is checked; the table above uses open paths, so no corner of a closed one is
// compared.
TEST(GenerateOffsetPolygonTest, KeepsTheClosure) {
    const VWPolygon3D closed({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, true);
    EXPECT_TRUE(GenerateOffsetPolygon(closed, kHAlignLeft, 50, kVAlignCenter, 0, 0).IsClosed());
}

} // namespace
