// The first body is kept as flat faces, each a loop of corner indexes, and cut as PlaneCuts.h cuts; the new
// face in the cutting plane is the one loop of the links the cut leaves.

#include "standin/geometry/ConvexMeshes.h"

#include "standin/geometry/EdgeMap.h"
#include "standin/geometry/FlatFaces.h"
#include "standin/geometry/PlaneCuts.h"
#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>

namespace Standin::ConvexMeshes {

namespace {

// Of the largest extent of the box of the two bodies: how far a point may lie off a plane and still be on
// it. Measured on the bodies' own size, not on their distance from the origin, so that a body drawn at
// national-grid coordinates (5.8e9 mm) is told apart to the same fraction of a millimetre as at the origin.
constexpr double kRelativeTolerance = 1e-11;
// Of the largest coordinate: what rounding leaves in a corner and in the distance of a point from a plane
// (some sixty units of the last place), which the tolerance also takes in.
constexpr double kRoundingTolerance = 0x1p-46;

using PlaneCuts::Body;
using PlaneCuts::kNone;
using PlaneCuts::Loop;

double SquaredLength(const WorldPt3& a) {
    return Dot(a, a);
}

double Length(const WorldPt3& a) {
    return std::sqrt(SquaredLength(a));
}

// Whether the corners of the triangle whose sides' cross product is `normal` lie further than the tolerance
// from one line: twice its area more than the tolerance times its longest side, compared squared.
bool Spans(const WorldPt3& normal, const WorldPt3& a, const WorldPt3& b, const WorldPt3& c,
           double tolerance) {
    const double longest =
        std::max({SquaredLength(Minus(b, a)), SquaredLength(Minus(c, b)), SquaredLength(Minus(a, c))});
    return SquaredLength(normal) > tolerance * tolerance * longest;
}

// The edges of a closed mesh, as ClosedEdges gives them, where it is one piece of a sphere's shape. The count
// of corners less edges plus triangles comes first: a hollow pipe (a ring's shape) is told apart before its
// edges are looked up. The mesh must fit its corners.
std::optional<EdgeMap> SphereEdges(const TriangleMesh& mesh) {
    std::vector<uint8_t> used(mesh.points.size(), 0);
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (const uint32_t corner : triangle)
            used[corner] = 1;
    const int64_t corners = std::count(used.begin(), used.end(), uint8_t(1));
    if (corners - int64_t(mesh.triangles.size() * 3 / 2) + int64_t(mesh.triangles.size()) != 2)
        return std::nullopt;
    return ClosedEdges(mesh);
}

// Adds the loop that `count` links of `next` close from the start, each corner linked to the next, as a
// face; false when they make no single loop.
bool AddChained(Body& body, const std::vector<uint32_t>& next, uint32_t start, size_t count) {
    if (count < 3)
        return false;
    const size_t begin = body.corners.size();
    body.corners.push_back(start);
    for (uint32_t at = next[start]; at != start; at = next[at]) {
        if (at == kNone || body.corners.size() - begin == count)
            return false;
        body.corners.push_back(at);
    }
    if (body.corners.size() - begin != count)
        return false;
    body.EndFace();
    return true;
}

// Whether the body is convex round each corner of its faces: the corners next to it lie behind or on the
// planes of the faces round it. A closed mesh of a sphere's shape that is convex round every corner bounds
// a convex body, so this looks at each corner's few neighbours, where a check of every plane against every
// corner would cost the faces times the corners.
bool ConvexRoundEveryCorner(const Body& body, const std::vector<Plane>& planes, double tolerance) {
    // Of each corner, the faces round it, each with the corner that follows it there: the corners next to
    // it, each edge leaving it being an edge of one face.
    std::vector<uint32_t> first(body.points.size() + 1, 0);
    for (const uint32_t corner : body.corners)
        ++first[corner + 1];
    for (size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    std::vector<std::pair<uint32_t, uint32_t>> round(body.corners.size()); // the face, the corner after
    std::vector<uint32_t> filled(first.begin(), first.end() - 1);
    for (uint32_t face = 0; face < body.FaceCount(); ++face) {
        const std::span<const uint32_t> loop = body.Face(face);
        for (size_t k = 0; k < loop.size(); ++k)
            round[filled[loop[k]]++] = {face, loop[k + 1 == loop.size() ? 0 : k + 1]};
    }
    for (uint32_t corner = 0; corner < body.points.size(); ++corner)
        for (uint32_t f = first[corner]; f < first[corner + 1]; ++f)
            for (uint32_t n = first[corner]; n < first[corner + 1]; ++n)
                if (planes[round[f].first].Distance(body.points[round[n].second]) > tolerance)
                    return false;
    return true;
}

// The tolerance about the points of one or two bodies, as Tolerance gives it.
double ToleranceOf(std::initializer_list<const std::vector<WorldPt3>*> bodies) {
    WorldCube box;
    for (const std::vector<WorldPt3>* points : bodies)
        for (const WorldPt3& point : *points)
            Grow(box, point);
    if (box.IsEmpty())
        return kRelativeTolerance;
    const double extent =
        std::max({box.upper.x - box.lower.x, box.upper.y - box.lower.y, box.upper.z - box.lower.z});
    const double largest = std::max({std::abs(box.lower.x), std::abs(box.lower.y), std::abs(box.lower.z),
                                     std::abs(box.upper.x), std::abs(box.upper.y), std::abs(box.upper.z)});
    return kRelativeTolerance * std::max(1.0, extent) + kRoundingTolerance * largest;
}

// The unit normal of the flat outline, turning counter-clockwise about it; none for an outline that is not
// flat and strictly convex: one that runs straight on at a corner, turns back, or winds round more than once.
std::optional<WorldPt3> ConvexOutlineNormal(std::span<const WorldPt3> outline, double tolerance) {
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
    // Each side's direction as an angle about the normal from the first side's: in the half turn after it,
    // or in the half turn after that. The first side lies at no angle at all, exactly.
    const WorldPt3 first = Minus(outline[1], outline[0]);
    const auto secondHalf = [&](const WorldPt3& side) {
        const double upwards = Dot(Cross(first, side), unit), along = Dot(first, side);
        return upwards < 0 || (upwards == 0 && along < 0);
    };
    // Every corner turns left by less than a half turn, so the sides' directions come back into the first
    // half turn once a whole turn: once round for a convex outline, twice for a star that winds twice.
    size_t turns = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const WorldPt3& a = outline[i];
        const WorldPt3& b = outline[(i + 1) % outline.size()];
        const WorldPt3& c = outline[(i + 2) % outline.size()];
        const WorldPt3 turn = Cross(Minus(b, a), Minus(c, a));
        if (!Spans(turn, a, b, c, tolerance) || !(Dot(turn, unit) > 0) ||
            std::abs(Dot(unit, Minus(a, outline[0]))) > tolerance)
            return std::nullopt;
        turns += secondHalf(Minus(b, a)) && !secondHalf(Minus(c, b));
    }
    if (turns != 1)
        return std::nullopt;
    return unit;
}

// The normal about which the bottom ring turns counter-clockwise, where the rings are a flat, strictly
// convex outline and the same moved off its plane; none for other rings.
std::optional<WorldPt3> PrismNormal(std::span<const WorldPt3> bottom, std::span<const WorldPt3> top,
                                    double tolerance) {
    if (bottom.size() < 3 || top.size() != bottom.size())
        return std::nullopt;
    const std::optional<WorldPt3> normal = ConvexOutlineNormal(bottom, tolerance);
    const WorldPt3 shift = Minus(top[0], bottom[0]);
    if (!normal || !(std::abs(Dot(shift, *normal)) > tolerance))
        return std::nullopt;
    for (size_t i = 0; i < bottom.size(); ++i)
        if (SquaredLength(Minus(Minus(top[i], bottom[i]), shift)) > tolerance * tolerance)
            return std::nullopt;
    return normal;
}

using Triangle = std::array<uint32_t, 3>;

// The mesh as a convex body where it is laid out as Prism lays out a prism (or mirrored, each triangle
// turned round) and is one: its faces follow from the layout, and a prism of a flat, strictly convex
// outline is convex, which is checked at each corner of the outline once. None for a mesh not so laid out
// or no such prism, whose faces are then found triangle by triangle.
std::optional<std::pair<Body, std::vector<Plane>>> PrismBody(const TriangleMesh& mesh, double tolerance) {
    const auto n = uint32_t(mesh.points.size() / 2);
    if (n < 3 || mesh.points.size() != 2 * size_t(n) || mesh.triangles.size() != 4 * size_t(n) - 4)
        return std::nullopt;
    std::vector<Triangle> laid = PrismTriangles(n);
    const bool turned = mesh.triangles[0] != laid[0];
    if (turned)
        for (Triangle& triangle : laid)
            std::swap(triangle[1], triangle[2]);
    if (mesh.triangles != laid)
        return std::nullopt;
    const size_t firstSide = 2 * (size_t(n) - 2);
    const std::span<const WorldPt3> points(mesh.points);
    const std::optional<WorldPt3> normal = PrismNormal(points.first(n), points.last(n), tolerance);
    // The caps face outwards where the top lies ahead of the bottom about the outline's normal, and the
    // triangles are turned round where it lies behind.
    if (!normal || (Dot(Minus(points[n], points[0]), *normal) > 0) == turned)
        return std::nullopt;
    Body body{mesh.points, {}, {}};
    body.corners.reserve(6 * size_t(n));
    std::vector<Plane> planes;
    planes.reserve(n + 2);
    // Each face in the plane of its first triangle; its corners as seen from outside the prism as laid
    // out, turned round with it.
    const auto addFace = [&](size_t triangle, const auto& corners) {
        const Triangle& t = mesh.triangles[triangle];
        const std::optional<Plane> plane = PlaneOf(points[t[0]], points[t[1]], points[t[2]], tolerance);
        if (!plane)
            return false;
        planes.push_back(*plane);
        const size_t start = body.corners.size();
        body.corners.insert(body.corners.end(), corners.begin(), corners.end());
        if (turned)
            std::reverse(body.corners.begin() + ptrdiff_t(start), body.corners.end());
        body.EndFace();
        return true;
    };
    std::vector<uint32_t> bottom(n), top(n);
    for (uint32_t i = 0; i < n; ++i) {
        bottom[i] = (n - i) % n;
        top[i] = n + i;
    }
    if (!addFace(0, bottom) || !addFace(1, top))
        return std::nullopt;
    for (uint32_t i = 0; i < n; ++i)
        if (const uint32_t j = (i + 1) % n; !addFace(firstSide + 2 * i, std::array{i, j, n + j, n + i}))
            return std::nullopt;
    return std::pair{std::move(body), std::move(planes)};
}

// The mesh as a convex body of flat faces with their planes: neighbouring triangles in the plane of the
// first of them make one face. None for a mesh that is not closed, has a triangle without area, a face
// that is no single loop, or is not convex round a corner.
std::optional<std::pair<Body, std::vector<Plane>>> ConvexBody(const TriangleMesh& mesh, double tolerance) {
    if (mesh.IsEmpty() || !IndexesFit(mesh))
        return std::nullopt;
    if (auto prism = PrismBody(mesh, tolerance))
        return prism;
    const std::optional<EdgeMap> edges = SphereEdges(mesh);
    if (!edges)
        return std::nullopt;
    const std::optional<std::vector<FlatFaces::Face>> faces = FlatFaces::FacesOf(mesh, *edges, tolerance);
    if (!faces)
        return std::nullopt;
    Body body{mesh.points, {}, {}};
    body.corners.reserve(mesh.triangles.size() * 3);
    std::vector<Plane> planes;
    planes.reserve(faces->size());
    for (const FlatFaces::Face& face : *faces) {
        if (face.loops.size() != 1 || face.loops.front().size() < 3)
            return std::nullopt;
        body.corners.insert(body.corners.end(), face.loops.front().begin(), face.loops.front().end());
        body.EndFace();
        planes.push_back(face.plane);
    }
    if (!ConvexRoundEveryCorner(body, planes, tolerance))
        return std::nullopt;
    return std::pair{std::move(body), std::move(planes)};
}

using PlaneCuts::Outcome;

// The body less what lies in front of the plane.
Outcome CutBy(Body& body, const Plane& plane, double tolerance) {
    const PlaneCuts::Cut cut(body.points, plane, tolerance);
    if (const std::optional<Outcome> whole = cut.Whole(body.Faces()))
        return *whole;
    // The points go on with the kept faces, and gain the crossings.
    Body kept{std::move(body.points), {}, {}};
    kept.corners.reserve(body.corners.size());
    kept.ends.reserve(body.FaceCount() + 1);
    std::optional<PlaneCuts::Pieces> pieces = cut.Apply(kept.points, body.Faces(), [&](const Loop& piece) {
        kept.corners.insert(kept.corners.end(), piece.begin(), piece.end());
        kept.EndFace();
    });
    if (!pieces)
        return Outcome::Failed;
    if (!pieces->starts.empty() &&
        !AddChained(kept, pieces->next, pieces->starts.back(), pieces->starts.size()))
        return Outcome::Failed;
    body = std::move(kept);
    return body.FaceCount() >= 4 ? Outcome::Kept : Outcome::Emptied;
}

// Whether the loop runs straight on at one of its corners.
bool HasStraightCorner(const std::vector<WorldPt3>& points, std::span<const uint32_t> face,
                       double tolerance) {
    for (size_t k = 0; k < face.size(); ++k) {
        const WorldPt3& before = points[face[(k + face.size() - 1) % face.size()]];
        const WorldPt3& at = points[face[k]];
        const WorldPt3& after = points[face[(k + 1) % face.size()]];
        if (!Spans(Cross(Minus(at, before), Minus(after, before)), before, at, after, tolerance))
            return true;
    }
    return false;
}

// The faces as triangles, fanned out from a corner or, where a face runs straight through a corner, from
// its centre; only the corners that the faces use, in the order first met.
TriangleMesh Triangulated(const Body& body, double tolerance) {
    PlaneCuts::UsedCorners used(body.points);
    TriangleMesh& mesh = used.mesh;
    mesh.triangles.reserve(body.corners.size());
    Loop corners;
    for (const std::span<const uint32_t> face : body.Faces()) {
        corners.clear();
        for (const uint32_t corner : face)
            corners.push_back(used.Index(corner));
        if (!HasStraightCorner(body.points, face, tolerance)) {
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
    return std::move(mesh);
}

} // namespace

std::optional<Plane> PlaneOf(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c, double tolerance) {
    const WorldPt3 normal = Cross(Minus(b, a), Minus(c, a));
    if (!Spans(normal, a, b, c, tolerance))
        return std::nullopt;
    const double doubleArea = Length(normal);
    const WorldPt3 unit{normal.x / doubleArea, normal.y / doubleArea, normal.z / doubleArea};
    return Plane{unit, Dot(unit, a)};
}

double Tolerance(const TriangleMesh& first, const TriangleMesh& second) {
    return ToleranceOf({&first.points, &second.points});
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

std::vector<std::array<uint32_t, 3>> PrismTriangles(uint32_t count) {
    std::vector<std::array<uint32_t, 3>> triangles;
    if (count < 3)
        return triangles;
    triangles.reserve(4 * size_t(count) - 4);
    for (uint32_t i = 1; i + 1 < count; ++i) {
        triangles.push_back({0, i + 1, i});
        triangles.push_back({count, count + i, count + i + 1});
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t j = (i + 1) % count;
        triangles.push_back({i, j, count + j});
        triangles.push_back({i, count + j, count + i});
    }
    return triangles;
}

std::optional<TriangleMesh> Prism(const std::vector<WorldPt3>& bottom, const std::vector<WorldPt3>& top) {
    const auto count = uint32_t(bottom.size());
    if (count < 3 || top.size() != count)
        return std::nullopt;
    const double tolerance = ToleranceOf({&bottom, &top});
    const std::optional<WorldPt3> normal = PrismNormal(bottom, top, tolerance);
    if (!normal)
        return std::nullopt;
    TriangleMesh mesh{bottom, PrismTriangles(count)};
    mesh.points.insert(mesh.points.end(), top.begin(), top.end());
    // The caps turn about the outline's normal: the bottom faces outwards where the top lies ahead of it.
    if (Dot(Minus(top[0], bottom[0]), *normal) < 0)
        for (std::array<uint32_t, 3>& triangle : mesh.triangles)
            std::swap(triangle[1], triangle[2]);
    return mesh;
}

} // namespace Standin::ConvexMeshes
