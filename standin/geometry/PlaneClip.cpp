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
#include <utility>

namespace Standin::PlaneClip {

namespace {

using ConvexMeshes::Plane;
using Triangle = std::array<uint32_t, 3>;

using PlaneCuts::kNone;

// Whether each edge of the mesh runs once each way, between two triangles of three corners. The edges are
// grouped by the corner they leave, so that each is looked for among that corner's few.
bool Closed(const TriangleMesh& mesh) {
    if (mesh.IsEmpty() || !IndexesFit(mesh))
        return false;
    std::vector<uint32_t> first(mesh.points.size() + 1, 0); // of a corner, where its edges start in `ends`
    for (const Triangle& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k) {
            if (triangle[k] == triangle[(k + 1) % 3])
                return false;
            ++first[triangle[k] + 1];
        }
    for (size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    std::vector<uint32_t> ends(mesh.triangles.size() * 3);
    std::vector<uint32_t> filled(first.begin(), first.end() - 1);
    for (const Triangle& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k)
            ends[filled[triangle[k]]++] = triangle[(k + 1) % 3];
    const auto runs = [&](uint32_t from, uint32_t to) {
        return std::count(ends.begin() + first[from], ends.begin() + first[from + 1], to);
    };
    for (const Triangle& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t from = triangle[k], to = triangle[(k + 1) % 3];
            if (runs(from, to) != 1 || runs(to, from) != 1)
                return false;
        }
    return true;
}

// The loops that the links close, each corner linked to the next; none where a link leads nowhere.
std::optional<std::vector<HolePolygons::Loop>> Loops(std::vector<uint32_t>& next,
                                                     const std::vector<uint32_t>& starts) {
    std::vector<HolePolygons::Loop> loops;
    for (const uint32_t start : starts) {
        if (next[start] == kNone)
            continue; // in a loop read already
        HolePolygons::Loop loop;
        uint32_t at = start;
        do {
            loop.push_back(at);
            at = std::exchange(next[at], kNone);
        } while (at != kNone && at != start);
        if (at != start || loop.size() < 3)
            return std::nullopt;
        loops.push_back(std::move(loop));
    }
    return loops;
}

// The triangles of the face in the plane that the loops of corners bound; none where they bound no such
// face.
std::optional<std::vector<Triangle>> Face(const std::vector<WorldPt3>& points,
                                          const std::vector<HolePolygons::Loop>& loops, const Plane& plane,
                                          double tolerance) {
    std::vector<WorldPt3> corners;
    std::vector<uint32_t> indexes;
    std::vector<HolePolygons::Loop> local;
    for (const HolePolygons::Loop& loop : loops) {
        HolePolygons::Loop& numbered = local.emplace_back();
        for (const uint32_t corner : loop) {
            numbered.push_back(uint32_t(corners.size()));
            corners.push_back(points[corner]);
            indexes.push_back(corner);
        }
    }
    std::optional<std::vector<Triangle>> triangles =
        HolePolygons::Triangulated(HolePolygons::Flattened(corners, plane.normal), local, tolerance);
    if (!triangles)
        return std::nullopt;
    for (Triangle& triangle : *triangles)
        for (uint32_t& corner : triangle)
            corner = indexes[corner];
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
    const std::optional<std::vector<PlaneCuts::Loop>> loops =
        pieces ? Loops(pieces->next, pieces->starts) : std::nullopt;
    if (!loops)
        return Outcome::Failed;
    if (!loops->empty()) {
        const std::optional<std::vector<Triangle>> face = Face(mesh.points, *loops, plane, tolerance);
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
