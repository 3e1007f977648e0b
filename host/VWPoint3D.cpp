/*
 * Normalizes vectors and compares their directions, with zero vectors handled apart so that
 * nothing is divided by a zero length.
 */
#include "host/VWPoint3D.h"

namespace VWFC::Math {

VWPoint3D VWPoint3D::GetNormalized() const {
    const double length = Magnitude();
    return length > 0 ? *this / length : VWPoint3D();
}

double VWPoint3D::CalcAngleBetween(const VWPoint3D& other) const {
    if (MagnitudeSquared() == 0 || other.MagnitudeSquared() == 0)
        return 0;
    // Both arguments carry the product of the two lengths, which cancels, so neither vector needs
    // normalizing first.
    return std::atan2(CrossProduct(other).Magnitude(), DotProduct(other));
}

bool VWPoint3D::ArePointsCollinear(const VWPoint3D& a, const VWPoint3D& b, const VWPoint3D& c,
                                   double tolerance) {
    // Unit vectors make the tolerance independent of how far apart the points are.
    return (b - a).GetNormalized().CrossProduct((c - a).GetNormalized()).Magnitude() < tolerance;
}

} // namespace VWFC::Math
