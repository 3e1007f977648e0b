/*
 * Measures and reshapes lines given as lists of points. The functions keep no state and return new
 * lists, leaving their input as it was; lengths in space all come from Distance, while the segment
 * distance works in plan only.
 */
#include "standin/geometry/PointLines.h"

#include "standin/document/Placement.h"

#include <algorithm>
#include <cmath>

namespace Standin {

using Points = std::vector<WorldPt3>;

double Distance(const WorldPt3& a, const WorldPt3& b) {
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

double PlanDistanceToSegment(const WorldPt& point, const WorldPt& a, const WorldPt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // Clamping keeps the nearest point between the ends; a segment of no length takes t = 0 and so
    // measures to a.
    const double t =
        squared > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
    const double x = point.x - (a.x + t * dx), y = point.y - (a.y + t * dy);
    return std::sqrt(x * x + y * y);
}

Points WithoutRepeats(const Points& points, bool closed) {
    Points kept;
    for (const WorldPt3& point : points)
        if (kept.empty() || !(point == kept.back()))
            kept.push_back(point);
    // The size test keeps the one point left of an outline whose points all coincide.
    if (closed && kept.size() > 1 && kept.back() == kept.front())
        kept.pop_back();
    return kept;
}

Points Placed(const TransformMatrix& matrix, const Points& points) {
    Points placed;
    placed.reserve(points.size());
    for (const WorldPt3& point : points)
        placed.push_back(Apply(matrix, point));
    return placed;
}

// Lengths are summed up to each point, then each wanted length is interpolated in its piece.
// Points at lengths 0, 4 and 10 with a count of 3 want 0, 5 and 10; the 5 falls in the second
// piece at t = 1 / 6.
Points EvenlyAlong(const Points& points, size_t count) {
    std::vector<double> lengths{0};
    for (size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + Distance(points[i - 1], points[i]));
    Points even;
    size_t piece = 1;
    for (size_t k = 0; k < count; ++k) {
        const double wanted = count > 1 ? lengths.back() * double(k) / double(count - 1) : 0;
        // The piece is not reset between steps, as the wanted length never falls.
        while (piece + 1 < points.size() && lengths[piece] < wanted)
            ++piece;
        if (points.size() < 2 || !(lengths.back() > 0)) {
            even.push_back(points.front());
            continue;
        }
        const double span = lengths[piece] - lengths[piece - 1];
        const double t = span > 0 ? std::clamp((wanted - lengths[piece - 1]) / span, 0.0, 1.0) : 0;
        const WorldPt3& a = points[piece - 1];
        const WorldPt3& b = points[piece];
        even.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
    }
    return even;
}

bool IsClosedLine(const Points& points) {
    return points.size() > 3 && Distance(points.front(), points.back()) <= kNearlyEqualEpsilonForWorldCoords;
}

} // namespace Standin
