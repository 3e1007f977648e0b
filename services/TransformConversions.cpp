/*
 * Carries rotations between the host's matrix and glm by copying the three axis vectors component
 * by component, without transposing.
 */
#include "services/TransformConversions.h"

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

glm::dvec3 ToGlm(const VWPoint3D& vector) {
    return {vector.x, vector.y, vector.z};
}

VWPoint3D FromGlm(const glm::dvec3& vector) {
    return {vector.x, vector.y, vector.z};
}

} // namespace

glm::dmat3 ConvertTransformMatrixTotmat3x3(const VWTransformMatrix& matrix) {
    return {ToGlm(matrix.GetUVector()), ToGlm(matrix.GetVVector()), ToGlm(matrix.GetWVector())};
}

VWTransformMatrix Converttmat3x3ToTransformMatrix(const glm::dmat3& matrix) {
    return {FromGlm(matrix[0]), FromGlm(matrix[1]), FromGlm(matrix[2]), false};
}

VWTransformMatrix ConvertVectorToTransformMatrix(const VWPoint3D& w) {
    // For w = (1, 0, 0), u is (0, 0, -1) and v is (0, 1, 0), so the result's U, V and W are (0, 0,
    // 1), (0, 1, 0) and (-1, 0, 0).
    const VWPoint3D u = VWPoint3D(0, 1, 0).CrossProduct(w).GetNormalized();
    const VWPoint3D v = w.CrossProduct(u).GetNormalized();
    return {{u.x, v.x, w.x}, {u.y, v.y, w.y}, {u.z, v.z, w.z}, false};
}

glm::dquat GetRotationBetweenQuats(const glm::dquat& a, const glm::dquat& b) {
    // The order matters: a times the result gives b.
    return glm::inverse(a) * b;
}
