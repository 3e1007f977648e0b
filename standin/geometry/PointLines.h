#pragma once
// Lines through points in space, as the model picture and the bodies of objects take them: repeats
// dropped, placed by a matrix, spaced evenly along their length.

#include "host/HostTypes.h"

#include <cstddef>
#include <vector>

namespace Standin {

// Points taken as vectors from the origin.
constexpr WorldPt3 Minus(const WorldPt3& a, const WorldPt3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr double Dot(const WorldPt3& a, const WorldPt3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Distance(const WorldPt3& a, const WorldPt3& b);
// The distance in plan from the point to the segment a-b (to a when the two ends meet).
double PlanDistanceToSegment(const WorldPt& point, const WorldPt& a, const WorldPt& b);
// The points without repeats of the one before, and a closed outline without the repeat of its start.
std::vector<WorldPt3> WithoutRepeats(const std::vector<WorldPt3>& points, bool closed);
std::vector<WorldPt3> Placed(const TransformMatrix& matrix, const std::vector<WorldPt3>& points);
// The points at `count` even steps of length along the line through `points` (at least one), its ends
// included.
std::vector<WorldPt3> EvenlyAlong(const std::vector<WorldPt3>& points, size_t count);
// A line of more than three points that ends where it starts, within the tolerance of world coordinates.
bool IsClosedLine(const std::vector<WorldPt3>& points);

} // namespace Standin
