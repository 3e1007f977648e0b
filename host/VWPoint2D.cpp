#include "host/VWPoint2D.h"

namespace VWFC::Math {

VWPoint2D VWPoint2D::GetNormalized() const {
    const double length = Magnitude();
    return length > 0 ? *this / length : VWPoint2D();
}

double VWPoint2D::CalcAngleBetween(const VWPoint2D& other, bool bSigned) const {
    if (MagnitudeSquared() == 0 || other.MagnitudeSquared() == 0)
        return 0;
    const double cross = CrossProduct(other);
    // Opposite vectors give a cross product of zero, which may be negative zero: they turn by +pi.
    const double turn = bSigned && cross != 0 ? cross : std::abs(cross);
    return std::atan2(turn, DotProduct(other));
}

} // namespace VWFC::Math
