// The mesh is cut as PlaneCuts.h cuts: a triangle the plane crosses keeps the part behind it, a triangle or
// a four-sided piece fanned from its first corner. The cut's face, the loops of the links the cut leaves,
// is triangulated in the plane with its holes from those same corners, which keeps the mesh closed.

#include "standin/geometry/PlaneClip.h"

#include "standin/geometry/ConvexMeshes.h"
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

// Whether each edge of the mesh runs once each way, between two triangles of three of its corners. A triangle
// leads one edge out of each of its corners and one into it, so a corner has as many edges out as in; the
// mesh is closed where, at every corner, the edges out lead to different corners and the edges in come from
// just those. The ends of a corner's edges are gathered by corner and marked there, so that each edge is
// looked at twice and never searched for.
bool Closed(const TriangleMesh& mesh) {
    if (mesh.IsEmpty())
        return false;
    std::vector<uint32_t> first(mesh.points.size() + 1, 0); // of a corner, where its edges start in `ends`
    for (const Triangle& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k) {
            if (triangle[k] >= mesh.points.size() || triangle[k] == triangle[(k + 1) % 3])
                return false;
            ++first[triangle[k] + 1];
        }
    for (size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    // Of each edge at a corner, the corner it leads to and the one the edge into that corner comes from.
    std::vector<std::pair<uint32_t, uint32_t>> ends(mesh.triangles.size() * 3);
    std::vector<uint32_t> filled(first.begin(), first.end() - 1);
    for (const Triangle& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k)
            ends[filled[triangle[k]]++] = {triangle[(k + 1) % 3], triangle[(k + 2) % 3]};
    // Of a corner, the corner whose edges out lead to it last; kNone once an edge in has come from it.
    std::vector<uint32_t> mark(mesh.points.size(), kNone);
    for (uint32_t corner = 0; corner + 1 < first.size(); ++corner) {
        const auto begin = ends.begin() + first[corner], end = ends.begin() + first[corner + 1];
        for (auto edge = begin; edge != end; ++edge) {
            if (mark[edge->first] == corner)
                return false; // two edges out to one corner
            mark[edge->first] = corner;
        }
        for (auto edge = begin; edge != end; ++edge) {
            if (mark[edge->second] != corner)
                return false; // an edge in from a corner no edge out leads to, or a second one
            mark[edge->second] = kNone;
        }
    }
    return true;
}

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

using PlaneCuts::Outcome;

// The mesh less what lies in front of the plane, the cut closed.
Outcome CutBy(TriangleMesh& mesh, const Plane& plane, double tolerance) {
    const PlaneCuts::Cut cut(mesh.points, plane, tolerance);
    if (const std::optional<Outcome> whole = cut.Whole(mesh.triangles))
        return *whole;
    if (std::any_of(mesh.triangles.begin(), mesh.triangles.end(), [&](const Triangle& triangle) {
            return std::all_of(triangle.begin(), triangle.end(), [&](uint32_t i) { return cut.On(i); });
        }))
        return Outcome::Failed;
    std::vector<Triangle> kept;
    kept.reserve(mesh.triangles.size());
    std::optional<PlaneCuts::Pieces> pieces =
        cut.Apply(mesh.points, mesh.triangles, [&](const PlaneCuts::Loop& piece) {
            for (size_t k = 1; k + 1 < piece.size(); ++k)
                kept.push_back({piece[0], piece[k], piece[k + 1]});
        });
    const std::optional<Region> region = pieces ? Loops(pieces->next, pieces->starts) : std::nullopt;
    if (!region)
        return Outcome::Failed;
    if (!region->loops.empty()) {
        const std::optional<std::vector<Triangle>> face = Face(mesh.points, *region, plane, tolerance);
        if (!face)
            return Outcome::Failed;
        kept.insert(kept.end(), face->begin(), face->end());
    }
    mesh.triangles = std::move(kept);
    return mesh.triangles.empty() ? Outcome::Emptied : Outcome::Kept;
}

// The mesh with only the corners its triangles use, in the order first met.
TriangleMesh Compacted(const TriangleMesh& mesh) {
    TriangleMesh compact;
    compact.triangles.reserve(mesh.triangles.size());
    compact.points.reserve(std::min(mesh.points.size(), mesh.triangles.size() * 3));
    std::vector<uint32_t> indexes(mesh.points.size(), kNone);
    for (const Triangle& triangle : mesh.triangles) {
        Triangle& renumbered = compact.triangles.emplace_back();
        for (size_t k = 0; k < 3; ++k) {
            uint32_t& index = indexes[triangle[k]];
            if (index == kNone) {
                index = uint32_t(compact.points.size());
                compact.points.push_back(mesh.points[triangle[k]]);
            }
            renumbered[k] = index;
        }
    }
    return compact;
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
    if (!planes || !Closed(*cut))
        return std::nullopt;
    TriangleMesh body = *cut;
    return PlaneCuts::CutByEach(body, *planes, tolerance, CutBy, Compacted);
}

} // namespace Standin::PlaneClip
