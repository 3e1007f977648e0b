#include "standin/geometry/TriangleMesh.h"

#include "standin/document/Placement.h"

#include <algorithm>

namespace Standin {

TriangleMesh Placed(const TransformMatrix& matrix, const TriangleMesh& mesh) {
    TriangleMesh placed = mesh;
    for (WorldPt3& point : placed.points)
        point = Apply(matrix, point);
    if (Determinant(matrix) < 0)
        for (std::array<uint32_t, 3>& triangle : placed.triangles)
            std::swap(triangle[1], triangle[2]);
    return placed;
}

void Grow(WorldCube& cube, const WorldPt3& point) {
    if (cube.IsEmpty()) {
        cube = {point, point};
        return;
    }
    cube.lower = {std::min(cube.lower.x, point.x), std::min(cube.lower.y, point.y),
                  std::min(cube.lower.z, point.z)};
    cube.upper = {std::max(cube.upper.x, point.x), std::max(cube.upper.y, point.y),
                  std::max(cube.upper.z, point.z)};
}

WorldCube CubeOf(const TriangleMesh& mesh) {
    if (mesh.triangles.empty())
        return {};
    // Grown from the first corner on, without asking at every corner whether the box is still empty.
    const WorldPt3& start = mesh.points[mesh.triangles.front()[0]];
    WorldPt3 lower = start, upper = start;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (const uint32_t index : triangle) {
            const WorldPt3& point = mesh.points[index];
            lower = {std::min(lower.x, point.x), std::min(lower.y, point.y), std::min(lower.z, point.z)};
            upper = {std::max(upper.x, point.x), std::max(upper.y, point.y), std::max(upper.z, point.z)};
        }
    return {lower, upper};
}

double VolumeOf(const TriangleMesh& mesh) {
    double sixfold = 0;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles) {
        const WorldPt3& a = mesh.points[triangle[0]];
        const WorldPt3& b = mesh.points[triangle[1]];
        const WorldPt3& c = mesh.points[triangle[2]];
        sixfold +=
            a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return sixfold / 6;
}

TriangleMesh Joined(TriangleMesh first, const TriangleMesh& second) {
    const auto offset = static_cast<uint32_t>(first.points.size());
    first.points.insert(first.points.end(), second.points.begin(), second.points.end());
    for (const std::array<uint32_t, 3>& triangle : second.triangles)
        first.triangles.push_back({triangle[0] + offset, triangle[1] + offset, triangle[2] + offset});
    return first;
}

bool CubesMeet(const TriangleMesh& first, const TriangleMesh& second) {
    const WorldCube a = CubeOf(first);
    const WorldCube b = CubeOf(second);
    return !a.IsEmpty() && !b.IsEmpty() && a.lower.x <= b.upper.x && b.lower.x <= a.upper.x &&
           a.lower.y <= b.upper.y && b.lower.y <= a.upper.y && a.lower.z <= b.upper.z &&
           b.lower.z <= a.upper.z;
}

bool IndexesFit(const TriangleMesh& mesh) {
    return std::ranges::all_of(mesh.triangles, [&mesh](const std::array<uint32_t, 3>& triangle) {
        return std::ranges::all_of(triangle, [&mesh](uint32_t index) { return index < mesh.points.size(); });
    });
}

} // namespace Standin
