/*
 * Checks the conversions between the host's transform matrix and glm's types, and two helpers that
 * derive a rotation. The host matrix's U, V and W vectors become the columns of the glm matrix, so
 * multiplying a column vector by it gives the host's result. A 3x3 matrix has no room for an
 * offset, which is therefore lost on the way back. Floating-point directions and quaternions are
 * compared within a tolerance, while offsets must match exactly.
 */
#include "services/TransformConversions.h"
#include "host/GeometryExpectations.h"

#include <gtest/gtest.h>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

// Turns a glm vector into the host's point type so that PointNear can compare the two.
VWPoint3D FromGlm(const glm::dvec3& v) {
    return {v.x, v.y, v.z};
}

TEST(TransformConversionsTest, GlmMatrixTransformsLikeTheHostMatrix) {
    VWTransformMatrix matrix;
    matrix.SetRotation(33, {1, 2, -3});
    matrix.SetOffset({10, 20, 30});
    // Indexing a glm matrix yields a column, so converted[0] is compared with the U vector, not
    // with a row of first components.
    const glm::dmat3 converted = ConvertTransformMatrixTotmat3x3(matrix);
    EXPECT_THAT(FromGlm(converted[0]), PointNear(matrix.GetUVector()));
    EXPECT_THAT(FromGlm(converted[2]), PointNear(matrix.GetWVector()));
    // glm multiplies column vectors: the same directions come out as from the host matrix.
    for (const VWPoint3D& v : {VWPoint3D(1, 0, 0), VWPoint3D(0.5, -2, 7)})
        EXPECT_THAT(FromGlm(converted * glm::dvec3(v.x, v.y, v.z)), PointNear(matrix.VectorTransform(v)));
}

TEST(TransformConversionsTest, RoundTripKeepsTheRotationAndDropsTheOffset) {
    // The vectors are neither perpendicular nor of unit length, so a conversion that transposed or
    // normalised them would be noticed.
    VWTransformMatrix matrix({1, 2, 3}, {4, 5, 6}, {7, 8, 10}, false);
    matrix.SetOffset({-1, -2, -3});
    const VWTransformMatrix back = Converttmat3x3ToTransformMatrix(ConvertTransformMatrixTotmat3x3(matrix));
    EXPECT_THAT(back.GetUVector(), PointNear(VWPoint3D(1, 2, 3)));
    EXPECT_THAT(back.GetVVector(), PointNear(VWPoint3D(4, 5, 6)));
    EXPECT_THAT(back.GetWVector(), PointNear(VWPoint3D(7, 8, 10)));
    EXPECT_EQ(back.GetOffset(), VWPoint3D());
}

TEST(TransformConversionsTest, MatrixFromADirection) {
    struct Case {
        const char* what;
        VWPoint3D w;
        VWPoint3D u, v, wRow;
    };
    const Case cases[] = {
        {"up gives the identity", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"along +x", {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {"along y: u is zero", {0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's w is the input direction; wRow is the W vector expected back, and the two
        // need not be equal.
        const VWTransformMatrix matrix = ConvertVectorToTransformMatrix(c.w);
        EXPECT_THAT(matrix.GetUVector(), PointNear(c.u));
        EXPECT_THAT(matrix.GetVVector(), PointNear(c.v));
        EXPECT_THAT(matrix.GetWVector(), PointNear(c.wRow));
        EXPECT_EQ(matrix.GetOffset(), VWPoint3D());
    }
}

TEST(TransformConversionsTest, RotationBetweenQuaternionsLeadsFromTheFirstToTheSecond) {
    // Not of unit length: the inverse is not merely the conjugate.
    const glm::dquat a = 2.0 * glm::angleAxis(0.7, glm::normalize(glm::dvec3(1, 2, 3)));
    const glm::dquat b = glm::angleAxis(-1.2, glm::dvec3(0, 0, 1));
    // The result solves a * rotation = b, so it is inverse(a) * b. With a of length 2, using the
    // conjugate instead of the inverse would make the product 4 times b.
    const glm::dquat rotation = GetRotationBetweenQuats(a, b);
    // The rotation belongs on the right; quaternion multiplication depends on order, so swapping
    // the factors would generally miss b.
    const glm::dquat reached = a * rotation;
    EXPECT_NEAR(reached.w, b.w, 1e-12);
    EXPECT_NEAR(reached.x, b.x, 1e-12);
    EXPECT_NEAR(reached.y, b.y, 1e-12);
    EXPECT_NEAR(reached.z, b.z, 1e-12);
    // From a quaternion to itself nothing is left to turn: w is 1 and the vector part has length
    // 0.
    const glm::dquat same = GetRotationBetweenQuats(b, b);
    EXPECT_NEAR(same.w, 1, 1e-12);
    EXPECT_NEAR(glm::length(glm::dvec3(same.x, same.y, same.z)), 0, 1e-12);
}

} // namespace
