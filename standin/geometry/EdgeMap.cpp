/*
 * Checks a mesh in two passes, first storing its directed edges and then looking up their
 * reverses, and hands back the filled table.
 */
#include "standin/geometry/EdgeMap.h"

namespace Standin {

std::optional<EdgeMap> ClosedEdges(const TriangleMesh& mesh) {
    if (mesh.IsEmpty() || !IndexesFit(mesh))
        return std::nullopt;
    EdgeMap edges(mesh.triangles.size() * 3);
    for (uint32_t t = 0; t < mesh.triangles.size(); ++t)
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t from = mesh.triangles[t][k], to = mesh.triangles[t][(k + 1) % 3];
            if (from == to || !edges.Add(from, to, t))
                return std::nullopt;
        }
    // Waits until the table is full, since an edge's reverse may belong to a later triangle.
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (size_t k = 0; k < 3; ++k)
            if (!edges.Find(triangle[(k + 1) % 3], triangle[k]))
                return std::nullopt;
    return edges;
}

} // namespace Standin
