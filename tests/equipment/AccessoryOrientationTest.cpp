// The turn of an accessory dropped onto a routing placeholder: the rotation that lays its connector axis
// along the placeholder, and the matrix the accessory gets where it was dropped.

#include "equipment/AccessoryOrientation.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using Zeruzid::OrientedMatrix;
using Zeruzid::RotationTurning;

constexpr double kTolerance = 1e-9;

void ExpectNear(const VWPoint3D& actual, const VWPoint3D& expected) {
    EXPECT_TRUE(actual.Equal(expected, kTolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// A rotation keeps lengths and handedness.
void ExpectRotation(const VWTransformMatrix& matrix) {
    const VWPoint3D u = matrix.GetUVector(), v = matrix.GetVVector(), w = matrix.GetWVector();
    EXPECT_NEAR(u.Magnitude(), 1, kTolerance);
    EXPECT_NEAR(v.Magnitude(), 1, kTolerance);
    EXPECT_NEAR(u.DotProduct(v), 0, kTolerance);
    ExpectNear(u.CrossProduct(v), w);
    ExpectNear(matrix.GetOffset(), {0, 0, 0});
}

TEST(AccessoryOrientation, TheRotationTakesTheAxisOntoThePlaceholder) {
    struct Case {
        VWPoint3D from;
        VWPoint3D to;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}},    // along a placeholder drawn on the y axis
        {{1, 0, 0}, {0, -250, 0}}, // lengths do not matter
        {{0, 1, 0}, {1, 0, 0}},    // the y axis, which has no normal with (0, 1, 0) itself
        {{1, 0, 0}, {1, 0, 0}},    // already along it
        {{1, 0, 0}, {-3, 0, 0}},   // opposite: a half turn
        {{0, 1, 0}, {0, -1, 0}},   // opposite on the y axis
        {{0, 0, 1}, {0, 0, -2}},   // opposite on the z axis
        {{1, 2, 3}, {-2, 0.5, 4}}, // anywhere
        {{1, 0, 0}, {0, 0, 1}},    // up a riser
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.x << " " << c.from.y << " " << c.from.z << " -> "
                                          << c.to.x << " " << c.to.y << " " << c.to.z);
        const VWTransformMatrix rotation = RotationTurning(c.from, c.to);
        ExpectRotation(rotation);
        ExpectNear(rotation.VectorTransform(c.from.GetNormalized()), c.to.GetNormalized());
    }
}

// The accessory's connectors lie on its own x axis; it is dropped at (500, 300, 0) onto a placeholder drawn
// along y. However it was turned before, its axis ends along y and it stays where it was dropped.
TEST(AccessoryOrientation, TheDroppedAccessoryIsTurnedWhereItLies) {
    struct Case {
        const char* name;
        double turnDegrees; // the accessory's turn about z before the drag
        VWPoint3D placeholder;
    };
    const Case cases[] = {
        {"not turned, placeholder along y", 0, {0, 1, 0}},
        {"turned a quarter, placeholder along x", 90, {1, 0, 0}},
        {"turned 30 degrees, placeholder along y", 30, {0, 1, 0}},
        {"turned a quarter, placeholder already along its axis", 90, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VWTransformMatrix placed;
        placed.SetRotation(c.turnDegrees, {0, 0, 1});
        placed.SetOffset({500, 300, 0});
        const VWPoint3D axis = placed.VectorTransform({1, 0, 0}); // the connector axis in the drawing
        const VWTransformMatrix result(OrientedMatrix(placed, RotationTurning(axis, c.placeholder)));
        ExpectNear(result.VectorTransform({1, 0, 0}), c.placeholder);
        ExpectNear(result.GetOffset(), {500, 300, 0});
        ExpectNear(result.GetWVector(), {0, 0, 1});
    }
}

} // namespace
