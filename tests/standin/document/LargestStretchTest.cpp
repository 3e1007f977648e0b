// How much a matrix lengthens a line at most: a matrix made of turns and one scale lengthens one by that
// scale's largest factor, whatever the turns before and after it; a shear by more than any of its entries.

#include "standin/document/Document.h"
#include "standin/document/Placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Standin::Compose;
using Standin::LargestStretch;

TransformMatrix Scale(double x, double y, double z) {
    TransformMatrix scale;
    scale.v[0][0] = x;
    scale.v[1][1] = y;
    scale.v[2][2] = z;
    return scale;
}

// A turn about the axis through the origin along the direction.
TransformMatrix Turn(const WorldPt3& direction, double degrees) {
    return Compose(Standin::Document::AxisMatrix({}, direction),
                   Compose(Standin::Document::PlacementMatrix({}, degrees),
                           Standin::Inverse(Standin::Document::AxisMatrix({}, direction))));
}

TEST(LargestStretchTest, IsTheLargestFactorOfTheScaleBetweenTheTurns) {
    TransformMatrix shear; // x by y
    shear.v[1][0] = 1;
    const TransformMatrix tilted = Turn({1, 2, 3}, 37);
    const TransformMatrix rolled = Turn({-2, 0.5, 1}, 113);
    const struct {
        const char* what;
        TransformMatrix matrix;
        double stretch;
    } cases[] = {
        {"none", {}, 1},
        {"a turn", tilted, 1},
        {"a mirror", Scale(-1, 1, 1), 1},
        {"a uniform scale", Scale(4, 4, 4), 4},
        {"a uniform scale below 1", Scale(0.25, 0.25, 0.25), 0.25},
        {"a scale largest along z", Scale(2, 0.5, -3), 3},
        {"two factors alike", Scale(3, 3, 1), 3},
        {"a scale between two turns", Compose(tilted, Compose(Scale(0.5, 2.5, 1), rolled)), 2.5},
        {"a mirroring scale between two turns", Compose(rolled, Compose(Scale(1, 1, -7), tilted)), 7},
        {"a shear", shear, std::numbers::phi},
        {"the zero matrix", Scale(0, 0, 0), 0},
        {"a flattening", Scale(2, 0, 0), 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LargestStretch(c.matrix), c.stretch, 1e-8 * std::max(c.stretch, 1.0)) << c.what;
}

} // namespace
