#include "standin/geometry/TriangleMesh.h"

#include "standin/document/Placement.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

namespace Standin {

TriangleMesh Placed(const TransformMatrix& matrix, TriangleMesh mesh) {
    for (WorldPt3& point : mesh.points)
        point = Apply(matrix, point);
    if (Determinant(matrix) < 0)
        for (std::array<uint32_t, 3>& triangle : mesh.triangles)
            std::swap(triangle[1], triangle[2]);
    return mesh;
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

// Whether a triangle uses each corner. The mesh must fit its corners.
std::vector<uint8_t> UsedCorners(const TriangleMesh& mesh) {
    std::vector<uint8_t> used(mesh.points.size(), 0);
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (const uint32_t index : triangle)
            used[index] = 1;
    return used;
}

// The first 0 or -0 on the axis among the placed corners met in the order of the triangles, the last two of
// each swapped where `turned`, as a mirrored copy of the mesh gives them; `zero` itself when no corner has
// one.
template <class Place>
double FirstZero(const TriangleMesh& mesh, const Place& place, bool turned, double WorldPt3::*axis,
                 double zero) {
    const std::array<size_t, 3> order =
        turned ? std::array<size_t, 3>{0, 2, 1} : std::array<size_t, 3>{0, 1, 2};
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (const size_t k : order)
            if (const double value = place(mesh.points[triangle[k]]).*axis; value == 0)
                return value;
    return zero;
}

// The box of the placed corners that triangles use, each placed once, in the order they are stored. It is the
// box grown corner by corner in the order of the triangles (Grow), to the bit: std::min and std::max keep the
// first of equal values, and equal values differ only as 0 and -0, so a side at zero takes the sign of the
// first corner met with a zero on that axis. Starting from the first triangle's first corner keeps a start
// that is not a number, as that walk does.
template <class Place> WorldCube CornersCube(const TriangleMesh& mesh, const Place& place, bool turned) {
    if (mesh.triangles.empty())
        return {};
    const std::vector<uint8_t> used = UsedCorners(mesh);
    WorldPt3 lower = place(mesh.points[mesh.triangles.front()[0]]), upper = lower;
    for (size_t i = 0; i < mesh.points.size(); ++i) {
        if (!used[i])
            continue;
        const WorldPt3 point = place(mesh.points[i]);
        lower = {std::min(lower.x, point.x), std::min(lower.y, point.y), std::min(lower.z, point.z)};
        upper = {std::max(upper.x, point.x), std::max(upper.y, point.y), std::max(upper.z, point.z)};
    }
    for (double WorldPt3::*axis : {&WorldPt3::x, &WorldPt3::y, &WorldPt3::z}) {
        double &low = lower.*axis, &high = upper.*axis;
        if (low != 0 && high != 0)
            continue;
        const double zero = FirstZero(mesh, place, turned, axis, low == 0 ? low : high);
        low = low == 0 ? zero : low;
        high = high == 0 ? zero : high;
    }
    return {lower, upper};
}

} // namespace

WorldCube CubeOf(const TriangleMesh& mesh) {
    return CornersCube(
        mesh, [](const WorldPt3& point) -> const WorldPt3& { return point; }, false);
}

WorldCube PlacedCubeOf(const TransformMatrix& matrix, const TriangleMesh& mesh) {
    return CornersCube(
        mesh, [&matrix](const WorldPt3& point) { return Apply(matrix, point); }, Determinant(matrix) < 0);
}

double VolumeOf(const TriangleMesh& mesh) {
    if (mesh.triangles.empty())
        return 0;
    // The tetrahedra are spanned with a corner of the mesh rather than the origin: far from the origin
    // (a drawing at national-grid coordinates) their volumes would be vast and their sum lost in rounding.
    const WorldPt3 apex = mesh.points[mesh.triangles.front()[0]];
    const auto fromApex = [&apex](const WorldPt3& point) {
        return WorldPt3{point.x - apex.x, point.y - apex.y, point.z - apex.z};
    };
    double sixfold = 0;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles) {
        const WorldPt3 a = fromApex(mesh.points[triangle[0]]);
        const WorldPt3 b = fromApex(mesh.points[triangle[1]]);
        const WorldPt3 c = fromApex(mesh.points[triangle[2]]);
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

namespace {

// The piece a corner belongs to, as the corners of triangles are joined: each corner names a corner of its
// piece, the piece's own naming itself.
uint32_t PieceOf(std::vector<uint32_t>& joined, uint32_t corner) {
    while (joined[corner] != corner) {
        joined[corner] = joined[joined[corner]];
        corner = joined[corner];
    }
    return corner;
}

} // namespace

std::vector<TriangleMesh> Separated(const TriangleMesh& mesh) {
    std::vector<uint32_t> joined(mesh.points.size());
    for (uint32_t corner = 0; corner < joined.size(); ++corner)
        joined[corner] = corner;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (const uint32_t corner : {triangle[1], triangle[2]})
            joined[PieceOf(joined, corner)] = PieceOf(joined, triangle[0]);
    constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> pieceOf(mesh.points.size(), kNone); // of a piece's own corner, its index
    std::vector<uint32_t> indexIn(mesh.points.size(), kNone); // of a corner, its index in its piece
    std::vector<TriangleMesh> pieces;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles) {
        uint32_t& piece = pieceOf[PieceOf(joined, triangle[0])];
        if (piece == kNone) {
            piece = uint32_t(pieces.size());
            pieces.emplace_back();
        }
        TriangleMesh& made = pieces[piece];
        std::array<uint32_t, 3> corners{};
        for (size_t k = 0; k < 3; ++k) {
            if (indexIn[triangle[k]] == kNone) {
                indexIn[triangle[k]] = uint32_t(made.points.size());
                made.points.push_back(mesh.points[triangle[k]]);
            }
            corners[k] = indexIn[triangle[k]];
        }
        made.triangles.push_back(corners);
    }
    if (pieces.size() == 1)
        pieces.front() = mesh;
    return pieces;
}

bool CubesMeet(const TriangleMesh& first, const TriangleMesh& second) {
    const WorldCube a = CubeOf(first);
    const WorldCube b = CubeOf(second);
    return !a.IsEmpty() && !b.IsEmpty() && a.lower.x <= b.upper.x && b.lower.x <= a.upper.x &&
           a.lower.y <= b.upper.y && b.lower.y <= a.upper.y && a.lower.z <= b.upper.z &&
           b.lower.z <= a.upper.z;
}

bool IndexesFit(const TriangleMesh& mesh) {
    // The largest index, read as one run of indexes (the triangles lie one after the other without a gap), so
    // that the compiler compares several at once.
    static_assert(sizeof(std::array<uint32_t, 3>) == 3 * sizeof(uint32_t));
    const std::span<const std::byte> bytes = std::as_bytes(std::span(mesh.triangles));
    uint32_t largest = 0;
    for (size_t at = 0; at < bytes.size(); at += sizeof(uint32_t)) {
        uint32_t index;
        std::memcpy(&index, bytes.data() + at, sizeof index);
        largest = std::max(largest, index);
    }
    return bytes.empty() || largest < mesh.points.size();
}

} // namespace Standin
