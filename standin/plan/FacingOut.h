#pragma once
// Which way the faces of a closed body face out of it, so that the model picture can leave out the faces
// turned away from its viewer. A face's outline winds counterclockwise seen from the side its normal points
// to (the right-hand rule). The faces of a body are made with their outlines wound alike along it, and which
// way is out is read from the placed points: a placement that mirrors (its determinant below 0) turns every
// winding round, and the points it placed show that.

#include "host/HostTypes.h"
#include "standin/geometry/TriangleMesh.h"

#include <vector>

namespace Standin {

// A ring that is not convex and has more corners than this is not checked for crossing itself, and counts as
// crossing (its body as open).
inline constexpr size_t kMostCheckedCorners = 256;

// The unit normal of a ring by Newell's method (counterclockwise seen from where it points), taken from its
// first point in units of its extent, so that neither a large drawing's offsets nor a small body's tiny
// numbers in the frame of a vast one lose it; zero for a ring without area.
WorldPt3 UnitNormal(const std::vector<WorldPt3>& ring);
// +1 when the ring winds counterclockwise seen from where `run` points, -1 when clockwise, 0 when it has no
// area or lies along `run`.
int TurnAbout(const std::vector<WorldPt3>& ring, const WorldPt3& run);
// Whether the ring (of a plane) bounds an area without crossing or touching itself; a last point repeating
// the first is no crossing.
bool IsSimpleRing(const std::vector<WorldPt3>& ring);
// +1 when the mesh is closed (each edge runs once each way) and its triangles wind counterclockwise seen from
// outside (the volume it encloses positive), -1 when the other way round, 0 for a mesh that is not closed.
int MeshOutward(const TriangleMesh& mesh);

} // namespace Standin
