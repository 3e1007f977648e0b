#include "standin/plan/CoarseOutlines.h"

#include "standin/geometry/PointLines.h"
#include "standin/plan/FacingOut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

using Points = std::vector<WorldPt3>;

// A ring of fewer corners keeps them all: an edge left out passes two corners at least, and three stay.
constexpr size_t kFewestCoarsened = 6;
// The most corners a new edge passes, so that a ring of thousands of corners costs in proportion to them.
constexpr size_t kMostPassed = 32;
// Halvings of the tolerance tried for an outline round its holes before it is kept as it is.
constexpr int kMostHalvings = 20;

double DistanceToEdge(const WorldPt3& point, const WorldPt3& a, const WorldPt3& b) {
    const WorldPt3 edge = Minus(b, a);
    const double squared = Dot(edge, edge);
    const double along = squared > 0 ? std::clamp(Dot(Minus(point, a), edge) / squared, 0.0, 1.0) : 0.0;
    return Distance(point, {a.x + edge.x * along, a.y + edge.y * along, a.z + edge.z * along});
}

// Whether the closed ring, seen from where `normal` points, turns left at every corner (or goes straight on)
// and once round in all.
bool TurnsLeftOnceRound(const Points& ring, const WorldPt3& normal) {
    const size_t count = ring.size();
    double turned = 0;
    for (size_t i = 0; i < count; ++i) {
        const WorldPt3 in = Minus(ring[i], ring[(i + count - 1) % count]);
        const WorldPt3 out = Minus(ring[(i + 1) % count], ring[i]);
        const double turn = std::atan2(Dot(Cross(in, out), normal), Dot(in, out));
        if (turn < 0)
            return false;
        turned += turn;
    }
    return std::abs(turned - 2 * std::numbers::pi) < 1e-6;
}

// Whether every corner of the ring from `from` to `to` (indices round the ring) lies within `tolerance` of
// the edge between those two.
bool CornersWithin(const Points& ring, size_t from, size_t to, double tolerance) {
    const size_t count = ring.size();
    for (size_t k = from + 1; k < to; ++k)
        if (!(DistanceToEdge(ring[k % count], ring[from], ring[to % count]) <= tolerance))
            return false;
    return true;
}

// The convex ring with the corners left out that its new edges pass within `tolerance` of, at least three
// kept.
Points CoarseRing(const Points& ring, double tolerance) {
    const size_t count = ring.size();
    const size_t longest = std::min(count / 3, kMostPassed); // three corners stay
    if (count < kFewestCoarsened)
        return ring;
    Points kept;
    for (size_t at = 0; at < count;) {
        kept.push_back(ring[at]);
        size_t step = 1;
        while (step < longest && at + step < count && CornersWithin(ring, at, at + step + 1, tolerance))
            ++step;
        at += step;
    }
    return kept;
}

// Whether each point lies inside the convex ring, which turns left round `normal`.
bool InsideConvex(const Points& points, const Points& ring, const WorldPt3& normal) {
    const size_t count = ring.size();
    return std::ranges::all_of(points, [&](const WorldPt3& point) {
        for (size_t i = 0; i < count; ++i) {
            const WorldPt3& a = ring[i];
            if (!(Dot(Cross(Minus(ring[(i + 1) % count], a), Minus(point, a)), normal) > 0))
                return false;
        }
        return true;
    });
}

// Whether the outline is a closed convex ring of enough corners to leave some out, with the normal it turns
// left round.
bool Coarsens(const PlanOutline& outline, WorldPt3& normal) {
    if (!outline.closed || outline.points.size() < kFewestCoarsened)
        return false;
    normal = UnitNormal(outline.points);
    return normal != WorldPt3{} && TurnsLeftOnceRound(outline.points, normal);
}

} // namespace

std::vector<PlanOutline> CoarseOutlines(std::vector<PlanOutline> outlines, double tolerance) {
    if (!(tolerance > 0) || !std::isfinite(tolerance) || outlines.empty())
        return outlines;
    WorldPt3 normal;
    for (size_t k = 1; k < outlines.size(); ++k)
        if (Coarsens(outlines[k], normal))
            outlines[k].points = CoarseRing(outlines[k].points, tolerance);
    PlanOutline& outer = outlines.front();
    if (!Coarsens(outer, normal))
        return outlines;
    // A hole, kept inside itself, may still reach out of the outline round it where that is cut short.
    double shortened = tolerance;
    for (int halving = 0; halving <= kMostHalvings; ++halving, shortened /= 2) {
        Points coarse = CoarseRing(outer.points, shortened);
        if (coarse.size() == outer.points.size())
            break;
        if (std::all_of(outlines.begin() + 1, outlines.end(),
                        [&](const PlanOutline& hole) { return InsideConvex(hole.points, coarse, normal); })) {
            outer.points = std::move(coarse);
            break;
        }
    }
    return outlines;
}

} // namespace Standin
