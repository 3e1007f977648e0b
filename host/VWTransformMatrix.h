#pragma once
// A 3D transform over the host's matrix: the U, V and W vectors (the images of the X, Y and Z axes, the
// rows of the host's matrix) and the offset. Points are row vectors: a point (x, y, z) maps to
// x·U + y·V + z·W + offset, and in a product A * B the transform A applies first, then B.

#include "host/VWPoint3D.h"

namespace VWFC::Math {

class VWTransformMatrix {
public:
    VWTransformMatrix() = default; // identity
    VWTransformMatrix(const TransformMatrix& matrix) : fMatrix(matrix) {}
    // The matrix with these U, V and W vectors and no offset; `bNormalize` makes each of them a unit
    // vector first.
    VWTransformMatrix(const VWPoint3D& u, const VWPoint3D& v, const VWPoint3D& w, bool bNormalize);

    const TransformMatrix& GetTransformMatrix() const { return fMatrix; }
    operator const TransformMatrix&() const { return fMatrix; }

    VWPoint3D GetUVector() const { return Row(0); }
    VWPoint3D GetVVector() const { return Row(1); }
    VWPoint3D GetWVector() const { return Row(2); }
    void SetUVector(const VWPoint3D& u) { SetRow(0, u); }
    void SetVVector(const VWPoint3D& v) { SetRow(1, v); }
    void SetWVector(const VWPoint3D& w) { SetRow(2, w); }
    VWPoint3D GetOffset() const { return fMatrix.offset; }
    void SetOffset(const VWPoint3D& offset) { fMatrix.offset = offset.AsWorldPt3(); }

    VWPoint3D PointTransform(const VWPoint3D& pt) const { return VectorTransform(pt) + GetOffset(); }
    // The rotation part alone, for directions.
    VWPoint3D VectorTransform(const VWPoint3D& vector) const;
    // The point that PointTransform maps onto `pt`.
    VWPoint3D InversePointTransform(const VWPoint3D& pt) const { return GetInverse().PointTransform(pt); }

    // A singular matrix (its U, V and W vectors in one plane) has no inverse: GetInverse then answers
    // the identity.
    bool IsSingular() const;
    VWTransformMatrix GetInverse() const;

    // Makes the matrix a rotation by the angle in degrees about the axis through the origin, counter-
    // clockwise when looking against the axis; the offset is cleared. A zero axis gives the identity.
    void SetRotation(double degrees, const VWPoint3D& axis);
    // Follows this transform by rotations about the X, Y and Z axes in that order (degrees), all about
    // the given point.
    void RotateRoundPoint(double xDegrees, double yDegrees, double zDegrees, const VWPoint3D& center);

    // Every entry of the rotation and the offset differs by less than the tolerance.
    bool IsEqual(const VWTransformMatrix& other, double tolerance = MathUtils::kDefaultTolerance) const;
    bool IsIdentity(double tolerance = MathUtils::kDefaultTolerance) const {
        return IsEqual(VWTransformMatrix(), tolerance);
    }

    // This transform, then the other one.
    VWTransformMatrix operator*(const VWTransformMatrix& other) const;
    VWTransformMatrix& operator*=(const VWTransformMatrix& other) { return *this = *this * other; }

private:
    VWPoint3D Row(int i) const { return {fMatrix.v[i][0], fMatrix.v[i][1], fMatrix.v[i][2]}; }
    void SetRow(int i, const VWPoint3D& row);

    TransformMatrix fMatrix;
};

} // namespace VWFC::Math
