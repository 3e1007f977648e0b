// An outline with one hole is first walked round as a band (Zipped). Otherwise the corners of the outline
// with its holes bridged in are kept as one ring of places, a corner met twice where a bridge leaves and
// returns; an ear is a corner turning left by more than the tolerance whose triangle holds no corner that
// does not turn so (only those can lie inside an ear), and clipping an ear never turns a neighbour from
// left to right, so the corners to check are those that do not turn left at the start.

#include "standin/geometry/HolePolygons.h"

#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Standin::HolePolygons {

namespace {

using Triangle = std::array<uint32_t, 3>;

// Without the care of std::hypot for numbers near overflow, which no drawing's coordinates come near.
double Length(const WorldPt& a, const WorldPt& b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// Twice the area of the triangle, positive when it turns left.
double Turn(const WorldPt& a, const WorldPt& b, const WorldPt& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the point lies more than the tolerance to the left of the line from a to b.
bool LeftOf(const WorldPt& a, const WorldPt& b, const WorldPt& point, double tolerance) {
    return Turn(a, b, point) > tolerance * Length(a, b);
}

// Whether the segments cross or come within the tolerance of each other.
bool SegmentsMeet(const WorldPt& a, const WorldPt& b, const WorldPt& c, const WorldPt& d, double tolerance) {
    if (PlanDistanceToSegment(a, c, d) <= tolerance || PlanDistanceToSegment(b, c, d) <= tolerance ||
        PlanDistanceToSegment(c, a, b) <= tolerance || PlanDistanceToSegment(d, a, b) <= tolerance)
        return true;
    return (Turn(a, b, c) > 0) != (Turn(a, b, d) > 0) && (Turn(c, d, a) > 0) != (Turn(c, d, b) > 0);
}

// Summed as triangles from its first corner, so that a loop far from the origin keeps its digits.
double DoubleArea(const std::vector<WorldPt>& points, const Loop& loop) {
    double area = 0;
    for (size_t k = 1; k + 1 < loop.size(); ++k)
        area += Turn(points[loop[0]], points[loop[k]], points[loop[k + 1]]);
    return area;
}

// Whether the point lies inside the loop: a ray from it to the right crosses the loop an odd number of
// times.
bool Inside(const std::vector<WorldPt>& points, const Loop& loop, const WorldPt& point) {
    bool inside = false;
    for (size_t k = 0; k < loop.size(); ++k) {
        const WorldPt& a = points[loop[k]];
        const WorldPt& b = points[loop[(k + 1) % loop.size()]];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

struct Edge {
    uint32_t from;
    uint32_t to;
    double left; // the least x of its ends
    double right;
    double low; // the least y of its ends
    double high;
};

// Whether the point lies more than twice the tolerance beyond the edge's span in x or in y: then it keeps
// the tolerance from the edge whatever the rounding, as the far corners of two edges round a corner mostly
// do, and is not measured.
bool WellOutside(const WorldPt& point, const Edge& edge, double tolerance) {
    return point.x + 2 * tolerance < edge.left || edge.right + 2 * tolerance < point.x ||
           point.y + 2 * tolerance < edge.low || edge.high + 2 * tolerance < point.y;
}

// The edges by their least x. Along a loop that x runs one way for a stretch (round a pipe's ring, up one
// side and down the other), so the edges fall into a few runs in which it only grows or only shrinks: the
// shrinking ones are turned round and the runs merged pairwise.
void SortByLeft(std::vector<Edge>& edges) {
    const auto byLeft = [](const Edge& a, const Edge& b) { return a.left < b.left; };
    std::vector<size_t> bounds{0}; // where each run starts, then where the last ends
    for (size_t start = 0, end = 1; start < edges.size(); start = end++) {
        if (end < edges.size() && byLeft(edges[end], edges[start])) {
            while (end < edges.size() && !byLeft(edges[end - 1], edges[end]))
                ++end;
            std::reverse(edges.begin() + std::ptrdiff_t(start), edges.begin() + std::ptrdiff_t(end));
        } else {
            while (end < edges.size() && !byLeft(edges[end], edges[end - 1]))
                ++end;
        }
        bounds.push_back(end);
    }
    std::vector<Edge> merged(edges.size());
    while (bounds.size() > 2) {
        size_t runs = 1;
        for (size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const auto at = [&](size_t bound) { return edges.begin() + std::ptrdiff_t(bounds[bound]); };
            const size_t last = std::min(r + 2, bounds.size() - 1);
            std::merge(at(r), at(r + 1), at(r + 1), at(last), merged.begin() + std::ptrdiff_t(bounds[r]),
                       byLeft);
            bounds[runs++] = bounds[last];
        }
        bounds.resize(runs);
        edges.swap(merged);
    }
}

// Whether every edge of the loops is longer than the tolerance and keeps it from every other edge, two
// edges of one corner from folding back onto each other. Only pairs of edges whose spans in x come within
// the tolerance are measured, found by a sweep along x; which of a pair comes first does not matter.
bool EdgesApart(const std::vector<WorldPt>& points, const std::vector<Loop>& loops, double tolerance) {
    std::vector<Edge> edges;
    size_t count = 0;
    for (const Loop& loop : loops)
        count += loop.size();
    edges.reserve(count);
    for (const Loop& loop : loops)
        for (size_t k = 0; k < loop.size(); ++k) {
            const uint32_t from = loop[k], to = loop[(k + 1) % loop.size()];
            const WorldPt &a = points[from], &b = points[to];
            if (!(Length(a, b) > tolerance))
                return false;
            edges.push_back(
                {from, to, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
        }
    SortByLeft(edges);
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size() && edges[j].left <= edges[i].right + tolerance; ++j) {
            const Edge& a = edges[i];
            const Edge& b = edges[j];
            // Edges whose heights lie well apart neither meet nor come near, whatever the rounding: most
            // pairs of a sweep by x, round a pipe's cut or end, are ended here before the distances.
            if (a.high + 2 * tolerance < b.low || b.high + 2 * tolerance < a.low)
                continue;
            const WorldPt &a0 = points[a.from], &a1 = points[a.to], &b0 = points[b.from], &b1 = points[b.to];
            if (a.to == b.from || a.from == b.to) { // one corner between them
                const WorldPt& far = a.to == b.from ? b1 : b0;
                const WorldPt& other = a.to == b.from ? a0 : a1;
                if ((!WellOutside(far, a, tolerance) && PlanDistanceToSegment(far, a0, a1) <= tolerance) ||
                    (!WellOutside(other, b, tolerance) && PlanDistanceToSegment(other, b0, b1) <= tolerance))
                    return false;
                continue;
            }
            if (SegmentsMeet(a0, a1, b0, b1, tolerance))
                return false;
        }
    return true;
}

// Of each loop, the smallest loop round it; none for a loop in no other.
std::vector<std::optional<size_t>> Parents(const std::vector<WorldPt>& points, const std::vector<Loop>& loops,
                                           const std::vector<double>& areas) {
    std::vector<std::optional<size_t>> parents(loops.size());
    for (size_t i = 0; i < loops.size(); ++i)
        for (size_t j = 0; j < loops.size(); ++j)
            if (j != i && std::abs(areas[j]) > std::abs(areas[i]) &&
                (!parents[i] || std::abs(areas[j]) < std::abs(areas[*parents[i]])) &&
                Inside(points, loops[j], points[loops[i].front()]))
                parents[i] = j;
    return parents;
}

// Whether the segment between two corners meets no edge of the loops but those of its own ends.
bool Sees(const std::vector<WorldPt>& points, const std::vector<const Loop*>& loops, uint32_t from,
          uint32_t to, double tolerance) {
    for (const Loop* loop : loops)
        for (size_t k = 0; k < loop->size(); ++k) {
            const uint32_t a = (*loop)[k], b = (*loop)[(k + 1) % loop->size()];
            if (a == from || a == to || b == from || b == to)
                continue;
            if (SegmentsMeet(points[from], points[to], points[a], points[b], tolerance))
                return false;
        }
    return true;
}

// The outline with the hole joined to it by a bridge from the hole's rightmost corner to the nearest corner
// to its right that the bridge reaches without meeting an edge of `others` (the outline and the holes not
// yet joined) and that no bridge uses yet; none where there is no such corner.
std::optional<Loop> Bridged(const std::vector<WorldPt>& points, const Loop& outline, const Loop& hole,
                            std::vector<const Loop*> others, double tolerance) {
    const auto rightmost = std::max_element(
        hole.begin(), hole.end(), [&](uint32_t a, uint32_t b) { return points[a].x < points[b].x; });
    const uint32_t from = *rightmost;
    std::vector<std::pair<double, size_t>> places; // by distance
    for (size_t k = 0; k < outline.size(); ++k)
        if (points[outline[k]].x > points[from].x + tolerance &&
            std::count(outline.begin(), outline.end(), outline[k]) == 1)
            places.emplace_back(Length(points[from], points[outline[k]]), k);
    std::sort(places.begin(), places.end());
    others.push_back(&outline);
    others.push_back(&hole);
    for (const auto& [distance, place] : places) {
        if (!Sees(points, others, from, outline[place], tolerance))
            continue;
        Loop joined(outline.begin(), outline.begin() + std::ptrdiff_t(place) + 1);
        joined.insert(joined.end(), rightmost, hole.end());
        joined.insert(joined.end(), hole.begin(), rightmost);
        joined.push_back(from);
        joined.insert(joined.end(), outline.begin() + std::ptrdiff_t(place), outline.end());
        return joined;
    }
    return std::nullopt;
}

// The outline with its holes joined in, those farthest right first, so that each bridge runs to the right
// of the holes still to join.
std::optional<Loop> Joined(const std::vector<WorldPt>& points, Loop outline, std::vector<const Loop*> holes,
                           double tolerance) {
    const auto right = [&](const Loop* hole) {
        double most = points[hole->front()].x;
        for (const uint32_t corner : *hole)
            most = std::max(most, points[corner].x);
        return most;
    };
    std::sort(holes.begin(), holes.end(), [&](const Loop* a, const Loop* b) { return right(a) > right(b); });
    for (size_t i = 0; i < holes.size(); ++i) {
        std::optional<Loop> joined =
            Bridged(points, outline, *holes[i],
                    std::vector<const Loop*>(holes.begin() + std::ptrdiff_t(i) + 1, holes.end()), tolerance);
        if (!joined)
            return std::nullopt;
        outline = std::move(*joined);
    }
    return outline;
}

// The band between an outline and the one hole inside it (a pipe's end, a cut across a pipe), walked round
// both loops at once from the hole's corner nearest the outline's first: each triangle joins an edge of
// one loop to a corner of the other, the one whose new side is the shorter. None where a triangle would
// not turn left; otherwise the triangles cover the band once, as their sides along the loops run as the
// loops do and every other side is run once each way.
std::optional<std::vector<Triangle>> Zipped(const std::vector<WorldPt>& points, const Loop& outline,
                                            const Loop& hole, double tolerance) {
    const size_t n = outline.size(), m = hole.size();
    const auto inner = [&](size_t k) { return hole[m - 1 - k]; }; // counter-clockwise, as the outline runs
    const auto around = [&](size_t i) { return outline[i < n ? i : i - n]; }; // past the end, from the start
    const WorldPt& first = points[outline.front()];
    size_t start = 0;
    double nearest = Length(first, points[inner(0)]);
    for (size_t j = 1; j < m; ++j)
        if (const double length = Length(first, points[inner(j)]); length < nearest) {
            start = j;
            nearest = length;
        }
    Loop band(m + 1); // the hole from that corner round to it again
    for (size_t k = 0; k <= m; ++k)
        band[k] = inner((start + k) % m);
    std::vector<Triangle> triangles;
    triangles.reserve(n + m);
    for (size_t i = 0, j = 0; i < n || j < m;) {
        const uint32_t o = around(i), oNext = around(i + 1), h = band[j];
        const bool alongOutline =
            j == m || (i < n && Length(points[oNext], points[h]) <= Length(points[o], points[band[j + 1]]));
        const Triangle triangle = alongOutline ? Triangle{o, oNext, h} : Triangle{o, band[j + 1], h};
        if (!LeftOf(points[triangle[0]], points[triangle[1]], points[triangle[2]], tolerance))
            return std::nullopt;
        triangles.push_back(triangle);
        ++(alongOutline ? i : j);
    }
    return triangles;
}

// A triangle, counter-clockwise, with what its many checks of points share worked out once.
class Ear {
public:
    Ear(const WorldPt& a, const WorldPt& b, const WorldPt& c, double tolerance)
        : a_(a), b_(b),
          c_(c), slack_{tolerance * Length(a, b), tolerance * Length(b, c), tolerance * Length(c, a)},
          low_{std::min({a.y, b.y, c.y}) - tolerance}, high_{std::max({a.y, b.y, c.y}) + tolerance} {}

    // Whether the point lies in the triangle or within the tolerance of it; the caller has checked x.
    bool Holds(const WorldPt& point) const {
        return point.y >= low_ && point.y <= high_ && Turn(a_, b_, point) >= -slack_[0] &&
               Turn(b_, c_, point) >= -slack_[1] && Turn(c_, a_, point) >= -slack_[2];
    }

private:
    WorldPt a_, b_, c_;
    std::array<double, 3> slack_; // the tolerance times the length of each side
    double low_, high_;           // its y, the tolerance around
};

// The ring of corners (counter-clockwise) clipped ear by ear; none where no ear is left.
std::optional<std::vector<Triangle>> Clipped(const std::vector<WorldPt>& points, const Loop& ring,
                                             double tolerance) {
    const size_t count = ring.size();
    std::vector<size_t> before(count), after(count);
    for (size_t k = 0; k < count; ++k) {
        before[k] = (k + count - 1) % count;
        after[k] = (k + 1) % count;
    }
    const auto at = [&](size_t place) -> const WorldPt& { return points[ring[place]]; };
    const auto turnsLeft = [&](size_t place) {
        return LeftOf(at(after[place]), at(before[place]), at(place), tolerance);
    };
    // The places that do not turn left, by x, so that an ear looks only at those within its width.
    std::vector<std::pair<double, size_t>> blocking;
    std::vector<bool> gone(count, false);
    for (size_t k = 0; k < count; ++k)
        if (!turnsLeft(k))
            blocking.emplace_back(at(k).x, k);
    std::sort(blocking.begin(), blocking.end());
    const auto isEar = [&](size_t place) {
        if (!turnsLeft(place))
            return false;
        const uint32_t a = ring[before[place]], b = ring[place], c = ring[after[place]];
        const Ear ear(points[a], points[b], points[c], tolerance);
        const double right = std::max({points[a].x, points[b].x, points[c].x}) + tolerance;
        auto other = std::lower_bound(
            blocking.begin(), blocking.end(),
            std::pair{std::min({points[a].x, points[b].x, points[c].x}) - tolerance, size_t(0)});
        for (; other != blocking.end() && other->first <= right; ++other) {
            const uint32_t corner = ring[other->second];
            if (!gone[other->second] && corner != a && corner != b && corner != c &&
                ear.Holds(points[corner]))
                return false;
        }
        return true;
    };
    std::vector<Triangle> triangles;
    size_t left = count, place = 0, tried = 0;
    while (left > 3) {
        if (!isEar(place)) {
            if (++tried > left)
                return std::nullopt;
            place = after[place];
            continue;
        }
        triangles.push_back({ring[before[place]], ring[place], ring[after[place]]});
        gone[place] = true;
        after[before[place]] = after[place];
        before[after[place]] = before[place];
        place = before[place];
        --left;
        tried = 0;
    }
    if (!turnsLeft(place))
        return std::nullopt;
    triangles.push_back({ring[before[place]], ring[place], ring[after[place]]});
    return triangles;
}

} // namespace

std::optional<std::vector<Triangle>> Triangulated(const std::vector<WorldPt>& points,
                                                  const std::vector<Loop>& loops, double tolerance) {
    std::vector<double> areas;
    double total = 0;
    for (const Loop& loop : loops) {
        if (loop.size() < 3 ||
            std::any_of(loop.begin(), loop.end(), [&](uint32_t index) { return index >= points.size(); }))
            return std::nullopt;
        areas.push_back(DoubleArea(points, loop));
        total += areas.back();
    }
    if (loops.empty() || !EdgesApart(points, loops, tolerance))
        return std::nullopt;
    const std::vector<std::optional<size_t>> parents = Parents(points, loops, areas);
    for (size_t i = 0; i < loops.size(); ++i) {
        const bool outline = areas[i] > 0;
        const bool inOutline = parents[i] && areas[*parents[i]] > 0;
        if (outline == inOutline)
            return std::nullopt;
    }
    std::vector<Triangle> triangles;
    for (size_t i = 0; i < loops.size(); ++i) {
        if (areas[i] < 0)
            continue;
        std::vector<const Loop*> holes;
        for (size_t j = 0; j < loops.size(); ++j)
            if (parents[j] == i)
                holes.push_back(&loops[j]);
        std::optional<std::vector<Triangle>> part =
            holes.size() == 1 ? Zipped(points, loops[i], *holes.front(), tolerance) : std::nullopt;
        if (!part) {
            const std::optional<Loop> ring = Joined(points, loops[i], holes, tolerance);
            part = ring ? Clipped(points, *ring, tolerance) : std::nullopt;
        }
        if (!part)
            return std::nullopt;
        if (triangles.empty())
            triangles = std::move(*part);
        else
            triangles.insert(triangles.end(), part->begin(), part->end());
    }
    // The triangles cover the region once: their areas add up to its area.
    double covered = 0;
    for (const Triangle& t : triangles)
        covered += Turn(points[t[0]], points[t[1]], points[t[2]]);
    if (!(std::abs(covered - total) <= 1e-9 * std::abs(total)))
        return std::nullopt;
    return triangles;
}

std::vector<WorldPt> Flattened(const std::vector<WorldPt3>& points, const WorldPt3& normal) {
    // Across the normal: the axis it leans along least, crossed with it.
    const double x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    const WorldPt3 axis = x <= y && x <= z ? WorldPt3{1, 0, 0}
                          : y <= z         ? WorldPt3{0, 1, 0}
                                           : WorldPt3{0, 0, 1};
    const WorldPt3 across = Cross(normal, axis);
    const double length = std::sqrt(Dot(across, across));
    const WorldPt3 u{across.x / length, across.y / length, across.z / length};
    const WorldPt3 v = Cross(normal, u);
    std::vector<WorldPt> flat;
    flat.reserve(points.size());
    for (const WorldPt3& point : points)
        flat.push_back({Dot(point, u), Dot(point, v)});
    return flat;
}

} // namespace Standin::HolePolygons
