// A convex ring of many corners leaves out those its new edges pass within the tolerance of, keeping three at
// least; a hole stays inside the outline round it however close to it; rings that are not convex or not
// closed, and a tolerance of none, keep every corner.

#include "standin/plan/CoarseOutlines.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace CoarseOutlineChecks {

using Standin::PlanOutline;
using Ring = std::vector<WorldPt3>;

// A circle's `corners` corners at the radius round (x, y), counterclockwise seen from above, or clockwise.
Ring Circle(size_t corners, double radius, double x = 0, double y = 0, bool clockwise = false) {
    Ring ring;
    for (size_t k = 0; k < corners; ++k) {
        const double angle = (clockwise ? -1.0 : 1.0) * 2 * std::numbers::pi * double(k) / double(corners);
        ring.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle), 0});
    }
    return ring;
}

double DistanceToEdge(const WorldPt3& point, const WorldPt3& a, const WorldPt3& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along =
        std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(point.x - a.x - dx * along, point.y - a.y - dy * along);
}

// The farthest any corner of the ring lies from the coarse ring's edges.
double Deviation(const Ring& ring, const Ring& coarse) {
    double farthest = 0;
    for (const WorldPt3& point : ring) {
        double nearest = INFINITY;
        for (size_t k = 0; k < coarse.size(); ++k)
            nearest = std::min(nearest, DistanceToEdge(point, coarse[k], coarse[(k + 1) % coarse.size()]));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

// Whether the point lies strictly inside the convex ring, wound either way.
bool Inside(const WorldPt3& point, const Ring& ring) {
    size_t left = 0, right = 0;
    for (size_t k = 0; k < ring.size(); ++k) {
        const WorldPt3& a = ring[k];
        const WorldPt3& b = ring[(k + 1) % ring.size()];
        const double turn = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        left += turn > 0;
        right += turn < 0;
    }
    return left == ring.size() || right == ring.size();
}

TEST(CoarseOutlinesTest, ARingLeavesOutTheCornersItCanDoWithout) {
    // An L of many corners along its edges, not convex.
    Ring ell;
    for (int k = 0; k < 10; ++k)
        ell.push_back({double(k) * 10, 0, 0});
    ell.insert(ell.end(), {{100, 0, 0}, {100, 50, 0}, {50, 50, 0}, {50, 100, 0}, {0, 100, 0}});
    struct Case {
        const char* what;
        std::vector<PlanOutline> outlines;
        double tolerance;
        std::vector<size_t> corners; // kept, per ring; 0: fewer than before, at least three
    };
    const Case cases[] = {
        {"a circle, no tolerance", {{Circle(64, 100), true}}, 0, {64}},
        {"a circle, 1 in 100 of its radius", {{Circle(64, 100), true}}, 1, {0}},
        {"a circle wound clockwise", {{Circle(64, 100, 0, 0, true), true}}, 1, {0}},
        {"a circle, a tolerance beyond its size", {{Circle(64, 100), true}}, 1e6, {4}},
        {"a circle of five corners, a tolerance beyond its size", {{Circle(5, 100), true}}, 1e6, {5}},
        {"a square", {{Circle(4, 100), true}}, 1e6, {4}},
        {"an open circle", {{Circle(64, 100), false}}, 10, {64}},
        {"an L, not convex", {{ell, true}}, 10, {15}},
        {"a tube's wall: a circle round a circle",
         {{Circle(64, 30), true}, {Circle(64, 26.5), true}},
         1.5,
         {0, 0}},
        {"the hole almost touching the outline, a tolerance beyond the size",
         {{Circle(64, 100), true}, {Circle(32, 10, 88, 0, true), true}},
         1e6,
         {0, 4}},
        {"the hole not convex", {{Circle(64, 1000), true}, {ell, true}}, 5, {0, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PlanOutline> coarse = Standin::CoarseOutlines(c.outlines, c.tolerance);
        ASSERT_EQ(coarse.size(), c.outlines.size());
        for (size_t k = 0; k < coarse.size(); ++k) {
            const Ring& before = c.outlines[k].points;
            const Ring& after = coarse[k].points;
            EXPECT_EQ(coarse[k].closed, c.outlines[k].closed);
            if (c.corners[k] == 0) {
                EXPECT_LT(after.size(), before.size());
                EXPECT_GE(after.size(), 3u);
            } else {
                EXPECT_EQ(after.size(), c.corners[k]);
            }
            for (const WorldPt3& corner : after)
                EXPECT_NE(std::ranges::find(before, corner), before.end()) << "a corner kept, none made";
            if (c.outlines[k].closed)
                EXPECT_LE(Deviation(before, after), std::min(c.tolerance, 1e5) + 1e-9);
            for (size_t hole = 1; k == 0 && hole < coarse.size(); ++hole)
                for (const WorldPt3& corner : coarse[hole].points)
                    EXPECT_TRUE(Inside(corner, after)) << "the hole stays inside";
        }
    }
}

} // namespace CoarseOutlineChecks
