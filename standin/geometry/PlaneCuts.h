#pragma once
// A body of flat faces (triangles or polygons, each a loop of corner indexes counter-clockwise seen from
// outside) cut by a plane, keeping what lies behind it. Each corner is classified once, and the point where
// an edge crosses the plane is made once for the pair of corners, so that the two faces along an edge keep
// sharing it and the body stays closed. The face that closes the cut is left to the caller: the cut gives
// the links round it, read off the edges in the plane that the kept faces leave open.

#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/EdgeMap.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Standin::PlaneCuts {

using Loop = std::vector<uint32_t>;

// No corner: a link not made.
constexpr uint32_t kNone = UINT32_MAX;

// What a cut comes to: the body kept, whole or in part; nothing of it kept; no cut made.
enum class Outcome { Kept, Emptied, Failed };

// A body of flat faces: its corners and its faces, each counter-clockwise seen from outside, one after
// another in one list, so that making, cutting and copying faces allocates nothing a face.
struct Body {
    std::vector<WorldPt3> points;
    std::vector<uint32_t> corners; // of each face in turn
    std::vector<uint32_t> ends;    // of each face, where its corners end in `corners`

    size_t FaceCount() const { return ends.size(); }
    std::span<const uint32_t> Face(size_t face) const {
        return {corners.begin() + (face ? ends[face - 1] : 0), corners.begin() + ends[face]};
    }
    auto Faces() const {
        return std::views::iota(size_t(0), ends.size()) |
               std::views::transform([this](size_t face) { return Face(face); });
    }
    // Ends the face whose corners were added last.
    void EndFace() { ends.push_back(uint32_t(corners.size())); }
};

// The mesh a body's faces make, with only the corners they use, in the order first met.
class UsedCorners {
public:
    explicit UsedCorners(const std::vector<WorldPt3>& points)
        : points_(points), indexes_(points.size(), kNone) {}

    // The corner's index in the mesh, the corner added where first used.
    uint32_t Index(uint32_t corner) {
        if (indexes_[corner] == kNone) {
            indexes_[corner] = uint32_t(mesh.points.size());
            mesh.points.push_back(points_[corner]);
        }
        return indexes_[corner];
    }

    TriangleMesh mesh;

private:
    const std::vector<WorldPt3>& points_;
    std::vector<uint32_t> indexes_;
};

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
        const auto count = uint32_t(points.size());
        EdgeMap crossings(CrossingSides(faces));
        const auto crossing = [&](uint32_t a, uint32_t b) {
            const uint32_t low = std::min(a, b), high = std::max(a, b);
            const auto [index, added] = crossings.Emplace(low, high, uint32_t(points.size()));
            if (added) {
                const WorldPt3 point = Crossing(points[low], points[high]);
                points.push_back(point);
            }
            return index;
        };
        const auto onPlane = [&](uint32_t index) { return index >= count || side_[index] == 0; };
        std::vector<std::pair<uint32_t, uint32_t>> inPlane; // the kept pieces' edges that lie in the plane
        Loop loop;
        for (const auto& face : faces) {
            if (std::none_of(face.begin(), face.end(), [&](uint32_t i) { return side_[i] < 0; }))
                continue;
            loop.clear();
            for (size_t k = 0; k < face.size(); ++k) {
                const uint32_t from = face[k], to = face[k + 1 == face.size() ? 0 : k + 1];
                if (side_[from] <= 0)
                    loop.push_back(from);
                if (side_[from] * side_[to] < 0)
                    loop.push_back(crossing(from, to));
            }
            for (size_t k = 0; k < loop.size(); ++k)
                if (const uint32_t from = loop[k], to = loop[k + 1 == loop.size() ? 0 : k + 1];
                    onPlane(from) && onPlane(to))
                    inPlane.emplace_back(from, to);
            keep(static_cast<const Loop&>(loop));
        }
        Pieces pieces;
        if (!Link(inPlane, points.size(), pieces))
            return std::nullopt;
        return pieces;
    }

private:
    // How many sides of the faces run from a corner behind the plane to one in front or back: each edge the
    // plane crosses at most twice, once in each face along it.
    template <class Faces> size_t CrossingSides(const Faces& faces) const {
        size_t sides = 0;
        for (const auto& face : faces)
            for (size_t k = 0; k < face.size(); ++k)
                sides += side_[face[k]] * side_[face[k + 1 == face.size() ? 0 : k + 1]] < 0;
        return sides;
    }
    // The point where the edge from the first corner to the second crosses the plane, the corners on either
    // side of it.
    WorldPt3 Crossing(const WorldPt3& from, const WorldPt3& to) const;
    // Links the face that closes the cut back along each edge in the plane that no other kept piece runs
    // back along; false where a corner would start two links.
    static bool Link(const std::vector<std::pair<uint32_t, uint32_t>>& inPlane, size_t corners,
                     Pieces& pieces);

    ConvexMeshes::Plane plane_;
    std::vector<int8_t> side_; // -1 behind, 0 on, 1 in front
};

} // namespace Standin::PlaneCuts
