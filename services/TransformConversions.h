#pragma once
// Conversions between the host's transform matrix and glm's 3×3 matrices and quaternions, used to
// orient profiles along a path. This header brings in glm: include it only where these are needed.

#include "host/VWTransformMatrix.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

// A matrix whose columns 0, 1 and 2 are the U, V and W vectors; the offset is dropped.
glm::dmat3 ConvertTransformMatrixTotmat3x3(const VWFC::Math::VWTransformMatrix& matrix);
// A matrix without offset whose U, V and W vectors are the columns 0, 1 and 2.
VWFC::Math::VWTransformMatrix Converttmat3x3ToTransformMatrix(const glm::dmat3& matrix);
// The matrix built from u = unit((0, 1, 0) × w) and v = unit(w × u), whose U, V and W vectors are
// (u.x, v.x, w.x), (u.y, v.y, w.y) and (u.z, v.z, w.z). A direction along the Y axis gives a zero u.
VWFC::Math::VWTransformMatrix ConvertVectorToTransformMatrix(const VWFC::Math::VWPoint3D& w);
// The rotation that takes a to b: inverse(a) × b.
glm::dquat GetRotationBetweenQuats(const glm::dquat& a, const glm::dquat& b);
