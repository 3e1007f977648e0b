// The plan grid's search along a segment, which the routing tool asks for the placeholders its first leg
// may cross: every candidate whose extent the segment meets is offered, candidates beside it are not.

#include "components/ComponentSpotIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::VWObjects::ConnectionSpots::SpotGrid;

struct AlongCase {
    const char* name;
    VWPoint3D from;
    VWPoint3D to;
    std::vector<size_t> offered;
};

TEST(SpotGridTest, AlongOffersTheCandidatesWhoseExtentTheSegmentMeets) {
    SpotGrid grid;
    grid.Add(0, {{0, 0, 0}, {1000, 0, 0}});
    grid.Add(1, {{18000, 1000, 0}, {19000, 1000, 0}});
    grid.Add(2, {{2000, 0, 0}, {2000, 1000, 0}}); // on the border of two columns of squares
    grid.Add(3, {{5000, -3000, 2400}, {5000, 3000, 2400}});
    const AlongCase cases[] = {
        {"across one", {18500, 500, 0}, {18500, 1500, 0}, {1}},
        {"along the axis through the long one", {4500, 0, 0}, {6000, 0, 0}, {3}},
        {"ending just before the border one", {300, 500, 0}, {1999.95, 500, 0}, {0, 2}},
        {"diagonal past one inside its box", {0, 0, 0}, {20000, 20000, 0}, {0, 2, 3}},
        {"backwards", {19500, 1000, 0}, {17000, 1000, 0}, {1}},
        {"far from all", {-9000, -9000, 0}, {-8000, -9000, 0}, {}},
        {"to the unset point", {0, 0, 0}, {1e100, 1e100, 1e100}, {0, 1, 2, 3}},
    };
    for (const AlongCase& each : cases)
        EXPECT_EQ(grid.Along(each.from, each.to), each.offered) << each.name;
}

} // namespace
