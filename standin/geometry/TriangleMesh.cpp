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

namespace {

// Grown from the first corner on, without asking at every corner whether the box is still empty. The corners
// are met in the order of the triangles, the last two of each swapped where `turned`, as a mirrored copy
// of the mesh would give them.
WorldCube CornersCube(const std::vector<std::array<uint32_t, 3>>& triangles,
                      const std::vector<WorldPt3>& points, bool turned) {
    if (triangles.empty())
        return {};
    const WorldPt3& start = points[triangles.front()[0]];
    WorldPt3 lower = start, upper = start;
    const std::array<size_t, 3> order =
        turned ? std::array<size_t, 3>{0, 2, 1} : std::array<size_t, 3>{0, 1, 2};
    for (const std::array<uint32_t, 3>& triangle : triangles)
        for (const size_t k : order) {
            const WorldPt3& point = points[triangle[k]];
            lower = {std::min(lower.x, point.x), std::min(lower.y, point.y), std::min(lower.z, point.z)};
            upper = {std::max(upper.x, point.x), std::max(upper.y, point.y), std::max(upper.z, point.z)};
        }
    return {lower, upper};
}

} // namespace

WorldCube CubeOf(const TriangleMesh& mesh) {
    return CornersCube(mesh.triangles, mesh.points, false);
}

WorldCube PlacedCubeOf(const TransformMatrix& matrix, const TriangleMesh& mesh) {
    std::vector<WorldPt3> placed;
    placed.reserve(mesh.points.size());
    for (const WorldPt3& point : mesh.points)
        placed.push_back(Apply(matrix, point));
    return CornersCube(mesh.triangles, placed, Determinant(matrix) < 0);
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
