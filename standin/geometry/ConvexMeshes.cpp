// The first body is kept as flat faces, each a loop of corner indexes, and cut as PlaneCuts.h cuts; the new
// face in the cutting plane is the one loop of the links the cut leaves.

#include "standin/geometry/ConvexMeshes.h"

#include "standin/geometry/PlaneCuts.h"
#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Standin::ConvexMeshes {

namespace {

// Of the largest coordinate of the two bodies: how far a point may lie off a plane and still be on it.
constexpr double kRelativeTolerance = 1e-11;

using PlaneCuts::EdgeKey;
using PlaneCuts::kNone;
using PlaneCuts::Loop;

double Length(const WorldPt3& a) {
    return std::sqrt(Dot(a, a));
}

// A convex body: its corners and its flat faces, each counter-clockwise seen from outside.
struct Body {
    std::vector<WorldPt3> points;
    std::vector<Loop> faces;
};

// The plane of the triangle; none for one whose corners lie within the tolerance of a line.
std::optional<Plane> PlaneOf(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c, double tolerance) {
    const WorldPt3 normal = Cross(Minus(b, a), Minus(c, a));
    const double doubleArea = Length(normal);
    const double longest = std::max({Length(Minus(b, a)), Length(Minus(c, b)), Length(Minus(a, c))});
    if (!(doubleArea > tolerance * longest))
        return std::nullopt;
    const WorldPt3 unit{normal.x / doubleArea, normal.y / doubleArea, normal.z / doubleArea};
    return Plane{unit, Dot(unit, a)};
}

// Each directed edge of the mesh with the triangle it belongs to, in a table of open places at least twice
// their count: an edge is found in a few steps, where a sorted list of the edges would cost a factor of the
// logarithm of their count to make and to search.
class EdgeTriangles {
public:
    explicit EdgeTriangles(size_t edges) {
        int bits = 4;
        while ((size_t(1) << bits) < 2 * edges)
            ++bits;
        fShift = 64 - bits;
        fPlaces.assign(size_t(1) << bits, {kFree, 0});
    }

    // False when the table holds the edge already.
    bool Add(uint32_t from, uint32_t to, uint32_t triangle) {
        const uint64_t key = EdgeKey(from, to);
        for (size_t at = First(key);; at = Next(at)) {
            if (fPlaces[at].first == key)
                return false;
            if (fPlaces[at].first == kFree) {
                fPlaces[at] = {key, triangle};
                return true;
            }
        }
    }

    // The triangle that holds the directed edge; none when no triangle does.
    std::optional<uint32_t> TriangleAlong(uint32_t from, uint32_t to) const {
        const uint64_t key = EdgeKey(from, to);
        for (size_t at = First(key);; at = Next(at)) {
            if (fPlaces[at].first == key)
                return fPlaces[at].second;
            if (fPlaces[at].first == kFree)
                return std::nullopt;
        }
    }

private:
    // No edge runs from a corner to itself, so no edge has this key.
    static constexpr uint64_t kFree = UINT64_MAX;

    size_t First(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ULL) >> fShift); }
    size_t Next(size_t at) const { return (at + 1) & (fPlaces.size() - 1); }

    int fShift = 0;
    std::vector<std::pair<uint64_t, uint32_t>> fPlaces;
};

// The edges of a closed mesh, each edge between two triangles running once each way; none for a mesh that
// is not so closed or is not one piece of a sphere's shape.
std::optional<EdgeTriangles> ClosedEdges(const TriangleMesh& mesh) {
    EdgeTriangles edges(mesh.triangles.size() * 3);
    std::vector<bool> used(mesh.points.size(), false);
    for (uint32_t t = 0; t < mesh.triangles.size(); ++t)
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t from = mesh.triangles[t][k], to = mesh.triangles[t][(k + 1) % 3];
            if (from == to || !edges.Add(from, to, t))
                return std::nullopt;
            used[from] = true;
        }
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k)
            if (!edges.TriangleAlong(triangle[(k + 1) % 3], triangle[k]))
                return std::nullopt;
    const int64_t corners = std::count(used.begin(), used.end(), true);
    if (corners - int64_t(mesh.triangles.size() * 3 / 2) + int64_t(mesh.triangles.size()) != 2)
        return std::nullopt;
    return edges;
}

// The loop that `count` links of `next` close from the start, each corner linked to the next; none when
// they make no single loop.
std::optional<Loop> Chained(const std::vector<uint32_t>& next, uint32_t start, size_t count) {
    if (count < 3)
        return std::nullopt;
    Loop loop;
    loop.reserve(count);
    loop.push_back(start);
    for (uint32_t at = next[start]; at != start; at = next[at]) {
        if (at == kNone || loop.size() == count)
            return std::nullopt;
        loop.push_back(at);
    }
    if (loop.size() != count)
        return std::nullopt;
    return loop;
}

// The mesh as a convex body of flat faces with their planes: neighbouring triangles in the plane of the
// first of them make one face. None for a mesh that is not closed, has a triangle without area, a face
// that is no single loop, or a corner in front of a face.
std::optional<std::pair<Body, std::vector<Plane>>> ConvexBody(const TriangleMesh& mesh, double tolerance) {
    if (mesh.IsEmpty() || !IndexesFit(mesh))
        return std::nullopt;
    const std::optional<EdgeTriangles> edges = ClosedEdges(mesh);
    if (!edges)
        return std::nullopt;
    std::vector<Plane> trianglePlanes;
    trianglePlanes.reserve(mesh.triangles.size());
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles) {
        const std::optional<Plane> plane =
            PlaneOf(mesh.points[triangle[0]], mesh.points[triangle[1]], mesh.points[triangle[2]], tolerance);
        if (!plane)
            return std::nullopt;
        trianglePlanes.push_back(*plane);
    }
    std::vector<int32_t> faceOf(mesh.triangles.size(), -1);
    std::vector<uint32_t> next(mesh.points.size(), kNone);
    Body body{mesh.points, {}};
    std::vector<Plane> planes;
    // The triangles of the face still to look beyond, and the corners that start an edge of its outline.
    std::vector<uint32_t> open, linked;
    for (uint32_t seed = 0; seed < mesh.triangles.size(); ++seed) {
        if (faceOf[seed] >= 0)
            continue;
        const Plane& plane = trianglePlanes[seed];
        const auto inPlane = [&](uint32_t t) {
            return Dot(trianglePlanes[t].normal, plane.normal) > 0 &&
                   std::all_of(mesh.triangles[t].begin(), mesh.triangles[t].end(), [&](uint32_t index) {
                       return std::abs(plane.Distance(mesh.points[index])) <= tolerance;
                   });
        };
        const auto face = int32_t(planes.size());
        open.assign(1, seed);
        linked.clear();
        faceOf[seed] = face;
        while (!open.empty()) {
            const uint32_t t = open.back();
            open.pop_back();
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t from = mesh.triangles[t][k], to = mesh.triangles[t][(k + 1) % 3];
                const uint32_t across = *edges->TriangleAlong(to, from);
                if (faceOf[across] == face)
                    continue;
                if (faceOf[across] < 0 && inPlane(across)) {
                    faceOf[across] = face;
                    open.push_back(across);
                    continue;
                }
                if (next[from] != kNone)
                    return std::nullopt;
                next[from] = to;
                linked.push_back(from);
            }
        }
        std::optional<Loop> loop =
            linked.empty() ? std::nullopt : Chained(next, linked.front(), linked.size());
        for (const uint32_t corner : linked)
            next[corner] = kNone;
        if (!loop)
            return std::nullopt;
        body.faces.push_back(std::move(*loop));
        planes.push_back(plane);
    }
    // Each plane against every corner, the corners' coordinates in a list each and without a branch a corner,
    // so that the compiler runs the sums on several corners at once; the sums are Plane::Distance's.
    const size_t count = body.points.size();
    std::vector<double> xs(count), ys(count), zs(count);
    for (size_t i = 0; i < count; ++i) {
        xs[i] = body.points[i].x;
        ys[i] = body.points[i].y;
        zs[i] = body.points[i].z;
    }
    for (const Plane& plane : planes) {
        const WorldPt3 n = plane.normal;
        bool inFront = false;
        for (size_t i = 0; i < count; ++i)
            inFront |= n.x * xs[i] + n.y * ys[i] + n.z * zs[i] - plane.offset > tolerance;
        if (inFront)
            return std::nullopt;
    }
    return std::pair{std::move(body), std::move(planes)};
}

using PlaneCuts::Outcome;

// The body less what lies in front of the plane.
Outcome CutBy(Body& body, const Plane& plane, double tolerance) {
    const PlaneCuts::Cut cut(body.points, plane, tolerance);
    if (const std::optional<Outcome> whole = cut.Whole(body.faces))
        return *whole;
    std::vector<Loop> kept;
    std::optional<PlaneCuts::Pieces> pieces =
        cut.Apply(body.points, body.faces, [&](const Loop& piece) { kept.push_back(piece); });
    if (!pieces)
        return Outcome::Failed;
    if (!pieces->starts.empty()) {
        std::optional<Loop> cap = Chained(pieces->next, pieces->starts.back(), pieces->starts.size());
        if (!cap)
            return Outcome::Failed;
        kept.push_back(std::move(*cap));
    }
    body.faces = std::move(kept);
    return body.faces.size() >= 4 ? Outcome::Kept : Outcome::Emptied;
}

// Whether the loop turns straight on at one of its corners.
bool HasStraightCorner(const Body& body, const Loop& face, double tolerance) {
    for (size_t k = 0; k < face.size(); ++k) {
        const WorldPt3& before = body.points[face[(k + face.size() - 1) % face.size()]];
        const WorldPt3& at = body.points[face[k]];
        const WorldPt3& after = body.points[face[(k + 1) % face.size()]];
        if (!PlaneOf(before, at, after, tolerance))
            return true;
    }
    return false;
}

// The faces as triangles, fanned out from a corner or, where a face runs straight through a corner, from
// its centre; only the corners that the faces use, in the order first met.
TriangleMesh Triangulated(const Body& body, double tolerance) {
    TriangleMesh mesh;
    std::vector<uint32_t> indexes(body.points.size(), kNone);
    const auto index = [&](uint32_t corner) {
        if (indexes[corner] == kNone) {
            indexes[corner] = uint32_t(mesh.points.size());
            mesh.points.push_back(body.points[corner]);
        }
        return indexes[corner];
    };
    Loop corners;
    for (const Loop& face : body.faces) {
        corners.clear();
        for (const uint32_t corner : face)
            corners.push_back(index(corner));
        if (!HasStraightCorner(body, face, tolerance)) {
            for (size_t k = 1; k + 1 < corners.size(); ++k)
                mesh.triangles.push_back({corners[0], corners[k], corners[k + 1]});
            continue;
        }
        WorldPt3 centre{0, 0, 0};
        for (const uint32_t corner : face)
            centre = {centre.x + body.points[corner].x, centre.y + body.points[corner].y,
                      centre.z + body.points[corner].z};
        const double count = double(face.size());
        const auto middle = uint32_t(mesh.points.size());
        mesh.points.push_back({centre.x / count, centre.y / count, centre.z / count});
        for (size_t k = 0; k < corners.size(); ++k)
            mesh.triangles.push_back({middle, corners[k], corners[(k + 1) % corners.size()]});
    }
    return mesh;
}

double LargestCoordinate(const std::vector<WorldPt3>& points) {
    double largest = 0;
    for (const WorldPt3& point : points)
        largest = std::max({largest, std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    return largest;
}

// The unit normal of the flat outline, turning counter-clockwise about it; none for an outline that is not
// flat and strictly convex: one that runs straight on at a corner, turns back, or winds round more than once.
std::optional<WorldPt3> ConvexOutlineNormal(const std::vector<WorldPt3>& outline, double tolerance) {
    WorldPt3 normal{0, 0, 0}; // Newell's sum
    for (size_t i = 0; i < outline.size(); ++i) {
        const WorldPt3& a = outline[i];
        const WorldPt3& b = outline[(i + 1) % outline.size()];
        normal = {normal.x + (a.y - b.y) * (a.z + b.z), normal.y + (a.z - b.z) * (a.x + b.x),
                  normal.z + (a.x - b.x) * (a.y + b.y)};
    }
    const double length = Length(normal);
    if (!(length > 0))
        return std::nullopt;
    const WorldPt3 unit{normal.x / length, normal.y / length, normal.z / length};
    double turned = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const WorldPt3& a = outline[i];
        const WorldPt3& b = outline[(i + 1) % outline.size()];
        const WorldPt3& c = outline[(i + 2) % outline.size()];
        const std::optional<Plane> turn = PlaneOf(a, b, c, tolerance);
        if (!turn || !(Dot(turn->normal, unit) > 0) || std::abs(Dot(unit, Minus(a, outline[0]))) > tolerance)
            return std::nullopt;
        const WorldPt3 in = Minus(b, a), out = Minus(c, b);
        turned += std::atan2(Dot(Cross(in, out), unit), Dot(in, out));
    }
    // Every corner turns the same way: once round is a whole turn, a star that winds twice turns two.
    if (!(std::abs(turned - 2 * std::numbers::pi) < 1e-6))
        return std::nullopt;
    return unit;
}

} // namespace

double Tolerance(const TriangleMesh& first, const TriangleMesh& second) {
    return kRelativeTolerance *
           std::max({1.0, LargestCoordinate(first.points), LargestCoordinate(second.points)});
}

std::optional<std::vector<Plane>> FacePlanes(const TriangleMesh& mesh, double tolerance) {
    auto body = ConvexBody(mesh, tolerance);
    if (!body)
        return std::nullopt;
    return std::move(body->second);
}

std::optional<TriangleMesh> Intersection(const TriangleMesh& first, const TriangleMesh& second) {
    const double tolerance = Tolerance(first, second);
    auto kept = ConvexBody(first, tolerance);
    auto cutting = ConvexBody(second, tolerance);
    if (!kept || !cutting)
        return std::nullopt;
    // The body of fewer faces cuts the other: a box cuts a pipe in two planes, where the pipe would cut the
    // box in each of its sides.
    if (cutting->second.size() > kept->second.size())
        std::swap(kept, cutting);
    return PlaneCuts::CutByEach(kept->first, cutting->second, tolerance, CutBy,
                                [tolerance](const Body& body) { return Triangulated(body, tolerance); });
}

std::optional<TriangleMesh> Prism(const std::vector<WorldPt3>& bottom, const std::vector<WorldPt3>& top) {
    const auto count = uint32_t(bottom.size());
    if (count < 3 || top.size() != count)
        return std::nullopt;
    const double tolerance =
        kRelativeTolerance * std::max({1.0, LargestCoordinate(bottom), LargestCoordinate(top)});
    const std::optional<WorldPt3> normal = ConvexOutlineNormal(bottom, tolerance);
    const WorldPt3 shift = Minus(top[0], bottom[0]);
    if (!normal || !(std::abs(Dot(shift, *normal)) > tolerance))
        return std::nullopt;
    for (uint32_t i = 0; i < count; ++i)
        if (Length(Minus(Minus(top[i], bottom[i]), shift)) > tolerance)
            return std::nullopt;
    TriangleMesh mesh{bottom, {}};
    mesh.points.insert(mesh.points.end(), top.begin(), top.end());
    for (uint32_t i = 1; i + 1 < count; ++i) {
        mesh.triangles.push_back({0, i + 1, i});
        mesh.triangles.push_back({count, count + i, count + i + 1});
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t j = (i + 1) % count;
        mesh.triangles.push_back({i, j, count + j});
        mesh.triangles.push_back({i, count + j, count + i});
    }
    if (VolumeOf(mesh) < 0)
        for (std::array<uint32_t, 3>& triangle : mesh.triangles)
            std::swap(triangle[1], triangle[2]);
    return mesh;
}

} // namespace Standin::ConvexMeshes
