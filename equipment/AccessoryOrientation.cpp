#include "equipment/AccessoryOrientation.h"

#include <algorithm>
#include <cmath>

namespace Zeruzid {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

// Rodrigues' rotation of the vector about the unit axis, by the angle given by its cosine and sine.
VWPoint3D Rotated(const VWPoint3D& vector, const VWPoint3D& axis, double cosine, double sine) {
    return vector * cosine + axis.CrossProduct(vector) * sine +
           axis * (axis.DotProduct(vector) * (1 - cosine));
}

} // namespace

VWTransformMatrix RotationTurning(const VWPoint3D& from, const VWPoint3D& to) {
    const VWPoint3D a = from.GetNormalized();
    const VWPoint3D b = to.GetNormalized();
    const double cosine = std::clamp(a.DotProduct(b), -1.0, 1.0);
    VWPoint3D axis = a.CrossProduct(b);
    double sine = axis.Magnitude();
    if (sine < 1e-12) {
        if (cosine > 0)
            return {};
        // Opposite directions: any axis normal to them does the half turn.
        axis = a.CrossProduct(std::abs(a.x) < 0.9 ? VWPoint3D{1, 0, 0} : VWPoint3D{0, 1, 0});
        sine = 0;
    }
    axis.Normalize();
    return VWTransformMatrix(Rotated({1, 0, 0}, axis, cosine, sine), Rotated({0, 1, 0}, axis, cosine, sine),
                             Rotated({0, 0, 1}, axis, cosine, sine), false);
}

TransformMatrix OrientedMatrix(const TransformMatrix& current, const VWTransformMatrix& orientation) {
    const VWTransformMatrix placed(current);
    VWTransformMatrix turned = placed * orientation;
    turned.SetOffset(placed.GetOffset());
    return turned;
}

} // namespace Zeruzid
