#pragma once
// A closed mesh told again as its flat faces: the triangles that meet edge to edge in one plane make one
// face, a corner that lies straight on the border of every face it belongs to goes, and each face is
// triangulated anew from the corners left. What a solid boolean leaves of a body cut along the triangles of
// another (the cap of a pipe through a slab with an opening, cut up along the slab's long triangles) so
// comes back as the faces a solid modeller answers: one polygon a flat face, without the points where the
// other body's triangles crossed it.

#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/EdgeMap.h"
#include "standin/geometry/HolePolygons.h"
#include "standin/geometry/TriangleMesh.h"

#include <optional>
#include <vector>

namespace Standin::FlatFaces {

// One flat face: its plane (that of the first of its triangles met) and the loops of its border, each
// corner followed by the next, outlines counter-clockwise about the plane's normal and holes clockwise.
struct Face {
    ConvexMeshes::Plane plane;
    std::vector<HolePolygons::Loop> loops;
};

// The faces of the closed mesh whose edges are given (ClosedEdges): the triangles that meet edge to edge in
// the plane of the first of them, in the order of the triangles. None where a triangle's corners lie on a
// line within the tolerance, or where a face's border passes a corner twice.
std::optional<std::vector<Face>> FacesOf(const TriangleMesh& mesh, const EdgeMap& edges, double tolerance);

// Points closer than the tolerance to a plane or a line count as on it. The mesh as it is where it is not
// closed, a triangle has no plane, a face's border touches itself or a face cannot be triangulated anew.
TriangleMesh Merged(const TriangleMesh& mesh, double tolerance);

} // namespace Standin::FlatFaces
