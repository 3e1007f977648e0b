/*
 * Builds and combines affine transforms whose matrix rows are the images of the axes.
 * VectorTransform applies the rows alone, and composition, inversion and rotation about a point
 * rest on it, adding the offset separately. Rotations are made by turning each unit axis and
 * storing the results as rows, so a product reads left to right in order of application.
 */
#include "host/VWTransformMatrix.h"

namespace VWFC::Math {

namespace {

// The vector turned by the angle about the unit axis (Rodrigues' rotation formula).
VWPoint3D Rotated(const VWPoint3D& vector, const VWPoint3D& unitAxis, double radians) {
    const double cosine = std::cos(radians);
    return vector * cosine + unitAxis.CrossProduct(vector) * std::sin(radians) +
           unitAxis * (unitAxis.DotProduct(vector) * (1 - cosine));
}

VWTransformMatrix Rotation(double degrees, const VWPoint3D& axis) {
    VWTransformMatrix rotation;
    rotation.SetRotation(degrees, axis);
    return rotation;
}

} // namespace

VWTransformMatrix::VWTransformMatrix(const VWPoint3D& u, const VWPoint3D& v, const VWPoint3D& w,
                                     bool bNormalize) {
    // Without normalizing, the lengths are kept as scale, which the product and the inverse rely
    // on.
    SetUVector(bNormalize ? u.GetNormalized() : u);
    SetVVector(bNormalize ? v.GetNormalized() : v);
    SetWVector(bNormalize ? w.GetNormalized() : w);
}

void VWTransformMatrix::SetRow(int i, const VWPoint3D& row) {
    fMatrix.v[i][0] = row.x;
    fMatrix.v[i][1] = row.y;
    fMatrix.v[i][2] = row.z;
}

VWPoint3D VWTransformMatrix::VectorTransform(const VWPoint3D& vector) const {
    return GetUVector() * vector.x + GetVVector() * vector.y + GetWVector() * vector.z;
}

bool VWTransformMatrix::IsSingular() const {
    const VWPoint3D u = GetUVector(), v = GetVVector(), w = GetWVector();
    // The determinant is the volume spanned by the rows. A zero row makes both sides of the
    // comparison 0, which still counts as singular.
    const double determinant = u.DotProduct(v.CrossProduct(w));
    // Relative to the lengths, so that a matrix of small but independent vectors is not singular.
    return std::abs(determinant) <= 1e-12 * u.Magnitude() * v.Magnitude() * w.Magnitude();
}

VWTransformMatrix VWTransformMatrix::GetInverse() const {
    if (IsSingular())
        return {};
    const VWPoint3D u = GetUVector(), v = GetVVector(), w = GetWVector();
    const double determinant = u.DotProduct(v.CrossProduct(w));
    // The columns of the inverse rotation are the cross products of the rows.
    const VWPoint3D c0 = v.CrossProduct(w) / determinant;
    const VWPoint3D c1 = w.CrossProduct(u) / determinant;
    const VWPoint3D c2 = u.CrossProduct(v) / determinant;
    // The columns are laid out as rows here. With U = (2, 0, 0), V and W unit axes and offset (4,
    // 0, 0), the inverse has U = (0.5, 0, 0) and offset (-2, 0, 0).
    VWTransformMatrix inverse({c0.x, c1.x, c2.x}, {c0.y, c1.y, c2.y}, {c0.z, c1.z, c2.z}, false);
    inverse.SetOffset(-inverse.VectorTransform(GetOffset()));
    return inverse;
}

void VWTransformMatrix::SetRotation(double degrees, const VWPoint3D& axis) {
    const VWPoint3D unitAxis = axis.GetNormalized();
    const double radians = MathUtils::Deg2Rad(degrees);
    // The reset clears the old offset and is itself the result for a zero axis.
    fMatrix = TransformMatrix();
    if (unitAxis.MagnitudeSquared() == 0)
        return;
    SetUVector(Rotated({1, 0, 0}, unitAxis, radians));
    SetVVector(Rotated({0, 1, 0}, unitAxis, radians));
    SetWVector(Rotated({0, 0, 1}, unitAxis, radians));
}

void VWTransformMatrix::RotateRoundPoint(double xDegrees, double yDegrees, double zDegrees,
                                         const VWPoint3D& center) {
    VWTransformMatrix rotation =
        Rotation(xDegrees, {1, 0, 0}) * Rotation(yDegrees, {0, 1, 0}) * Rotation(zDegrees, {0, 0, 1});
    // This offset keeps the center fixed: 90 degrees about Z turns (1, 0, 0) into (0, 1, 0), so
    // the offset (1, -1, 0) brings it back.
    rotation.SetOffset(center - rotation.VectorTransform(center));
    *this *= rotation;
}

bool VWTransformMatrix::IsEqual(const VWTransformMatrix& other, double tolerance) const {
    return GetUVector().Equal(other.GetUVector(), tolerance) &&
           GetVVector().Equal(other.GetVVector(), tolerance) &&
           GetWVector().Equal(other.GetWVector(), tolerance) &&
           GetOffset().Equal(other.GetOffset(), tolerance);
}

VWTransformMatrix VWTransformMatrix::operator*(const VWTransformMatrix& other) const {
    VWTransformMatrix product(other.VectorTransform(GetUVector()), other.VectorTransform(GetVVector()),
                              other.VectorTransform(GetWVector()), false);
    // The offset is mapped as a point, so it also picks up the other transform's offset; the rows
    // above are directions and must not.
    product.SetOffset(other.PointTransform(GetOffset()));
    return product;
}

} // namespace VWFC::Math
