// The mesh is cut as PlaneCuts.h cuts: a triangle the plane crosses keeps the part behind it, a triangle or
// a four-sided piece fanned from its first corner. The cut's face, the loops of the links the cut leaves,
// is triangulated in the plane with its holes from those same corners, which keeps the mesh closed.

#include "standin/geometry/PlaneClip.h"

#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/EdgeMap.h"
#include "standin/geometry/HolePolygons.h"
#include "standin/geometry/PlaneCuts.h"
#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace Standin::PlaneClip {

namespace {

using ConvexMeshes::Plane;
using Triangle = std::array<uint32_t, 3>;

using PlaneCuts::kNone;

// The region of the plane that closes a cut: the corners round its loops, in the order met, and the loops
// as places in that order, as HolePolygons takes them.
struct Region {
    std::vector<uint32_t> corners;
    std::vector<HolePolygons::Loop> loops;
};

// The loops that the links close, each corner linked to the next; none where a link leads nowhere.
std::optional<Region> Loops(std::vector<uint32_t>& next, const std::vector<uint32_t>& starts) {
    Region region;
    region.corners.reserve(starts.size()); // each corner of a loop starts a link
    for (const uint32_t start : starts) {
        if (next[start] == kNone)
            continue; // in a loop read already
        const auto first = uint32_t(region.corners.size());
        uint32_t at = start;
        do {
            region.corners.push_back(at);
            at = std::exchange(next[at], kNone);
        } while (at != kNone && at != start);
        if (at != start || region.corners.size() - first < 3)
            return std::nullopt;
        HolePolygons::Loop& loop = region.loops.emplace_back(region.corners.size() - first);
        std::iota(loop.begin(), loop.end(), first);
    }
    return region;
}

// The triangles of the face in the plane that the region's loops bound; none where they bound no such face.
std::optional<std::vector<Triangle>> Face(const std::vector<WorldPt3>& points, const Region& region,
                                          const Plane& plane, double tolerance) {
    std::vector<WorldPt3> corners;
    corners.reserve(region.corners.size());
    for (const uint32_t corner : region.corners)
        corners.push_back(points[corner]);
    std::optional<std::vector<Triangle>> triangles =
        HolePolygons::Triangulated(HolePolygons::Flattened(corners, plane.normal), region.loops, tolerance);
    if (!triangles)
        return std::nullopt;
    for (Triangle& triangle : *triangles)
        for (uint32_t& corner : triangle)
            corner = region.corners[corner];
    return triangles;
}

using PlaneCuts::Body;
using PlaneCuts::Outcome;

// Whether the path turns left at the corner, about the normal, by more than the tolerance: twice the area
// of its triangle more than the tolerance times its longest side, compared squared.
bool TurnsLeft(const WorldPt3& before, const WorldPt3& at, const WorldPt3& after, const WorldPt3& normal,
               double tolerance) {
    const double doubleArea = Dot(Cross(Minus(at, before), Minus(after, before)), normal);
    const double longest =
        std::max({Dot(Minus(at, before), Minus(at, before)), Dot(Minus(after, at), Minus(after, at)),
                  Dot(Minus(before, after), Minus(before, after))});
    return doubleArea > 0 && doubleArea * doubleArea > tolerance * tolerance * longest;
}

// The closed mesh, its edges as ClosedEdges gives them, as faces: a triangle and the one beside it across an
// edge make one four-sided face where they lie in one plane and the four corners turn left round it; any
// other triangle is a face of its own. A straight tube's side is two long triangles, which a cut across it
// leaves as two four-sided pieces and with a point where it crosses the diagonal between them: as one face it
// leaves one piece and no such point.
Body Paired(const TriangleMesh& mesh, const EdgeMap& along, double tolerance) {
    const std::vector<WorldPt3>& p = mesh.points;
    Body body{mesh.points, {}, {}};
    body.corners.reserve(mesh.triangles.size() * 3);
    body.ends.reserve(mesh.triangles.size());
    std::vector<uint8_t> taken(mesh.triangles.size(), 0);
    for (uint32_t t = 0; t < mesh.triangles.size(); ++t) {
        if (taken[t])
            continue;
        taken[t] = 1;
        const Triangle& triangle = mesh.triangles[t];
        const std::optional<Plane> plane =
            ConvexMeshes::PlaneOf(p[triangle[0]], p[triangle[1]], p[triangle[2]], tolerance);
        bool paired = false;
        for (size_t k = 0; plane && k < 3 && !paired; ++k) {
            const uint32_t a = triangle[k], b = triangle[(k + 1) % 3], c = triangle[(k + 2) % 3];
            const uint32_t beside = *along.Find(b, a);
            if (taken[beside])
                continue;
            const Triangle& other = mesh.triangles[beside];
            const uint32_t d = other[0] != a && other[0] != b   ? other[0]
                               : other[1] != a && other[1] != b ? other[1]
                                                                : other[2];
            const WorldPt3& n = plane->normal;
            if (std::abs(plane->Distance(p[d])) > tolerance || !TurnsLeft(p[b], p[c], p[a], n, tolerance) ||
                !TurnsLeft(p[c], p[a], p[d], n, tolerance) || !TurnsLeft(p[a], p[d], p[b], n, tolerance) ||
                !TurnsLeft(p[d], p[b], p[c], n, tolerance))
                continue;
            taken[beside] = 1;
            body.corners.insert(body.corners.end(), {a, d, b, c});
            body.EndFace();
            paired = true;
        }
        if (!paired) {
            body.corners.insert(body.corners.end(), triangle.begin(), triangle.end());
            body.EndFace();
        }
    }
    return body;
}

// The body less what lies in front of the plane, the cut closed.
Outcome CutBy(Body& body, const Plane& plane, double tolerance) {
    const PlaneCuts::Cut cut(body.points, plane, tolerance);
    if (const std::optional<Outcome> whole = cut.Whole(body.Faces()))
        return *whole;
    for (const std::span<const uint32_t> face : body.Faces())
        if (std::all_of(face.begin(), face.end(), [&](uint32_t i) { return cut.On(i); }))
            return Outcome::Failed;
    // The points go on with the kept faces, and gain the crossings.
    Body kept{std::move(body.points), {}, {}};
    kept.corners.reserve(body.corners.size());
    kept.ends.reserve(body.FaceCount());
    std::optional<PlaneCuts::Pieces> pieces =
        cut.Apply(kept.points, body.Faces(), [&](const PlaneCuts::Loop& piece) {
            kept.corners.insert(kept.corners.end(), piece.begin(), piece.end());
            kept.EndFace();
        });
    const std::optional<Region> region = pieces ? Loops(pieces->next, pieces->starts) : std::nullopt;
    if (!region)
        return Outcome::Failed;
    if (!region->loops.empty()) {
        const std::optional<std::vector<Triangle>> face = Face(kept.points, *region, plane, tolerance);
        if (!face)
            return Outcome::Failed;
        for (const Triangle& triangle : *face) {
            kept.corners.insert(kept.corners.end(), triangle.begin(), triangle.end());
            kept.EndFace();
        }
    }
    body = std::move(kept);
    return body.FaceCount() == 0 ? Outcome::Emptied : Outcome::Kept;
}

// The faces fanned out from their first corners, each convex, with only the corners they use, in the order
// first met.
TriangleMesh Compacted(const Body& body) {
    PlaneCuts::UsedCorners used(body.points);
    used.mesh.triangles.reserve(body.corners.size());
    for (const std::span<const uint32_t> face : body.Faces()) {
        const uint32_t first = used.Index(face[0]);
        for (size_t k = 1; k + 1 < face.size(); ++k)
            used.mesh.triangles.push_back({first, used.Index(face[k]), used.Index(face[k + 1])});
    }
    return std::move(used.mesh);
}

} // namespace

std::optional<TriangleMesh> Intersection(const TriangleMesh& first, const TriangleMesh& second) {
    const double tolerance = ConvexMeshes::Tolerance(first, second);
    const TriangleMesh* cut = &second;
    std::optional<std::vector<Plane>> planes = ConvexMeshes::FacePlanes(first, tolerance);
    if (!planes) {
        planes = ConvexMeshes::FacePlanes(second, tolerance);
        cut = &first;
    }
    const std::optional<EdgeMap> edges = planes ? ClosedEdges(*cut) : std::nullopt;
    if (!edges)
        return std::nullopt;
    Body body = Paired(*cut, *edges, tolerance);
    return PlaneCuts::CutByEach(body, *planes, tolerance, CutBy, Compacted);
}

} // namespace Standin::PlaneClip
