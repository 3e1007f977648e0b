/*
 * Checks the matrix on points rather than on its stored numbers: inversion, the order of a
 * product, rotation about an axis or a point, and the normalising constructor. Two helpers build a
 * pure translation and a pure rotation for the tests to combine. Results that went through
 * trigonometry or an inversion are compared with a tolerance, by PointNear or IsIdentity.
 */
#include "host/VWTransformMatrix.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

VWTransformMatrix Translation(const VWPoint3D& offset) {
    VWTransformMatrix matrix;
    matrix.SetOffset(offset);
    return matrix;
}

// SetRotation clears the offset, so a caller that wants both must set the offset after the
// rotation.
VWTransformMatrix Rotation(double degrees, const VWPoint3D& axis) {
    VWTransformMatrix matrix;
    matrix.SetRotation(degrees, axis);
    return matrix;
}

TEST(VWTransformMatrixTest, InverseUndoesTheTransform) {
    VWTransformMatrix rotated = Rotation(37, {1, -2, 0.5});
    rotated.SetOffset({120, -45, 3000});
    // Neither orthogonal nor of unit vectors: its inverse is not its transpose.
    VWTransformMatrix sheared({2, 0.5, 0}, {0.3, 1, 0.2}, {0, -0.4, 3}, false);
    sheared.SetOffset({-7, 8, 9});

    for (const VWTransformMatrix& matrix : {rotated, sheared}) {
        for (const VWPoint3D& pt : {VWPoint3D(), VWPoint3D(1, 2, 3), VWPoint3D(-500, 250.5, 1e4)}) {
            EXPECT_THAT(matrix.InversePointTransform(matrix.PointTransform(pt)), PointNear(pt));
            EXPECT_THAT(matrix.PointTransform(matrix.InversePointTransform(pt)), PointNear(pt));
        }
        // This product checks the inverse as a matrix of its own, offset included; the loop above
        // goes through InversePointTransform.
        EXPECT_TRUE((matrix * matrix.GetInverse()).IsIdentity(1e-9));
    }
}

TEST(VWTransformMatrixTest, SingularMatrixHasTheIdentityAsInverse) {
    // The third vector is the sum of the first two, so the three lie in one plane and no inverse
    // exists.
    VWTransformMatrix flat({1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false);
    flat.SetOffset({5, 5, 5});
    EXPECT_TRUE(flat.IsSingular());
    // The fallback is the plain identity: the offset of (5, 5, 5) is not carried over or negated.
    EXPECT_TRUE(flat.GetInverse().IsIdentity());
    // Small vectors are not singular for being small.
    EXPECT_FALSE(VWTransformMatrix({1e-4, 0, 0}, {0, 1e-4, 0}, {0, 0, 1e-4}, false).IsSingular());
}

TEST(VWTransformMatrixTest, ProductAppliesTheLeftMatrixFirst) {
    const VWTransformMatrix move = Translation({10, 0, 0});
    const VWTransformMatrix turn = Rotation(90, {0, 0, 1});
    // The origin moves to (10, 0, 0) and is then turned to (0, 10, 0); in the swapped product
    // below the turn leaves the origin in place and the move alone shows.
    EXPECT_THAT((move * turn).PointTransform({0, 0, 0}), PointNear(VWPoint3D(0, 10, 0)));
    EXPECT_THAT((turn * move).PointTransform({0, 0, 0}), PointNear(VWPoint3D(10, 0, 0)));
    EXPECT_THAT((move * turn).PointTransform({1, 0, 0}), PointNear(VWPoint3D(0, 11, 0)));
}

TEST(VWTransformMatrixTest, RotationTurnsCounterClockwiseAboutItsAxisAndClearsTheOffset) {
    VWTransformMatrix matrix = Translation({1, 2, 3});
    matrix.SetRotation(90, {0, 0, 1});
    EXPECT_THAT(matrix.GetOffset(), PointNear(VWPoint3D()));
    EXPECT_THAT(matrix.PointTransform({1, 0, 0}), PointNear(VWPoint3D(0, 1, 0)));

    // A third of a turn about the diagonal cycles the axes.
    matrix.SetRotation(120, {2, 2, 2});
    // x goes to y, y to z and z to x. The axis (2, 2, 2) also shows that its length need not be
    // one.
    EXPECT_THAT(matrix.GetUVector(), PointNear(VWPoint3D(0, 1, 0)));
    EXPECT_THAT(matrix.GetVVector(), PointNear(VWPoint3D(0, 0, 1)));
    EXPECT_THAT(matrix.GetWVector(), PointNear(VWPoint3D(1, 0, 0)));

    // A zero axis gives no direction to turn about; the result is the identity, not the rotation
    // set before.
    matrix.SetRotation(45, {0, 0, 0});
    EXPECT_TRUE(matrix.IsIdentity());
}

TEST(VWTransformMatrixTest, RotateRoundPointTurnsAboutXThenYThenZAroundThePoint) {
    const VWPoint3D center(100, 200, 300);
    VWTransformMatrix matrix;
    matrix.RotateRoundPoint(0, 90, 90, center);
    EXPECT_THAT(matrix.PointTransform(center), PointNear(center));
    // Up turns to +x about Y, then to +y about Z.
    EXPECT_THAT(matrix.PointTransform(center + VWPoint3D(0, 0, 1)), PointNear(center + VWPoint3D(0, 1, 0)));

    // Applied to a placed matrix, the rotation follows the placement.
    VWTransformMatrix placed = Translation({10, 0, 0});
    // The point (1, 0, 0) is placed at (11, 0, 0) first, and half a turn about x = 10 takes it to
    // (9, 0, 0).
    placed.RotateRoundPoint(0, 0, 180, {10, 0, 0});
    EXPECT_THAT(placed.PointTransform({1, 0, 0}), PointNear(VWPoint3D(9, 0, 0)));
}

TEST(VWTransformMatrixTest, ConstructorNormalisesOnlyWhenAsked) {
    const VWTransformMatrix kept({2, 0, 0}, {0, 3, 0}, {0, 0, 4}, false);
    EXPECT_THAT(kept.PointTransform({1, 1, 1}), PointNear(VWPoint3D(2, 3, 4)));
    const VWTransformMatrix unit({2, 0, 0}, {0, 3, 0}, {0, 0, 4}, true);
    EXPECT_TRUE(unit.IsIdentity());
}

} // namespace
