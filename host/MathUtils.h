#pragma once
// Tolerance compares and angle conversions shared by all geometry values.
//
// Compares of values are strict: two numbers are equal-ish when they differ by less than the tolerance,
// two points when every coordinate does.

#include <cmath>
#include <numbers>

namespace VWFC::Math {

class VWPoint2D;
class VWPoint3D;

namespace MathUtils {

inline constexpr double kDefaultTolerance = 1e-9;

inline bool Equalish(double a, double b, double tolerance = kDefaultTolerance) {
    return std::abs(a - b) < tolerance;
}
bool Equalish(const VWPoint2D& a, const VWPoint2D& b, double tolerance = kDefaultTolerance);
bool Equalish(const VWPoint3D& a, const VWPoint3D& b, double tolerance = kDefaultTolerance);

// The host's equality of drawing positions: each coordinate within its world tolerance
// (kNearlyEqualEpsilonForWorldCoords), taken relative to the larger magnitude when both exceed it.
bool WorldCoordsEqual(double a, double b);
bool WorldPointsEqual(const VWPoint2D& a, const VWPoint2D& b);
bool WorldPointsEqual(const VWPoint3D& a, const VWPoint3D& b);

// a lies clearly below b: below it and not equal-ish, that is a <= b - tolerance.
inline bool Lesserish(double a, double b, double tolerance = kDefaultTolerance) {
    return a < b && !Equalish(a, b, tolerance);
}
// a lies clearly above b: a >= b + tolerance.
inline bool Greaterish(double a, double b, double tolerance = kDefaultTolerance) {
    return a > b && !Equalish(a, b, tolerance);
}
// a lies below b or equal-ish to it: a < b + tolerance.
inline bool LEish(double a, double b, double tolerance = kDefaultTolerance) {
    return a < b || Equalish(a, b, tolerance);
}
// a lies above b or equal-ish to it: a > b - tolerance.
inline bool GEish(double a, double b, double tolerance = kDefaultTolerance) {
    return a > b || Equalish(a, b, tolerance);
}

constexpr double Deg2Rad(double degrees) {
    return degrees * (std::numbers::pi / 180.0);
}
constexpr double Rad2Deg(double radians) {
    return radians * (180.0 / std::numbers::pi);
}

} // namespace MathUtils
} // namespace VWFC::Math
