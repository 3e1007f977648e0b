#pragma once
// The flat faces that show a 3D object in the model view, in the coordinates that `placement` gives (the
// object's own matrix applied too):
// - an extrusion (kind 24): for each outline of its members, a side for each edge between its two heights,
//   and, when the outline is closed, a bottom and a top face (holding its holes);
// - an extrusion along a path (kind 89): for each straight piece of its path (curves taken in
//   kModelSamplesPerSpan steps per knot span) and each edge of its profile, a side between the profile's
//   places at the piece's two ends, where its body places them (SweepRings.h: square to the path at its ends,
//   mitred where two pieces meet); a closed profile adds a face at each end of the path;
// - a loft surface: its sections taken in kModelSamplesPerSpan steps per knot span, and between each two
//   neighbouring sections a band of one face for each step along them (straight across, ruled or not); a
//   capped loft of closed sections adds its first and last section as faces;
// - a 3D polygon: a closed one (of at least three vertices) one face with its holes, an open one its line;
// - a solid or a generic solid: a face for each triangle of its mesh;
// - a roof: each of its faces.
// Empty for every other kind and for objects without enough points to show.
//
// The faces of a closed body (an extrusion or an extrusion along a path of closed outlines that cross
// themselves nowhere, a capped loft of such sections wound alike, a closed mesh) say which way they face out
// of it, as the placement leaves them (FacingOut.h): a placement that mirrors turns them round with their
// outlines. Those of open surfaces (an open outline or loft, a 3D polygon, a roof, a mesh with a gap) are
// seen from both sides.

#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

inline constexpr int kModelSamplesPerSpan = 6;

struct ModelFace {
    std::vector<std::vector<WorldPt3>> rings; // the outline, then the holes
    bool closed = true;                       // false: a line, drawn without fill
    // +1: the outline winds counterclockwise seen from outside the closed body the face bounds (its normal by
    // the right-hand rule points out of the body), -1: clockwise, 0: a face of an open surface.
    int outward = 0;
    // Whether the closed body is of one piece, its faces meeting only along their edges, none passing through
    // another: an extrusion, an extrusion along a straight path, a closed mesh.
    bool ofSolid = false;
};

// Whether objects of the kind show faces (those listed above).
bool HasModelFaces(ObjectKind kind);
// `detail` is the finest detail the picture shows, in the object's units: the outlines an extrusion or an
// extrusion along a path stands on leave out the corners nearer than that to their edges (CoarseOutlines.h).
// 0 keeps every corner.
std::vector<ModelFace> ModelFaces(const HostObject& object, const TransformMatrix& placement,
                                  double detail = 0);

} // namespace Standin
