#pragma once
// A point or vector in space, in document lengths.

#include "host/VWPoint2D.h"

namespace VWFC::Math {

class VWPoint3D {
public:
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr VWPoint3D() = default;
    constexpr VWPoint3D(double inX, double inY, double inZ) : x(inX), y(inY), z(inZ) {}
    constexpr VWPoint3D(const WorldPt3& pt) : x(pt.x), y(pt.y), z(pt.z) {}
    constexpr VWPoint3D(const VWPoint2D& pt, double inZ) : x(pt.x), y(pt.y), z(inZ) {}

    constexpr WorldPt3 AsWorldPt3() const { return {x, y, z}; }
    // The plan part (x, y).
    constexpr VWPoint2D AsVWPoint2D() const { return {x, y}; }

    constexpr VWPoint3D operator+(const VWPoint3D& other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr VWPoint3D operator-(const VWPoint3D& other) const {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr VWPoint3D operator-() const { return {-x, -y, -z}; }
    constexpr VWPoint3D operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr VWPoint3D operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr VWPoint3D operator*(double factor, const VWPoint3D& pt) { return pt * factor; }
    constexpr VWPoint3D& operator+=(const VWPoint3D& other) { return *this = *this + other; }
    constexpr VWPoint3D& operator-=(const VWPoint3D& other) { return *this = *this - other; }
    constexpr VWPoint3D& operator*=(double factor) { return *this = *this * factor; }
    constexpr VWPoint3D& operator/=(double divisor) { return *this = *this / divisor; }

    // Exact equality; use Equal for a tolerance.
    friend constexpr bool operator==(const VWPoint3D&, const VWPoint3D&) = default;
    // Every coordinate differs by less than the tolerance.
    bool Equal(const VWPoint3D& other, double tolerance = MathUtils::kDefaultTolerance) const {
        return MathUtils::Equalish(x, other.x, tolerance) && MathUtils::Equalish(y, other.y, tolerance) &&
               MathUtils::Equalish(z, other.z, tolerance);
    }

    constexpr double DotProduct(const VWPoint3D& other) const {
        return x * other.x + y * other.y + z * other.z;
    }
    constexpr VWPoint3D CrossProduct(const VWPoint3D& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    double Magnitude() const { return std::hypot(x, y, z); }
    constexpr double MagnitudeSquared() const { return x * x + y * y + z * z; }
    double DistanceTo(const VWPoint3D& other) const { return (other - *this).Magnitude(); }

    // The unit vector of this vector; the zero vector stays the zero vector.
    VWPoint3D GetNormalized() const;
    void Normalize() { *this = GetNormalized(); }

    // Radians between this vector and the other, 0 to pi; 0 when either is the zero vector.
    double CalcAngleBetween(const VWPoint3D& other) const;

    // a, b and c lie on one line: the directions from a to b and from a to c are parallel or opposite,
    // the sine of the angle between them below the tolerance. Coincident points are collinear.
    static bool ArePointsCollinear(const VWPoint3D& a, const VWPoint3D& b, const VWPoint3D& c,
                                   double tolerance = MathUtils::kDefaultTolerance);
};

} // namespace VWFC::Math
