/*
 * World points match only when each coordinate passes WorldCoordsEqual, while the Equalish
 * overloads leave the compare to the point's own Equal.
 */
#include "host/MathUtils.h"

#include "host/HostTypes.h"
#include "host/VWPoint3D.h"

#include <algorithm>

namespace VWFC::Math::MathUtils {

bool Equalish(const VWPoint2D& a, const VWPoint2D& b, double tolerance) {
    return a.Equal(b, tolerance);
}

bool Equalish(const VWPoint3D& a, const VWPoint3D& b, double tolerance) {
    return a.Equal(b, tolerance);
}

bool WorldCoordsEqual(double a, double b) {
    const double tolerance = kNearlyEqualEpsilonForWorldCoords;
    // With both magnitudes above 1e-6 the tolerance is relative: 1000 and 1000.0005 match, as
    // 0.0005 is within about 0.001. Otherwise it stays absolute.
    const double scale =
        std::abs(a) > tolerance && std::abs(b) > tolerance ? std::max(std::abs(a), std::abs(b)) : 1.0;
    return std::abs(a - b) <= tolerance * scale;
}

bool WorldPointsEqual(const VWPoint2D& a, const VWPoint2D& b) {
    return WorldCoordsEqual(a.x, b.x) && WorldCoordsEqual(a.y, b.y);
}

bool WorldPointsEqual(const VWPoint3D& a, const VWPoint3D& b) {
    return WorldCoordsEqual(a.x, b.x) && WorldCoordsEqual(a.y, b.y) && WorldCoordsEqual(a.z, b.z);
}

} // namespace VWFC::Math::MathUtils
