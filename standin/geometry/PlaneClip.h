#pragma once
// The volume a closed convex body (a wall, a slab, a box) shares with any closed mesh (a hollow pipe or
// duct), worked out in doubles by cutting the mesh with the plane of each face of the convex body: what is
// in front of the plane is dropped, and the cut is closed by the region of the plane inside the mesh, read
// off the loops the cut leaves open (a loop inside another is a hole: the cut across a hollow pipe is a
// ring). Points closer to a plane than a hundred-billionth of the largest coordinate count as on it, as in
// ConvexMeshes.h.
//
// The answer is a closed mesh oriented outwards, an empty one where the bodies only touch or lie apart.
// Nothing (nullopt) where neither mesh is one closed convex body, the other is not closed (each edge
// between two triangles, once each way), or a cut is one this way cannot close: a triangle lying in a
// cutting plane, loops that touch or cross, a region the loops do not bound. The caller then turns to the
// exact boolean.

#include "standin/geometry/TriangleMesh.h"

#include <optional>

namespace Standin::PlaneClip {

std::optional<TriangleMesh> Intersection(const TriangleMesh& first, const TriangleMesh& second);

} // namespace Standin::PlaneClip
