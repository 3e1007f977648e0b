#pragma once
// A straight segment from a start to an end point, of the plan (VWLine2D) or in space (VWLine3D).

#include <algorithm>

namespace VWFC::Math {

template <class Point> class VWLine {
public:
    constexpr VWLine() = default;
    constexpr VWLine(const Point& start, const Point& end) : fStart(start), fEnd(end) {}

    constexpr const Point& GetStart() const { return fStart; }
    constexpr const Point& GetEnd() const { return fEnd; }
    constexpr void SetStart(const Point& start) { fStart = start; }
    constexpr void SetEnd(const Point& end) { fEnd = end; }

    // The vector from start to end.
    constexpr Point GetDirection() const { return fEnd - fStart; }
    double GetLength() const { return GetDirection().Magnitude(); }

    // The foot of the perpendicular from the point onto the line through start and end; the start when
    // the segment has no length.
    Point PtPerpLine(const Point& pt) const { return fStart + GetDirection() * CarrierParameter(pt); }

    // The point lies at most the tolerance away from the segment (ends included).
    bool PtOnLine(const Point& pt, double tolerance) const {
        const Point nearest = fStart + GetDirection() * std::clamp(CarrierParameter(pt), 0.0, 1.0);
        return nearest.DistanceTo(pt) <= tolerance;
    }

private:
    // Where the foot of the perpendicular lies: 0 at the start, 1 at the end.
    double CarrierParameter(const Point& pt) const {
        const Point direction = GetDirection();
        const double lengthSquared = direction.MagnitudeSquared();
        return lengthSquared > 0 ? (pt - fStart).DotProduct(direction) / lengthSquared : 0;
    }

    Point fStart;
    Point fEnd;
};

} // namespace VWFC::Math
