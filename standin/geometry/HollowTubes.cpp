// The ends share one triangulation: the last end's corners correspond to the first's, so the first's
// triangles, turned round for the end that faces back, serve both, once each is checked to face along the
// last end's normal.

#include "standin/geometry/HollowTubes.h"

#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/HolePolygons.h"
#include "standin/geometry/PointLines.h"

#include <algorithm>
#include <cmath>

namespace Standin::HollowTubes {

namespace {

using Triangle = std::array<uint32_t, 3>;

// The unit normal about which the ring turns counter-clockwise (Newell's sum); none for a ring without
// area.
std::optional<WorldPt3> NormalOf(const Ring& ring) {
    WorldPt3 normal{0, 0, 0};
    for (size_t i = 0; i < ring.size(); ++i) {
        const WorldPt3& a = ring[i];
        const WorldPt3& b = ring[(i + 1) % ring.size()];
        normal = {normal.x + (a.y - b.y) * (a.z + b.z), normal.y + (a.z - b.z) * (a.x + b.x),
                  normal.z + (a.x - b.x) * (a.y + b.y)};
    }
    const double length = std::sqrt(Dot(normal, normal));
    if (!(length > 0))
        return std::nullopt;
    return WorldPt3{normal.x / length, normal.y / length, normal.z / length};
}

// The tubes, the outline first, each the rings of one count of corners; the holes' turned round to run
// clockwise about the outline's normal. None for tubes of other counts of rings or corners.
std::optional<std::vector<std::vector<Ring>>>
Tubes(const std::vector<Ring>& outline, const std::vector<std::vector<Ring>>& holes, const WorldPt3& normal) {
    std::vector<std::vector<Ring>> tubes{outline};
    for (const std::vector<Ring>& hole : holes) {
        tubes.push_back(hole);
        const std::optional<WorldPt3> holeNormal = hole.empty() ? std::nullopt : NormalOf(hole.front());
        if (!holeNormal)
            return std::nullopt;
        if (Dot(*holeNormal, normal) > 0)
            for (Ring& ring : tubes.back())
                std::reverse(ring.begin(), ring.end());
    }
    for (const std::vector<Ring>& tube : tubes) {
        if (tube.size() != outline.size() || tube.front().size() < 3)
            return std::nullopt;
        for (const Ring& ring : tube)
            if (ring.size() != tube.front().size())
                return std::nullopt;
    }
    return tubes;
}

// Whether the k-th ring of every tube lies within the tolerance of the plane through the outline's.
bool Flat(const std::vector<std::vector<Ring>>& tubes, size_t k, const WorldPt3& normal, double tolerance) {
    const double offset = Dot(normal, tubes.front()[k].front());
    for (const std::vector<Ring>& tube : tubes)
        for (const WorldPt3& corner : tube[k])
            if (std::abs(Dot(normal, corner) - offset) > tolerance)
                return false;
    return true;
}

} // namespace

std::optional<TriangleMesh> Tube(const std::vector<Ring>& outline,
                                 const std::vector<std::vector<Ring>>& holes) {
    if (outline.size() < 2)
        return std::nullopt;
    const std::optional<WorldPt3> normal = NormalOf(outline.front());
    const std::optional<WorldPt3> lastNormal = NormalOf(outline.back());
    const std::optional<std::vector<std::vector<Ring>>> tubes =
        normal && lastNormal ? Tubes(outline, holes, *normal) : std::nullopt;
    if (!tubes)
        return std::nullopt;
    const size_t last = outline.size() - 1;

    // The corners tube by tube, ring by ring; a corner of the first end is numbered as HolePolygons takes it.
    TriangleMesh mesh;
    std::vector<WorldPt3> end;
    std::vector<HolePolygons::Loop> loops;
    std::vector<uint32_t> firstEnd, lastEnd; // the corners of each end in the numbering of the first
    // How many corners lie round an end.
    size_t corners = 0;
    for (const std::vector<Ring>& tube : *tubes)
        corners += tube.front().size();
    mesh.points.reserve(corners * outline.size());
    // Two triangles a side between rings; at each end one a corner and two a hole (less two).
    mesh.triangles.reserve(corners * 2 * last + 2 * (corners + 2 * holes.size()));
    end.reserve(corners);
    firstEnd.reserve(corners);
    lastEnd.reserve(corners);
    for (const std::vector<Ring>& tube : *tubes) {
        const auto base = uint32_t(mesh.points.size()), count = uint32_t(tube.front().size());
        HolePolygons::Loop& loop = loops.emplace_back();
        for (uint32_t i = 0; i < count; ++i) {
            loop.push_back(uint32_t(end.size()));
            end.push_back(tube.front()[i]);
            firstEnd.push_back(base + i);
            lastEnd.push_back(base + uint32_t(last) * count + i);
        }
        for (const Ring& ring : tube)
            mesh.points.insert(mesh.points.end(), ring.begin(), ring.end());
        for (uint32_t r = 1; r <= last; ++r)
            for (uint32_t i = 0; i < count; ++i) {
                const uint32_t j = (i + 1) % count, from = base + (r - 1) * count, to = base + r * count;
                mesh.triangles.push_back({from + i, from + j, to + j});
                mesh.triangles.push_back({from + i, to + j, to + i});
            }
    }
    const double tolerance = ConvexMeshes::Tolerance(mesh, TriangleMesh{}); // of the tube alone
    if (!Flat(*tubes, 0, *normal, tolerance) || !Flat(*tubes, last, *lastNormal, tolerance))
        return std::nullopt;
    const std::optional<std::vector<Triangle>> ends =
        HolePolygons::Triangulated(HolePolygons::Flattened(end, *normal), loops, tolerance);
    if (!ends)
        return std::nullopt;
    for (const Triangle& t : *ends) {
        const Triangle top{lastEnd[t[0]], lastEnd[t[1]], lastEnd[t[2]]};
        const WorldPt3& a = mesh.points[top[0]];
        if (!(Dot(Cross(Minus(mesh.points[top[1]], a), Minus(mesh.points[top[2]], a)), *lastNormal) > 0))
            return std::nullopt;
        mesh.triangles.push_back({firstEnd[t[0]], firstEnd[t[2]], firstEnd[t[1]]});
        mesh.triangles.push_back(top);
    }
    const double volume = VolumeOf(mesh);
    if (!(std::abs(volume) > 0))
        return std::nullopt;
    if (volume < 0)
        for (Triangle& triangle : mesh.triangles)
            std::swap(triangle[1], triangle[2]);
    return mesh;
}

} // namespace Standin::HollowTubes
