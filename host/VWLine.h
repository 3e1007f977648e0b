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

    // The closest points of this segment and `other`, each on its own segment: `closest` runs from the one
    // on this segment to the one on the other. `parallel` tells whether the two run side by side: neither
    // drifts sideways along the other by more than `parallelTolerance` (a segment without length counts as
    // parallel). Answers whether the segments meet: the closest points lie at most `meetTolerance` apart,
    // so a crossing point lies on both segments.
    bool IntersectLine(const VWLine& other, VWLine& closest, bool& parallel, double meetTolerance,
                       double parallelTolerance) const {
        const Point d1 = GetDirection();
        const Point d2 = other.GetDirection();
        const Point between = fStart - other.fStart;
        const double a = d1.MagnitudeSquared();
        const double e = d2.MagnitudeSquared();
        const double b = d1.DotProduct(d2);
        const double c = d1.DotProduct(between);
        const double f = d2.DotProduct(between);
        // |d1 x d2|^2 by Lagrange's identity, so the test holds in the plan and in space alike.
        const double crossSquared = std::max(a * e - b * b, 0.0);
        const double shorter = std::min(a, e);
        parallel = shorter == 0 || crossSquared <= parallelTolerance * parallelTolerance * shorter;

        double s = 0;
        double t = 0;
        if (a > 0 && e > 0) {
            // Nearest point of this carrier to the other's (the start for parallel carriers), then the
            // other's parameter, clamped, and this one again for the clamped point.
            s = crossSquared > 0 ? std::clamp((b * f - c * e) / crossSquared, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0 || t > 1) {
                t = std::clamp(t, 0.0, 1.0);
                s = std::clamp((b * t - c) / a, 0.0, 1.0);
            }
        } else if (a > 0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else if (e > 0) {
            t = std::clamp(f / e, 0.0, 1.0);
        }
        closest = VWLine(fStart + d1 * s, other.fStart + d2 * t);
        return closest.GetLength() <= meetTolerance;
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
