#include "host/MathUtils.h"

#include "host/VWPoint3D.h"

namespace VWFC::Math::MathUtils {

bool Equalish(const VWPoint2D& a, const VWPoint2D& b, double tolerance) {
    return a.Equal(b, tolerance);
}

bool Equalish(const VWPoint3D& a, const VWPoint3D& b, double tolerance) {
    return a.Equal(b, tolerance);
}

} // namespace VWFC::Math::MathUtils
