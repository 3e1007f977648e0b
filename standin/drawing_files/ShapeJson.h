#pragma once
// The JSON form of the shape data that only some kinds of objects hold, as members of a saved node (see
// DocumentJson.cpp):
//   "arc"             kind 12: {"start", "sweep"}, the angles in degrees; always written for an arc
//   "cornerDiameters" kind 13: [x, y], the diameters of the rounded corners, each from 0
//   "holes"           kind 21: [[point ...] ...], the outline of each hole, of at least three points
//   "arcRadii"        kinds 5 and 21: [radius ...], the radius rounding each vertex (0 a corner), numbers
//                     from 0, at most one per vertex
//   "vertexTypes"     kinds 5 and 21: [type ...], the kind of each vertex (EVertexType, 0 to 4), at most one
//                     per vertex; the vertices beyond are corners
//   "nurbs"           kind 111: [piece ...], the curve's pieces (JsonValues.h)
//   "extrusion"       kind 24: [bottom, top], the heights between which it stands, top above bottom;
//                     always written for a plain extrusion, and needed to read one
//   "wall"            kind 68: [thickness, height], each from 0; always written for a wall, and needed to
//                     read one
//   "mesh"            kinds 84 and 95: {"points": [point ...], "triangles": [[a, b, c] ...]}, the corners
//                     and, by their indexes, the triangles of its body, or a copy of a mesh written before
//                     (MeshJson.h); always written for a solid or generic solid, and needed to read one
//   "faces"           kind 83: [[point ...] ...], the corners of each flat face of a roof, at least three
//                     each
//   "loft"            kind 113: {"sections": [[piece ...] ...], "ruled", "capped", "solid"}: at least two
//                     sections, each of at least one piece
// The others are written only when they hold more than their default. Each is refused on any other kind of
// object, with a message naming its place.

#include "standin/document/HostObject.h"
#include "standin/drawing_files/JsonPlace.h"
#include "standin/drawing_files/MeshJson.h"

namespace Standin {

void WriteShape(const HostObject& node, nlohmann::json& saved, MeshWriter& meshes);
void ReadShape(HostObject& node, const JsonPlace& place, MeshReader& meshes);

// The saved names of the special members of a plug-in object: "pathOwner", "profileGroup", "selectionGroup"
// and "wallHoleGeometry"; the role of a name, MemberRole::None for any other text.
const char* RoleName(MemberRole role);
MemberRole RoleOfName(const std::string& name);

} // namespace Standin
