// The geometry a circuit object is drawn from: the tag anchors of the alignment codes, which devices the
// chain and star layouts join, and where the tick marks stand on a line and how they turn.

#include "definitions/ElectricalSettings.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWCircuitObjParts.h"
#include "support/HostFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

using namespace VWFC::VWObjects::CircuitDrawing;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWRectangle2D;

// Runs the layout functions on literal points and compares the results with tables, so only the
// last test, on tick mark names, needs the host fixture. Chain joins are checked twice: on short
// lists, then on larger clouds against a slow search of every point. Joins are pairs of indices
// into the list passed in, so both the order of the points and the order of the pairs belong to
// the result.
struct AnchorCase {
    // The tens digit counts rows from the top and the units digit columns from the left: 23 is the
    // middle row at the right edge, (10, 2) in the test's box.
    int32_t code;
    bool hasAnchor;
    VWPoint2D anchor;
    // Runs against the column: 3 for the left edge, 2 for the centre, 1 for the right edge.
    int16_t justification;
    // 5 for the top row, 3 for the middle, 1 for the bottom. A code without an anchor gets 2 and
    // 3, the same pair as code 22.
    int16_t verticalAlignment;
};

TEST(CircuitTagAnchor, EachCodeNamesAnAnchorOfTheBoxAndTheAlignmentThatKeepsTheTagOutside) {
    // The box spans x 0..10 and y 0..4; row 1 is the top.
    const VWRectangle2D box(VWPoint2D(0, 0), VWPoint2D(10, 4));
    // The refused codes each break the rule in another way: 10 and 34 have no such column, 41 no
    // such row, 113 would pass as 13 if only its last two digits counted, and -11 as 11 if the
    // sign were dropped.
    const AnchorCase cases[] = {
        {11, true, {0, 4}, 3, 5},  {12, true, {5, 4}, 2, 5},   {13, true, {10, 4}, 1, 5},
        {21, true, {0, 2}, 3, 3},  {22, true, {5, 2}, 2, 3},   {23, true, {10, 2}, 1, 3},
        {31, true, {0, 0}, 3, 1},  {32, true, {5, 0}, 2, 1},   {33, true, {10, 0}, 1, 1},
        {-1, false, {0, 0}, 2, 3}, {10, false, {0, 0}, 2, 3},  {34, false, {0, 0}, 2, 3},
        {41, false, {0, 0}, 2, 3}, {113, false, {0, 0}, 2, 3}, {-11, false, {0, 0}, 2, 3},
    };
    for (const AnchorCase& c : cases) {
        const TagAnchor anchor = AnchorForCode(c.code, box);
        EXPECT_EQ(anchor.hasAnchor, c.hasAnchor) << c.code;
        // The point is compared only where there is an anchor; the alignments must hold for
        // refused codes too.
        if (c.hasAnchor)
            EXPECT_EQ(anchor.anchor, c.anchor) << c.code;
        EXPECT_EQ(anchor.justification, c.justification) << c.code;
        EXPECT_EQ(anchor.verticalAlignment, c.verticalAlignment) << c.code;
    }
}

TEST(CircuitJoins, AChainJoinsEachPointToItsNearestPointNotFartherFromTheOrigin) {
    // Devices at 1, 2, 3 and 4 m listed out of order.
    const std::vector<VWPoint2D> row = {{3000, 0}, {1000, 0}, {4000, 0}, {2000, 0}};
    // Pairs come farthest first: index 2 at 4 m joins index 0 at 3 m, which joins index 3 at 2 m,
    // which joins index 1 at 1 m.
    EXPECT_EQ(ChainJoins(row), (Joins{{2, 0}, {0, 3}, {3, 1}}));
    // The farthest point joins the nearer of two candidates, not the one nearer the origin.
    const std::vector<VWPoint2D> bent = {{0, 100}, {0, 500}, {400, 500}};
    // From (400, 500) it is 400 to index 1 and about 566 to index 0.
    EXPECT_EQ(ChainJoins(bent), (Joins{{2, 1}, {1, 0}}));
    EXPECT_TRUE(ChainJoins({{5, 5}}).empty());
    EXPECT_TRUE(ChainJoins({}).empty());
}

// The chain as first written: each point, from the farthest from the origin down, searches every point
// left for its nearest, the first of equal distances in the order winning.
Joins ChainJoinsBySearchingAll(const std::vector<VWPoint2D>& points) {
    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort is stable, so points equally far from the origin keep their list order, and the
    // later one is taken from the back first.
    std::ranges::stable_sort(order, {}, [&points](size_t i) { return points[i].MagnitudeSquared(); });
    Joins joins;
    // Stops at one point, so n points give n - 1 joins and an empty list gives none.
    while (order.size() > 1) {
        // The point leaves the list before the search; otherwise it would find itself at distance
        // 0.
        const size_t last = order.back();
        order.pop_back();
        joins.emplace_back(last, *std::ranges::min_element(order, {}, [&](size_t i) {
                               return (points[i] - points[last]).MagnitudeSquared();
                           }));
    }
    return joins;
}

struct CloudCase {
    const char* name;
    std::vector<VWPoint2D> points;
};

std::vector<VWPoint2D> Cloud(size_t count, double spread, VWPoint2D offset, bool onGrid) {
    // The fixed seed repeats the same points in every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(0, spread);
    std::vector<VWPoint2D> points;
    for (size_t k = 0; k < count; ++k) {
        VWPoint2D point(across(random), across(random));
        // Rounding down to whole metres makes ties: a spread of 12000 leaves 12 by 12 places for
        // 400 or 600 points, so many coincide. The offset is added afterwards and shifts the grid
        // as a whole.
        if (onGrid)
            point = VWPoint2D(std::floor(point.x / 1000) * 1000, std::floor(point.y / 1000) * 1000);
        points.push_back(point + offset);
    }
    return points;
}

TEST(CircuitJoins, AChainJoinsAsASearchOfEveryPointLeftWouldTiesIncluded) {
    std::vector<VWPoint2D> rowAndColumn;
    // Even k lie on the x axis and odd k on the y axis, 500 farther out each time: (0, 0), (0,
    // 500), (1000, 0), (0, 1500).
    for (int k = 0; k < 40; ++k)
        rowAndColumn.push_back(k % 2 ? VWPoint2D(0, 500.0 * k) : VWPoint2D(500.0 * k, 0));
    // With every point in one place all distances tie, so list order alone decides: indices 49
    // down to 1 each join index 0.
    const std::vector<CloudCase> cases = {
        {"a scattered cloud", Cloud(600, 50000, {}, false)},
        {"lamps on a 1 m grid, many equally near", Cloud(600, 12000, {}, true)},
        {"a grid far from the origin", Cloud(400, 12000, {2.5e9, 5.8e9}, true)},
        {"a grid across the origin", Cloud(400, 12000, {-6000, -6000}, true)},
        {"a row and a column", rowAndColumn},
        {"every point in one place", std::vector<VWPoint2D>(50, VWPoint2D(300, 400))},
    };
    for (const CloudCase& c : cases)
        EXPECT_EQ(ChainJoins(c.points), ChainJoinsBySearchingAll(c.points)) << c.name;
}

TEST(CircuitJoins, AStarJoinsEveryOtherDeviceToItsNearestHubAndHubsNotAtAll) {
    // Index 1 is 50 from hub 4 and 800 from hub 3, while index 2 is 950 from hub 4 and 100 from
    // hub 3. The pairs follow the order of the devices, not that of the hubs.
    const std::vector<VWPoint2D> points = {{0, 0}, {100, 0}, {1000, 0}, {900, 0}, {50, 0}};
    // One hub (index 4): every other device joins it.
    EXPECT_EQ(StarJoins(points, {4}), (Joins{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    // Two hubs (listed from the last entry): each device joins the nearer one.
    EXPECT_EQ(StarJoins(points, {4, 3}), (Joins{{0, 4}, {1, 4}, {2, 3}}));
    // Equally near: the first hub of the list wins.
    EXPECT_EQ(StarJoins({{0, 0}, {-10, 0}, {10, 0}}, {2, 1}), (Joins{{0, 2}}));
}

struct TickCase {
    const char* what;
    int32_t type;
    // In a squared line b is the corner between the legs; in the curved one it is the point the
    // bow is pulled towards, not a point on it.
    VWPoint2D a, b, c;
    // Tells in the table only for a line straight down: 90 degrees in a chain, -90 in a star.
    bool star;
    VWPoint2D at;
    double angle;
};

TEST(CircuitTicks, StandMidwayOnTheLongerLegOrTheBowAndTurnUpright) {
    // Legs of 4 and 10 put the marks halfway along the second, at (5, 4). The curve pulled towards
    // (4, 2) peaks at (4, 1), half as high. A line from (8, 8) to (0, 0) runs at 225 degrees but
    // is turned to 45.
    const TickCase cases[] = {
        {"squared, longer second leg", 2, {0, 0}, {0, 4}, {10, 4}, false, {5, 4}, 0},
        {"squared, longer first leg", 2, {0, 0}, {0, 10}, {4, 10}, false, {0, 5}, 90},
        {"squared, equal legs take the second", 2, {0, 0}, {0, 4}, {4, 4}, false, {2, 4}, 0},
        {"curved bowing up", 3, {0, 0}, {4, 2}, {8, 0}, false, {4, 1}, 0},
        {"straight to the left reads left to right", 1, {8, 8}, {4, 4}, {0, 0}, false, {4, 4}, 45},
        {"straight down and right", 1, {0, 0}, {2, -2}, {4, -4}, false, {2, -2}, -45},
        {"straight down, chain", 1, {0, 0}, {0, -2}, {0, -4}, false, {0, -2}, 90},
        {"straight down, star", 1, {0, 0}, {0, -2}, {0, -4}, true, {0, -2}, -90},
        {"straight up", 1, {0, 0}, {0, 2}, {0, 4}, false, {0, 2}, 90},
    };
    for (const TickCase& c : cases) {
        const TickPlacement placement = PlaceTicks(c.type, c.a, c.b, c.c, c.star);
        EXPECT_NEAR(placement.at.x, c.at.x, 1e-9) << c.what;
        EXPECT_NEAR(placement.at.y, c.at.y, 1e-9) << c.what;
        EXPECT_NEAR(placement.angle, c.angle, 1e-9) << c.what;
    }
}

class TickmarkOrder : public HostFixture {};

TEST_F(TickmarkOrder, EachDigitAddsItsConductorsSymbolNames) {
    VWFC::Definitions::ElectricalSettings settings;
    settings.TickMark_HotWire = "Hot";
    settings.TickMark_NeutralWire = "Neutral";
    settings.TickMark_GroundWire = "Ground";
    VWFC::Definitions::sSystem circuit;
    circuit.numberOfPoles = 3;
    struct Case {
        int32_t digit;
        uint64_t poles;
        bool neutral, ground;
        std::vector<TXString> names;
    } const cases[] = {
        {1, 3, true, true, {"Hot", "Hot", "Hot"}},
        {1, 0, true, true, {}},
        {2, 1, true, true, {"Neutral"}},
        {2, 1, false, true, {}},
        {3, 1, true, true, {"Ground"}},
        {3, 1, true, false, {}},
        {0, 3, true, true, {}},
        {9, 3, true, true, {}},
        {-1, 3, true, true, {}},
    };
    for (const Case& c : cases) {
        circuit.numberOfPoles = c.poles;
        circuit.neutralWire = c.neutral;
        circuit.groundWire = c.ground;
        // The entry already in the list must survive, as names are appended.
        std::vector<TXString> names = {"before"};
        VWFC::VWObjects::VWCircuitObj::FillTickmarkOrder(names, settings, circuit, c.digit);
        std::vector<TXString> expected = {"before"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(names, expected) << c.digit << " with " << c.poles << " poles";
    }
}

} // namespace
