// The nearest-neighbour tree of the system tools' drawing: each point tied to the nearest point before it,
// equal distances to the lowest index, the same answers as a plain search over all earlier points.

#include "connectors/NearestEarlierPoints.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zeruzid::NearestEarlierPoints;

// The plain search: every earlier point looked at.
std::vector<size_t> PlainSearch(const std::vector<WorldPt3>& points) {
    std::vector<size_t> nearest;
    for (size_t k = 1; k < points.size(); ++k) {
        size_t best = 0;
        double bestDistance = -1;
        for (size_t j = 0; j < k; ++j) {
            const double dx = points[k].x - points[j].x, dy = points[k].y - points[j].y,
                         dz = points[k].z - points[j].z;
            const double distance = dx * dx + dy * dy + dz * dz;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = j;
            }
        }
        nearest.push_back(best);
    }
    return nearest;
}

TEST(NearestEarlierPointsTest, SmallListsTiesAndHeights) {
    const struct {
        const char* name;
        std::vector<WorldPt3> points;
        std::vector<size_t> nearest;
    } cases[] = {
        {"no point", {}, {}},
        {"one point", {{5, 5, 5}}, {}},
        {"a triangle", {{0, 0, 0}, {4000, 0, 0}, {1000, 3000, 0}}, {0, 0}},
        {"a tie goes to the lower index", {{0, 0, 0}, {2000, 0, 0}, {1000, 0, 0}}, {0, 0}},
        {"the same point twice", {{7, 7, 0}, {9, 9, 0}, {7, 7, 0}}, {0, 0}},
        {"heights count", {{0, 0, 0}, {0, 0, 5000}, {100, 0, 4000}}, {0, 1}},
        {"one plan point above another", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 15}}, {0, 1, 1}},
        {"on a line", {{0, 0, 0}, {3000, 0, 0}, {1000, 0, 0}, {2500, 0, 0}}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NearestEarlierPoints(c.points), c.nearest);
    }
}

// Spread, clustered and grid-aligned lists (many equal distances) give what the plain search gives.
TEST(NearestEarlierPointsTest, AgreesWithThePlainSearch) {
    std::mt19937 random(27);
    std::uniform_real_distribution<double> spread(-50000, 50000);
    std::uniform_int_distribution<int> gridStep(0, 20);
    std::vector<WorldPt3> scattered, clustered, grid;
    for (int k = 0; k < 600; ++k) {
        scattered.push_back({spread(random), spread(random), spread(random) / 100});
        clustered.push_back({k % 3 == 0 ? spread(random) : spread(random) / 1000, spread(random) / 1000, 0});
        grid.push_back({500.0 * gridStep(random), 500.0 * gridStep(random), 0});
    }
    for (const auto* points : {&scattered, &clustered, &grid})
        EXPECT_EQ(NearestEarlierPoints(*points), PlainSearch(*points));
}

} // namespace
