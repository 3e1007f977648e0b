#include "standin/geometry/ArcVertexOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Standin {

namespace {

// Straight pieces per arc of the outline.
constexpr int kArcPieces = 16;
constexpr double kAngleTolerance = 1e-9;

struct Plan {
    double x = 0;
    double y = 0;
};

Plan Between(const WorldPt3& from, const WorldPt3& to) {
    return {to.x - from.x, to.y - from.y};
}

double Length(const Plan& vector) {
    return std::hypot(vector.x, vector.y);
}

// The arc rounding `corner` between its neighbours, as points from the touching point on the segment to
// `before` to that on the segment to `after`; just the corner when it cannot be rounded. The arc touches
// each segment within the share of its length given (an infinite radius: the largest arc within them).
std::vector<WorldPt3> RoundCorner(const WorldPt3& before, const WorldPt3& corner, const WorldPt3& after,
                                  double radius, double shareBefore, double shareAfter) {
    const Plan toBefore = Between(corner, before);
    const Plan toAfter = Between(corner, after);
    const double lengthBefore = Length(toBefore);
    const double lengthAfter = Length(toAfter);
    if (!(radius > 0) || lengthBefore == 0 || lengthAfter == 0)
        return {corner};
    const Plan u{toBefore.x / lengthBefore, toBefore.y / lengthBefore};
    const Plan v{toAfter.x / lengthAfter, toAfter.y / lengthAfter};
    const double angle = std::acos(std::clamp(u.x * v.x + u.y * v.y, -1.0, 1.0));
    if (angle < kAngleTolerance || std::numbers::pi - angle < kAngleTolerance)
        return {corner};
    // The touching points lie as far from the corner as the radius asks, but within both segments.
    const double half = angle / 2;
    const double reach =
        std::min({radius / std::tan(half), lengthBefore * shareBefore, lengthAfter * shareAfter});
    const double fitted = reach * std::tan(half);
    const Plan bisector{u.x + v.x, u.y + v.y};
    const double bisectorLength = Length(bisector);
    const double toCentre = fitted / std::sin(half);
    const Plan centre{corner.x + bisector.x / bisectorLength * toCentre,
                      corner.y + bisector.y / bisectorLength * toCentre};
    const double start = std::atan2(corner.y + u.y * reach - centre.y, corner.x + u.x * reach - centre.x);
    const double end = std::atan2(corner.y + v.y * reach - centre.y, corner.x + v.x * reach - centre.x);
    double sweep = end - start;
    if (sweep > std::numbers::pi)
        sweep -= 2 * std::numbers::pi;
    if (sweep < -std::numbers::pi)
        sweep += 2 * std::numbers::pi;
    std::vector<WorldPt3> points;
    for (int i = 0; i <= kArcPieces; ++i) {
        const double at = start + sweep * i / kArcPieces;
        points.push_back({centre.x + fitted * std::cos(at), centre.y + fitted * std::sin(at), corner.z});
    }
    return points;
}

} // namespace

std::vector<WorldPt3> RoundedOutline(const std::vector<WorldPt3>& vertices, const std::vector<double>& radii,
                                     bool closed, const std::vector<EVertexType>& types) {
    const size_t count = vertices.size();
    const auto radius = [&](size_t i) { return i < radii.size() ? radii[i] : 0.0; };
    const auto largest = [&](size_t i) {
        return i < types.size() && types[i] == EVertexType::Arc && radius(i) == 0;
    };
    const auto rounded = [&](size_t i) {
        return count >= 3 && (closed || (i != 0 && i + 1 != count)) && (radius(i) != 0 || largest(i));
    };
    std::vector<WorldPt3> outline;
    for (size_t i = 0; i < count; ++i) {
        if (!rounded(i)) {
            outline.push_back(vertices[i]);
            continue;
        }
        const size_t previous = (i + count - 1) % count;
        const size_t next = (i + 1) % count;
        const auto share = [&](size_t neighbour) { return largest(i) && rounded(neighbour) ? 0.5 : 1.0; };
        const std::vector<WorldPt3> arc = RoundCorner(
            vertices[previous], vertices[i], vertices[next],
            largest(i) ? std::numeric_limits<double>::infinity() : radius(i), share(previous), share(next));
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    return outline;
}

} // namespace Standin
