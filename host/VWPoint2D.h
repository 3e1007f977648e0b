#pragma once
// A point or vector of the plan, in document lengths.

#include "host/HostTypes.h"
#include "host/MathUtils.h"

namespace VWFC::Math {

class VWPoint2D {
public:
    double x = 0;
    double y = 0;

    constexpr VWPoint2D() = default;
    constexpr VWPoint2D(double inX, double inY) : x(inX), y(inY) {}
    constexpr VWPoint2D(const WorldPt& pt) : x(pt.x), y(pt.y) {}

    constexpr WorldPt AsWorldPt() const { return {x, y}; }

    constexpr VWPoint2D operator+(const VWPoint2D& other) const { return {x + other.x, y + other.y}; }
    constexpr VWPoint2D operator-(const VWPoint2D& other) const { return {x - other.x, y - other.y}; }
    constexpr VWPoint2D operator-() const { return {-x, -y}; }
    constexpr VWPoint2D operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr VWPoint2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr VWPoint2D operator*(double factor, const VWPoint2D& pt) { return pt * factor; }
    constexpr VWPoint2D& operator+=(const VWPoint2D& other) { return *this = *this + other; }
    constexpr VWPoint2D& operator-=(const VWPoint2D& other) { return *this = *this - other; }
    constexpr VWPoint2D& operator*=(double factor) { return *this = *this * factor; }
    constexpr VWPoint2D& operator/=(double divisor) { return *this = *this / divisor; }

    // Exact equality; use Equal for a tolerance.
    friend constexpr bool operator==(const VWPoint2D&, const VWPoint2D&) = default;
    // Every coordinate differs by less than the tolerance.
    bool Equal(const VWPoint2D& other, double tolerance = MathUtils::kDefaultTolerance) const {
        return MathUtils::Equalish(x, other.x, tolerance) && MathUtils::Equalish(y, other.y, tolerance);
    }

    constexpr double DotProduct(const VWPoint2D& other) const { return x * other.x + y * other.y; }
    // The z of the 3D cross product: positive when other turns counter-clockwise from this.
    constexpr double CrossProduct(const VWPoint2D& other) const { return x * other.y - y * other.x; }

    double Magnitude() const { return std::hypot(x, y); }
    constexpr double MagnitudeSquared() const { return x * x + y * y; }
    double DistanceTo(const VWPoint2D& other) const { return (other - *this).Magnitude(); }

    // The unit vector of this vector; the zero vector stays the zero vector.
    VWPoint2D GetNormalized() const;
    void Normalize() { *this = GetNormalized(); }

    // Radians between this vector and the other; 0 when either is the zero vector. Unsigned (0 to pi)
    // unless `bSigned`, which answers the turn from this vector to the other in (-pi, pi], positive
    // counter-clockwise.
    double CalcAngleBetween(const VWPoint2D& other, bool bSigned = false) const;
};

} // namespace VWFC::Math
