#pragma once
// A value for each directed edge between two corners, in a table of open places at least twice as many as
// the edges it is made for: an edge is found in a few steps, where a sorted list of the edges would cost a
// factor of the logarithm of their count to make and to search.

#include "standin/geometry/TriangleMesh.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Standin {

class EdgeMap {
public:
    explicit EdgeMap(size_t edges) {
        int bits = 4;
        while ((size_t(1) << bits) < 2 * edges)
            ++bits;
        fShift = 64 - bits;
        fPlaces.assign(size_t(1) << bits, {kFree, 0});
    }

    // The value of the edge, given now where the table holds none for it; false where it held one.
    bool Add(uint32_t from, uint32_t to, uint32_t value) { return Emplace(from, to, value).second; }
    // The edge's value, given now where the table holds none for it, and whether it was given now. The table
    // holds no more edges than it was made for.
    std::pair<uint32_t, bool> Emplace(uint32_t from, uint32_t to, uint32_t value) {
        const uint64_t key = Key(from, to);
        for (size_t at = First(key);; at = Next(at)) {
            if (fPlaces[at].first == key)
                return {fPlaces[at].second, false};
            if (fPlaces[at].first == kFree) {
                fPlaces[at] = {key, value};
                return {value, true};
            }
        }
    }
    // The value of the edge; none where the table holds none.
    std::optional<uint32_t> Find(uint32_t from, uint32_t to) const {
        const uint64_t key = Key(from, to);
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

    static constexpr uint64_t Key(uint32_t from, uint32_t to) { return uint64_t(from) << 32 | to; }
    size_t First(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ULL) >> fShift); }
    size_t Next(size_t at) const { return (at + 1) & (fPlaces.size() - 1); }

    int fShift = 0;
    std::vector<std::pair<uint64_t, uint32_t>> fPlaces;
};

// Each directed edge of the mesh with the triangle it belongs to, where the mesh is closed: it has
// triangles, each of three corners of the mesh, and each edge runs once each way between two of them. None
// for any other mesh.
std::optional<EdgeMap> ClosedEdges(const TriangleMesh& mesh);

} // namespace Standin
