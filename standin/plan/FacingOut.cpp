#include "standin/plan/FacingOut.h"

#include "standin/geometry/EdgeMap.h"
#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

// Turns closer to none than this share of the lengths involved count as none.
constexpr double kTurnTolerance = 1e-9;

// The ring's area as a vector square to it (its normal by the right-hand rule, as long as its area is
// large), summed from its first point so that it keeps its precision far from the origin.
WorldPt3 VectorArea(const std::vector<WorldPt3>& ring) {
    WorldPt3 sum;
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        const WorldPt3 turn = Cross(Minus(ring[i], ring.front()), Minus(ring[i + 1], ring.front()));
        sum = {sum.x + turn.x / 2, sum.y + turn.y / 2, sum.z + turn.z / 2};
    }
    return sum;
}

struct Flat {
    double x = 0;
    double y = 0;
};

double CrossOf(const Flat& a, const Flat& b) {
    return a.x * b.y - a.y * b.x;
}

Flat Between(const Flat& from, const Flat& to) {
    return {to.x - from.x, to.y - from.y};
}

// Which side of the line through a and b the point lies on: +1 left, -1 right, 0 on it.
int Side(const Flat& a, const Flat& b, const Flat& point) {
    const double turn = CrossOf(Between(a, b), Between(a, point));
    return turn > 0 ? 1 : turn < 0 ? -1 : 0;
}

bool WithinBox(const Flat& a, const Flat& b, const Flat& point) {
    return std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
           point.y <= std::max(a.y, b.y);
}

// Whether the edges from a to b and from c to d share a point.
bool EdgesMeet(const Flat& a, const Flat& b, const Flat& c, const Flat& d) {
    const int c1 = Side(a, b, c), d1 = Side(a, b, d), a2 = Side(c, d, a), b2 = Side(c, d, b);
    if (c1 * d1 < 0 && a2 * b2 < 0)
        return true;
    return (c1 == 0 && WithinBox(a, b, c)) || (d1 == 0 && WithinBox(a, b, d)) ||
           (a2 == 0 && WithinBox(c, d, a)) || (b2 == 0 && WithinBox(c, d, b));
}

// Whether the ring turns one way all round, once: then it is convex and crosses itself nowhere. Turning one
// way, its edges' direction goes round as many times as its edges turn from heading up to heading down.
bool IsConvex(const std::vector<Flat>& ring) {
    const size_t count = ring.size();
    int way = 0;
    int firstHeading = 0, lastHeading = 0; // of the edges heading up (1) or down (-1)
    int turnsOfHeading = 0;
    for (size_t i = 0; i < count; ++i) {
        const Flat in = Between(ring[(i + count - 1) % count], ring[i]);
        const Flat out = Between(ring[i], ring[(i + 1) % count]);
        const double turn = CrossOf(in, out);
        if (turn == 0 && in.x * out.x + in.y * out.y <= 0)
            return false; // back along itself
        const int sign = turn > 0 ? 1 : turn < 0 ? -1 : 0;
        if (sign != 0 && way != 0 && sign != way)
            return false;
        if (sign != 0)
            way = sign;
        const int heading = out.y > 0 ? 1 : out.y < 0 ? -1 : 0;
        if (heading == 0)
            continue;
        if (lastHeading != 0 && heading != lastHeading)
            ++turnsOfHeading;
        if (firstHeading == 0)
            firstHeading = heading;
        lastHeading = heading;
    }
    if (firstHeading != lastHeading)
        ++turnsOfHeading; // from the last edge round to the first
    return way != 0 && turnsOfHeading == 2;
}

} // namespace

WorldPt3 UnitNormal(const std::vector<WorldPt3>& ring) {
    if (ring.empty())
        return {};
    const WorldPt3& first = ring.front();
    double extent = 0;
    for (const WorldPt3& point : ring)
        extent = std::max(
            {extent, std::abs(point.x - first.x), std::abs(point.y - first.y), std::abs(point.z - first.z)});
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    const auto scaled = [&first, extent](const WorldPt3& point) {
        return WorldPt3{(point.x - first.x) / extent, (point.y - first.y) / extent,
                        (point.z - first.z) / extent};
    };
    WorldPt3 sum;
    for (size_t i = 0; i < ring.size(); ++i) {
        const WorldPt3 a = scaled(ring[i]);
        const WorldPt3 b = scaled(ring[(i + 1) % ring.size()]);
        sum = {sum.x + (a.y - b.y) * (a.z + b.z), sum.y + (a.z - b.z) * (a.x + b.x),
               sum.z + (a.x - b.x) * (a.y + b.y)};
    }
    const double length = std::hypot(sum.x, sum.y, sum.z);
    return length > 0 && std::isfinite(length) ? WorldPt3{sum.x / length, sum.y / length, sum.z / length}
                                               : WorldPt3{};
}

int TurnAbout(const std::vector<WorldPt3>& ring, const WorldPt3& run) {
    const WorldPt3 area = VectorArea(ring);
    const double along = Dot(area, run);
    const double scale = std::hypot(area.x, area.y, area.z) * std::hypot(run.x, run.y, run.z);
    if (!std::isfinite(along) || !std::isfinite(scale) || std::abs(along) <= kTurnTolerance * scale)
        return 0;
    return along > 0 ? 1 : -1;
}

bool IsSimpleRing(const std::vector<WorldPt3>& points) {
    const std::vector<WorldPt3> ring = WithoutRepeats(points, true);
    const WorldPt3 area = VectorArea(ring);
    if (ring.size() < 3 || !(std::hypot(area.x, area.y, area.z) > 0))
        return false;
    // Seen along the axis the ring's plane is least steep to, dropped.
    const double ax = std::abs(area.x), ay = std::abs(area.y), az = std::abs(area.z);
    std::vector<Flat> flat;
    flat.reserve(ring.size());
    for (const WorldPt3& point : ring)
        flat.push_back(az >= ax && az >= ay ? Flat{point.x, point.y}
                       : ay >= ax           ? Flat{point.z, point.x}
                                            : Flat{point.y, point.z});
    if (IsConvex(flat))
        return true;
    const size_t count = flat.size();
    if (count > kMostCheckedCorners)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const Flat& a = flat[i];
        const Flat& b = flat[(i + 1) % count];
        const Flat edge = Between(a, b);
        const Flat next = Between(b, flat[(i + 2) % count]);
        if (CrossOf(edge, next) == 0 && edge.x * next.x + edge.y * next.y < 0)
            return false; // back along itself
        for (size_t j = i + 2; j < count; ++j)
            if ((j + 1) % count != i && EdgesMeet(a, b, flat[j], flat[(j + 1) % count]))
                return false;
    }
    return true;
}

int MeshOutward(const TriangleMesh& mesh) {
    if (!ClosedEdges(mesh))
        return 0;
    const double volume = VolumeOf(mesh);
    return !std::isfinite(volume) || volume == 0 ? 0 : volume > 0 ? 1 : -1;
}

} // namespace Standin
