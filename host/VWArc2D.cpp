/*
 * Works out points and length from angles in degrees; radius 2 with a sweep of -90 gives a length
 * of about 3.14.
 */
#include "host/VWArc2D.h"

namespace VWFC::Math {

VWPoint2D VWArc2D::GetPointAtAngle(double degrees) const {
    const double radians = MathUtils::Deg2Rad(degrees);
    return fCenter + VWPoint2D(std::cos(radians), std::sin(radians)) * fRadius;
}

double VWArc2D::GetArcLength() const {
    return std::abs(fRadius * MathUtils::Deg2Rad(fSweepDegrees));
}

} // namespace VWFC::Math
