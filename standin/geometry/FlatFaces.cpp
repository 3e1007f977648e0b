/*
 * Rebuilds a closed mesh with fewer triangles. Merged takes the edge table from ClosedEdges, and
 * FacesOf uses it to spread from triangle to triangle and to chain the edges where a face stops
 * into loops. StraightCorners then judges the corners over the loops of all faces together, before
 * the first face is triangulated in its own plane. The new triangles share one numbering of
 * points, and a failure at any stage gives back the input mesh rather than a partial result.
 */
#include "standin/geometry/FlatFaces.h"

#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Standin::FlatFaces {

namespace {

using ConvexMeshes::Plane;
using Triangle = std::array<uint32_t, 3>;

constexpr uint32_t kNone = UINT32_MAX;

// Whether the corner lies on the straight line from the corner before to the one after, between them.
bool Straight(const WorldPt3& before, const WorldPt3& at, const WorldPt3& after, double tolerance) {
    const WorldPt3 along = Minus(after, before);
    const double length = std::sqrt(Dot(along, along));
    // With both neighbours in nearly one place there is no direction to measure against; written
    // negated, the test also turns down a NaN length.
    if (!(length > tolerance))
        return false;
    const WorldPt3 off = Cross(along, Minus(at, before));
    // The cross product's length over the base is the distance from the line: from (0,0,0) to
    // (4,0,0), the corner (1,0.5,0) gives 2 / 4 = 0.5. The two dot products turn down a corner
    // where the border doubles back.
    return std::sqrt(Dot(off, off)) / length <= tolerance && Dot(Minus(at, before), along) > 0 &&
           Dot(Minus(after, at), along) > 0;
}

// Whether each corner may go: it lies straight on every loop that passes it.
std::vector<uint8_t> StraightCorners(const TriangleMesh& mesh, const std::vector<Face>& faces,
                                     double tolerance) {
    // One bent loop clears a corner for the whole mesh, so faces sharing a border drop the same
    // corners and their edges still match.
    std::vector<uint8_t> straight(mesh.points.size(), 1);
    for (const Face& face : faces)
        for (const HolePolygons::Loop& loop : face.loops)
            for (size_t k = 0; k < loop.size(); ++k) {
                const WorldPt3& before = mesh.points[loop[(k + loop.size() - 1) % loop.size()]];
                const WorldPt3& after = mesh.points[loop[(k + 1) % loop.size()]];
                if (!Straight(before, mesh.points[loop[k]], after, tolerance))
                    straight[loop[k]] = 0;
            }
    return straight;
}

} // namespace

std::optional<std::vector<Face>> FacesOf(const TriangleMesh& mesh, const EdgeMap& edges, double tolerance) {
    std::vector<Plane> planes;
    planes.reserve(mesh.triangles.size());
    for (const Triangle& t : mesh.triangles) {
        const std::optional<Plane> plane =
            ConvexMeshes::PlaneOf(mesh.points[t[0]], mesh.points[t[1]], mesh.points[t[2]], tolerance);
        if (!plane)
            return std::nullopt;
        planes.push_back(*plane);
    }
    std::vector<int32_t> faceOf(mesh.triangles.size(), -1);
    // The corner that follows each one on the border of the face being made; all are kNone again
    // before the next face starts.
    std::vector<uint32_t> next(mesh.points.size(), kNone);
    std::vector<Face> faces;
    std::vector<uint32_t> open, linked;
    for (uint32_t seed = 0; seed < mesh.triangles.size(); ++seed) {
        if (faceOf[seed] >= 0)
            continue;
        const Plane& plane = planes[seed];
        // Measured against the seed's plane, not the neighbour's, so small bends cannot add up
        // across a wide face. The normals must agree so that a triangle folded back onto the plane
        // stays out.
        const auto inPlane = [&](uint32_t t) {
            return Dot(planes[t].normal, plane.normal) > 0 &&
                   std::all_of(mesh.triangles[t].begin(), mesh.triangles[t].end(), [&](uint32_t corner) {
                       return std::abs(plane.Distance(mesh.points[corner])) <= tolerance;
                   });
        };
        const auto face = int32_t(faces.size());
        faceOf[seed] = face;
        open.assign(1, seed);
        linked.clear();
        while (!open.empty()) {
            const uint32_t t = open.back();
            open.pop_back();
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t from = mesh.triangles[t][k], to = mesh.triangles[t][(k + 1) % 3];
                // Dereferenced unchecked: the table must come from ClosedEdges for this same mesh,
                // which ensures the reverse edge is there.
                const uint32_t across = *edges.Find(to, from);
                if (faceOf[across] == face)
                    continue;
                if (faceOf[across] < 0 && inPlane(across)) {
                    faceOf[across] = face;
                    open.push_back(across);
                    continue;
                }
                // The triangle across belongs to an earlier face or fails the plane test, so it
                // cannot join later and this edge is border for good. A corner has one slot, so a
                // second border edge leaving it ends the attempt.
                if (next[from] != kNone)
                    return std::nullopt;
                next[from] = to;
                linked.push_back(from);
            }
        }
        Face& made = faces.emplace_back(Face{plane, {}});
        for (const uint32_t start : linked) {
            if (next[start] == kNone)
                continue;
            HolePolygons::Loop& loop = made.loops.emplace_back();
            uint32_t at = start;
            do {
                loop.push_back(at);
                // Clearing each link while walking marks the corner as used: for a border 0, 1, 2,
                // 3 the first start takes all four and the other three are skipped.
                at = std::exchange(next[at], kNone);
            } while (at != kNone && at != start);
            if (at != start)
                return std::nullopt;
        }
    }
    return faces;
}

TriangleMesh Merged(const TriangleMesh& mesh, double tolerance) {
    const std::optional<EdgeMap> edges = ClosedEdges(mesh);
    const std::optional<std::vector<Face>> faces = edges ? FacesOf(mesh, *edges, tolerance) : std::nullopt;
    if (!faces)
        return mesh;
    const std::vector<uint8_t> straight = StraightCorners(mesh, *faces, tolerance);
    TriangleMesh merged;
    std::unordered_map<uint32_t, uint32_t> kept;
    // Gives a mesh corner its number in the merged mesh, adding the point on first use. Faces must
    // share these numbers, as ClosedEdges matches edges by index and not by position.
    const auto index = [&](uint32_t corner) {
        const auto [at, added] = kept.emplace(corner, uint32_t(merged.points.size()));
        if (added)
            merged.points.push_back(mesh.points[corner]);
        return at->second;
    };
    for (const Face& face : *faces) {
        std::vector<WorldPt3> corners;
        std::vector<uint32_t> sources;
        std::vector<HolePolygons::Loop> loops;
        for (const HolePolygons::Loop& loop : face.loops) {
            HolePolygons::Loop& left = loops.emplace_back();
            for (const uint32_t corner : loop)
                if (!straight[corner]) {
                    // Loops are renumbered within the face, and sources leads back: corners 7, 9,
                    // 4, 2 with 9 straight become 0, 1, 2 with sources 7, 4, 2.
                    left.push_back(uint32_t(corners.size()));
                    corners.push_back(mesh.points[corner]);
                    sources.push_back(corner);
                }
        }
        const auto triangles =
            HolePolygons::Triangulated(HolePolygons::Flattened(corners, face.plane.normal), loops, tolerance);
        // A loop left with fewer than three corners also ends here, as Triangulated refuses it.
        if (!triangles)
            return mesh;
        for (const Triangle& triangle : *triangles)
            merged.triangles.push_back(
                {index(sources[triangle[0]]), index(sources[triangle[1]]), index(sources[triangle[2]])});
    }
    // Faces were triangulated one by one, so only this check shows that together they still meet
    // edge to edge.
    if (!ClosedEdges(merged))
        return mesh;
    return merged;
}

} // namespace Standin::FlatFaces
