#pragma once
// A body as the stand-in host keeps it: a closed triangle mesh, its corners and its triangles, each
// triangle three indexes into the corners, counter-clockwise seen from outside. A mesh without triangles
// is no volume. SolidMeshes.h makes meshes and works out their booleans; this header only places and
// measures them, and is cheap to include.

#include "host/HostTypes.h"
#include "host/WorldCube.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Standin {

struct TriangleMesh {
    std::vector<WorldPt3> points;
    std::vector<std::array<uint32_t, 3>> triangles;

    bool IsEmpty() const { return triangles.empty(); }
    friend bool operator==(const TriangleMesh&, const TriangleMesh&) = default;
};

// The mesh placed by the matrix; a matrix that mirrors turns each triangle round, so that it still faces
// outwards. A mesh handed over (moved) is placed where it lies, without a copy.
TriangleMesh Placed(const TransformMatrix& matrix, TriangleMesh mesh);
// The box grown to hold the point; an empty box becomes the point.
void Grow(WorldCube& cube, const WorldPt3& point);
// The box around the corners that triangles use; empty for a mesh without triangles.
WorldCube CubeOf(const TriangleMesh& mesh);
// CubeOf(Placed(matrix, mesh)) to the bit, without a copy of the triangles.
WorldCube PlacedCubeOf(const TransformMatrix& matrix, const TriangleMesh& mesh);
// The volume the mesh encloses: the sum over its triangles of the signed volumes of the tetrahedra they
// span with one of its corners, positive for a closed mesh oriented outwards; 0 without triangles. The mesh
// must fit its corners (IndexesFit).
double VolumeOf(const TriangleMesh& mesh);
// Both meshes as one: for bodies whose boxes do not meet, this is their union.
TriangleMesh Joined(TriangleMesh first, const TriangleMesh& second);
// The separate pieces of the mesh: its triangles joined through the corners they share, each piece with
// only the corners it uses, in the order of their first triangles; the mesh itself (one piece) when they
// are all joined, none without triangles. The mesh must fit its corners.
std::vector<TriangleMesh> Separated(const TriangleMesh& mesh);
// Whether the boxes of the two meshes share a point, edges included.
bool CubesMeet(const TriangleMesh& first, const TriangleMesh& second);
// Whether every index names a corner of the mesh.
bool IndexesFit(const TriangleMesh& mesh);

} // namespace Standin
