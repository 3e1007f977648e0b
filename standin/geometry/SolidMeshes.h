#pragma once
// Bodies made of faces, and the booleans between bodies, worked out exactly: corefinement of triangle
// meshes with exact constructions. This is the one place of the stand-in that compiles the geometry
// library behind it; the rest of the host hands over plain faces and meshes (TriangleMesh.h).
//
// Each answer is a closed mesh oriented outwards, its corners rounded to the nearest coordinates and rid of
// the triangles that rounding flattened; an empty mesh stands for no volume. Nothing (nullopt) is answered
// where no closed body comes out: faces that leave an edge open or meet more than two at an edge, meshes
// that are not closed, that pass through themselves or that rounding leaves open. An operand is checked
// before a boolean: closed, each edge between two triangles, its triangles without area removed, and not
// passing through itself; any two such bodies are intersected whatever their angle, their faces lying in
// one plane or touching.

#include "host/HostTypes.h"
#include "standin/geometry/TriangleMesh.h"

#include <optional>
#include <vector>

namespace Standin::SolidMeshes {

// One flat face of a body: its corners in order round it (either way round), at least three, none
// repeated. Faces meet edge to edge at corners of exactly equal coordinates.
using Face = std::vector<WorldPt3>;

// The body the faces enclose, triangulated and oriented outwards; empty for faces that enclose no volume.
std::optional<TriangleMesh> FromFaces(const std::vector<Face>& faces);
// The volume the two bodies share, the volume of both, and that of the first less the second. Bodies that
// only touch share no volume (an empty mesh).
std::optional<TriangleMesh> Intersection(const TriangleMesh& first, const TriangleMesh& second);
std::optional<TriangleMesh> Union(const TriangleMesh& first, const TriangleMesh& second);
std::optional<TriangleMesh> Difference(const TriangleMesh& first, const TriangleMesh& second);

} // namespace Standin::SolidMeshes
