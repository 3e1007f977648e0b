#pragma once
// A body of flat faces (triangles or polygons, each a loop of corner indexes counter-clockwise seen from
// outside) cut by a plane, keeping what lies behind it. Each corner is classified once, and the point where
// an edge crosses the plane is made once for the pair of corners, so that the two faces along an edge keep
// sharing it and the body stays closed. The face that closes the cut is left to the caller: the cut gives
// the links round it, read off the edges in the plane that the kept faces leave open.

#include "standin/geometry/ConvexMeshes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Standin::PlaneCuts {

using Loop = std::vector<uint32_t>;

// No corner: a link not made.
constexpr uint32_t kNone = UINT32_MAX;

constexpr uint64_t EdgeKey(uint32_t from, uint32_t to) {
    return uint64_t(from) << 32 | to;
}

// What a cut comes to: the body kept, whole or in part; nothing of it kept; no cut made.
enum class Outcome { Kept, Emptied, Failed };

// The links of the face that closes the cut.
struct Pieces {
    std::vector<uint32_t> next;   // of a corner in the plane, the next round that face; kNone elsewhere
    std::vector<uint32_t> starts; // the corners that start a link, in order
};

// The mesh where it encloses a volume; an empty mesh where it is flat across one direction (within the
// tolerance) or encloses none: bodies that only touch.
TriangleMesh WithVolume(TriangleMesh mesh, double tolerance);

// The box of the points, used by the body or not; empty for no points.
WorldCube BoxOf(const std::vector<WorldPt3>& points);

// How far the box reaches behind the plane (its nearest corner's distance) and in front of it (its
// farthest corner's), summed in the order of Plane::Distance, so that no point in the box lies nearer or
// farther to the last bit.
std::pair<double, double> Reach(const WorldCube& box, const ConvexMeshes::Plane& plane);

// The body cut by each plane in turn with `cutBy` and made into a mesh with `toMesh`, as WithVolume keeps
// it: an empty mesh once a cut leaves nothing, none once a cut fails. A plane the box of the body's points
// lies wholly behind (or on) leaves the body as it is, and one it lies wholly in front of leaves nothing,
// without a look at each corner: a box cuts a pipe in two of its six planes.
template <class Body, class Planes, class CutBy, class ToMesh>
std::optional<TriangleMesh> CutByEach(Body& body, const Planes& planes, double tolerance, CutBy cutBy,
                                      ToMesh toMesh) {
    WorldCube box = BoxOf(body.points);
    for (const auto& plane : planes) {
        if (!box.IsEmpty()) {
            const auto [nearest, farthest] = Reach(box, plane);
            if (farthest <= tolerance)
                continue;
            if (nearest > tolerance)
                return TriangleMesh{};
        }
        switch (cutBy(body, plane, tolerance)) {
        case Outcome::Kept:
            box = BoxOf(body.points);
            break;
        case Outcome::Emptied:
            return TriangleMesh{};
        case Outcome::Failed:
            return std::nullopt;
        }
    }
    return WithVolume(toMesh(body), tolerance);
}

class Cut {
public:
    // Corners closer to the plane than the tolerance count as on it.
    Cut(const std::vector<WorldPt3>& points, const ConvexMeshes::Plane& plane, double tolerance);

    // Where the faces lie wholly behind the plane or on it, kept; wholly in front of it or on it, emptied;
    // none where the plane crosses them.
    template <class Faces> std::optional<Outcome> Whole(const Faces& faces) const {
        bool front = false, behind = false;
        for (const auto& face : faces)
            for (const uint32_t corner : face) {
                front |= side_[corner] > 0;
                behind |= side_[corner] < 0;
            }
        if (!front)
            return Outcome::Kept;
        if (!behind)
            return Outcome::Emptied;
        return std::nullopt;
    }
    bool On(uint32_t corner) const { return side_[corner] == 0; }

    // The faces less what lies in front of the plane, the points where their edges cross it added to the
    // points: each face's part behind the plane is handed to `keep` (a loop it may not hold on to, reused for
    // the next) in the order of the faces, those wholly in front or on the plane left out, so that a caller
    // that only fans them out allocates nothing a face. None where a corner would start two links (loops of
    // the cut that touch).
    template <class Faces, class Keep>
    std::optional<Pieces> Apply(std::vector<WorldPt3>& points, const Faces& faces, Keep&& keep) const {
        const std::vector<uint64_t> crossed = Crossed(faces);
        const auto count = uint32_t(points.size());
        AddCrossings(points, crossed);
        const auto crossing = [&](uint32_t a, uint32_t b) {
            const uint64_t key = EdgeKey(std::min(a, b), std::max(a, b));
            return count + uint32_t(std::lower_bound(crossed.begin(), crossed.end(), key) - crossed.begin());
        };
        const auto onPlane = [&](uint32_t index) { return index >= count || side_[index] == 0; };
        Pieces pieces;
        std::vector<uint64_t> inPlane; // the kept pieces' edges that lie in the plane
        Loop loop;
        for (const auto& face : faces) {
            if (std::none_of(face.begin(), face.end(), [&](uint32_t i) { return side_[i] < 0; }))
                continue;
            loop.clear();
            for (size_t k = 0; k < face.size(); ++k) {
                const uint32_t from = face[k], to = face[(k + 1) % face.size()];
                if (side_[from] <= 0)
                    loop.push_back(from);
                if (side_[from] * side_[to] < 0)
                    loop.push_back(crossing(from, to));
            }
            for (size_t k = 0; k < loop.size(); ++k)
                if (const uint32_t from = loop[k], to = loop[(k + 1) % loop.size()];
                    onPlane(from) && onPlane(to))
                    inPlane.push_back(EdgeKey(from, to));
            keep(static_cast<const Loop&>(loop));
        }
        if (!Link(inPlane, points.size(), pieces))
            return std::nullopt;
        return pieces;
    }

private:
    // The edges of the faces from a corner behind the plane to one in front, each once, low index first.
    template <class Faces> std::vector<uint64_t> Crossed(const Faces& faces) const {
        std::vector<uint64_t> crossed;
        for (const auto& face : faces)
            for (size_t k = 0; k < face.size(); ++k)
                if (const uint32_t from = face[k], to = face[(k + 1) % face.size()];
                    side_[from] * side_[to] < 0)
                    crossed.push_back(EdgeKey(std::min(from, to), std::max(from, to)));
        std::sort(crossed.begin(), crossed.end());
        crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
        return crossed;
    }
    // Adds the point where the n-th edge crosses the plane after the corners.
    void AddCrossings(std::vector<WorldPt3>& points, const std::vector<uint64_t>& crossed) const;
    // Links the face that closes the cut back along each edge in the plane that no other kept piece runs
    // back along; false where a corner would start two links.
    static bool Link(std::vector<uint64_t>& inPlane, size_t corners, Pieces& pieces);

    ConvexMeshes::Plane plane_;
    std::vector<int8_t> side_; // -1 behind, 0 on, 1 in front
};

} // namespace Standin::PlaneCuts
