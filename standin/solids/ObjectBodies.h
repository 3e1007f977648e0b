#pragma once
// The bodies of the document's objects: closed triangle meshes in the coordinates of the object's container,
// as host/SDKSolids.h promises them.
// - A plain extrusion (kind 24, also one placed between two points by its matrix): each closed outline of
//   its members between its two heights, less the outline's holes.
// - An extrusion along a path (kind 89): its closed profile carried along the path, the path's curves taken
//   in kModelSamplesPerSpan steps per knot span, mitred where two straight pieces meet (SweepRings.h), less
//   the profile's holes.
// - A solid loft surface of closed sections: the sections, spaced alike, joined in order and closed at both
//   ends.
// - A wall: the box of its outline up to its height, less the wall-hole geometry of the plug-in objects it
//   holds.
// - A solid or a generic solid: its mesh.
// - A group, a symbol or a plug-in object: the union of the bodies of its members (the special members of a
//   plug-in object, its path, profile, selection group and wall-hole geometry, not among them).
// Every other object, and one whose parts have no closed body, has none.

#include "standin/document/HostObject.h"
#include "standin/geometry/TriangleMesh.h"

#include <optional>

namespace Standin::ObjectBodies {

// Whether the holes of the outlines of extrusions are cut out of their bodies, or filled: an extrusion
// (plain or along a path) of an outline with holes is then the extrusion of the outline alone.
enum class Holes { Kept, Filled };

std::optional<TriangleMesh> Body(const HostObject& object, Holes holes = Holes::Kept);

// The box of the body of an extrusion along a path, a solid loft, a solid or a generic solid, worked out
// without the body's booleans (the holes of a profile lie within its outline); none for other objects and
// those without a body. The box of other objects with a body follows from their shape (Document::Cube).
std::optional<WorldCube> BodyCube(const HostObject& object);

} // namespace Standin::ObjectBodies
