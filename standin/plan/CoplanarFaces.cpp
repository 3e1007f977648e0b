#include "standin/plan/CoplanarFaces.h"

#include "standin/geometry/PointLines.h"
#include "standin/plan/FacingOut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Standin {

namespace {

// Unit normals closer to parallel than this (1 less their dot product) lie in one plane where the faces share
// an edge; three points closer to a straight line than this share of their distances lie on one.
constexpr double kParallel = 1e-12;
constexpr size_t kNoFace = std::numeric_limits<size_t>::max();
// Faces whose unit normals and distances from the origin along them (in world units) agree on these grids lie
// in one plane as far as the search for faces to merge goes: only they are looked at further.
constexpr double kNormalGrid = 1e-9;
constexpr double kDistanceGrid = 1e-6;

// The plane of a face on those grids.
using PlaneKey = std::array<double, 4>;

PlaneKey KeyOf(const WorldPt3& normal, const WorldPt3& point) {
    return {std::round(normal.x / kNormalGrid), std::round(normal.y / kNormalGrid),
            std::round(normal.z / kNormalGrid), std::round(Dot(normal, point) / kDistanceGrid)};
}

struct PointHash {
    size_t operator()(const WorldPt3& point) const {
        const std::hash<double> hash;
        return (hash(point.x) * 31 + hash(point.y)) * 31 + hash(point.z);
    }
};

struct Edge {
    WorldPt3 from;
    WorldPt3 to;
    friend bool operator==(const Edge&, const Edge&) = default;
};

struct EdgeHash {
    size_t operator()(const Edge& edge) const {
        return PointHash()(edge.from) * 1000003 ^ PointHash()(edge.to);
    }
};

template <typename Each> void ForEachEdge(const std::vector<WorldPt3>& ring, Each each) {
    for (size_t k = 0; k < ring.size(); ++k)
        each(Edge{ring[k], ring[(k + 1) % ring.size()]});
}

// The ring without the corners that lie on the straight line between their neighbours.
std::vector<WorldPt3> WithoutStraightCorners(std::vector<WorldPt3> ring) {
    for (bool dropped = true; dropped && ring.size() > 3;) {
        dropped = false;
        for (size_t k = 0; k < ring.size() && ring.size() > 3; ++k) {
            const WorldPt3& before = ring[(k + ring.size() - 1) % ring.size()];
            const WorldPt3 in = Minus(ring[k], before), out = Minus(ring[(k + 1) % ring.size()], ring[k]);
            const WorldPt3 turn = Cross(in, out);
            if (Dot(in, out) > 0 &&
                std::hypot(turn.x, turn.y, turn.z) <= kParallel * Dot(in, in) + kParallel * Dot(out, out)) {
                ring.erase(ring.begin() + std::ptrdiff_t(k));
                dropped = true;
            }
        }
    }
    return ring;
}

// The outline of the faces of the group, its holes after it; none where it touches itself or is not one
// outline round its holes.
std::optional<ModelFace> Merged(const std::vector<ModelFace>& faces, const std::vector<size_t>& group,
                                const WorldPt3& normal) {
    std::unordered_map<Edge, size_t, EdgeHash> inGroup;
    for (const size_t i : group)
        ForEachEdge(faces[i].rings.front(), [&](const Edge& edge) { ++inGroup[edge]; });
    // The edges no other face of the group runs back along, in the faces' order, each found by its start.
    std::vector<Edge> boundary;
    std::unordered_map<WorldPt3, size_t, PointHash> startingAt;
    bool touches = false;
    for (const size_t i : group)
        ForEachEdge(faces[i].rings.front(), [&](const Edge& edge) {
            if (inGroup.contains({edge.to, edge.from}))
                return;
            touches =
                touches || inGroup[edge] > 1 || !startingAt.try_emplace(edge.from, boundary.size()).second;
            boundary.push_back(edge);
        });
    if (touches)
        return std::nullopt;
    std::vector<bool> used(boundary.size(), false);
    std::vector<std::vector<WorldPt3>> outlines, holes;
    for (size_t first = 0; first < boundary.size(); ++first) {
        if (used[first])
            continue;
        std::vector<WorldPt3> loop;
        for (size_t at = first; !used[at];) {
            used[at] = true;
            loop.push_back(boundary[at].from);
            const auto next = startingAt.find(boundary[at].to);
            if (next == startingAt.end())
                return std::nullopt;
            at = next->second;
        }
        loop = WithoutStraightCorners(std::move(loop));
        const int turn = TurnAbout(loop, normal);
        if (turn == 0)
            return std::nullopt;
        (turn > 0 ? outlines : holes).push_back(std::move(loop));
    }
    if (outlines.size() != 1)
        return std::nullopt;
    ModelFace merged;
    merged.outward = faces[group.front()].outward;
    merged.ofSolid = faces[group.front()].ofSolid;
    merged.rings = std::move(outlines);
    for (std::vector<WorldPt3>& hole : holes)
        merged.rings.push_back(std::move(hole));
    return merged;
}

} // namespace

std::vector<ModelFace> MergedCoplanar(std::vector<ModelFace> faces) {
    const size_t count = faces.size();
    std::vector<WorldPt3> normals(count);
    std::vector<std::pair<PlaneKey, size_t>> planes; // of the faces that may merge
    for (size_t i = 0; i < count; ++i) {
        const ModelFace& face = faces[i];
        if (!face.closed || face.rings.size() != 1 || face.rings.front().size() < 3)
            continue;
        normals[i] = UnitNormal(face.rings.front());
        const PlaneKey key = KeyOf(normals[i], face.rings.front().front());
        if (normals[i] != WorldPt3{} && std::ranges::all_of(key, [](double k) { return std::isfinite(k); }))
            planes.emplace_back(key, i);
    }
    std::ranges::sort(planes);
    std::vector<size_t> sharing; // the faces that share their plane with another
    for (size_t k = 0; k < planes.size(); ++k)
        if ((k > 0 && planes[k].first == planes[k - 1].first) ||
            (k + 1 < planes.size() && planes[k].first == planes[k + 1].first))
            sharing.push_back(planes[k].second);
    if (sharing.empty())
        return faces;
    std::unordered_map<Edge, size_t, EdgeHash> faceOf; // each directed edge of those faces
    for (const size_t i : sharing) {
        ForEachEdge(faces[i].rings.front(), [&](const Edge& edge) {
            if (const auto [at, added] = faceOf.try_emplace(edge, i); !added)
                at->second = kNoFace; // two faces along one edge the same way: neither merges across it
        });
    }
    std::vector<size_t> parent(count);
    std::iota(parent.begin(), parent.end(), size_t(0));
    const std::function<size_t(size_t)> root = [&](size_t i) {
        return parent[i] == i ? i : parent[i] = root(parent[i]);
    };
    for (const auto& [edge, i] : faceOf) {
        const auto back = faceOf.find({edge.to, edge.from});
        if (i == kNoFace || back == faceOf.end() || back->second == kNoFace || back->second == i)
            continue;
        const size_t j = back->second;
        if (faces[i].outward == faces[j].outward && Dot(normals[i], normals[j]) >= 1 - kParallel)
            parent[root(i)] = root(j);
    }
    std::unordered_map<size_t, std::vector<size_t>> groups;
    for (size_t i = 0; i < count; ++i)
        groups[root(i)].push_back(i);
    std::unordered_map<size_t, std::optional<ModelFace>> merged; // by the group's first face
    for (const auto& [top, group] : groups)
        if (group.size() > 1)
            merged.emplace(group.front(), Merged(faces, group, normals[group.front()]));
    std::vector<ModelFace> result;
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const std::vector<size_t>& group = groups[root(i)];
        const std::optional<ModelFace>* outline = group.size() > 1 ? &merged[group.front()] : nullptr;
        if (!outline || !*outline)
            result.push_back(std::move(faces[i])); // alone, or left as they are
        else if (group.front() == i)
            result.push_back(std::move(**outline));
    }
    return result;
}

} // namespace Standin
