#pragma once
// The volume two convex bodies share, worked out in doubles by cutting the first with the plane of each face
// of the second: what a box (a wall, a slab, a straight duct or pipe) shares with another box or a prism of
// many sides, without the exact corefinement of SolidMeshes.h. Where the flat faces of the bodies meet,
// points closer than a hundred-billionth of the largest extent of the two, and what rounding leaves in a
// coordinate, count as on the plane: the bodies are told apart alike wherever the drawing stands.
//
// The answer is a closed mesh oriented outwards, each flat face of the shared body one polygon of the
// meshes' corners and the points where their edges cross a plane; an empty mesh when the bodies only touch
// or lie apart. Nothing (nullopt) where either mesh is not one closed convex body of flat faces (its
// triangles facing outwards, each edge between two of them, none without area) or a cut does not close:
// the caller then turns to the exact boolean.

#include "standin/geometry/TriangleMesh.h"

#include <optional>

namespace Standin::ConvexMeshes {

// A plane; points behind it (Distance below 0) are on the side of the body whose face lies in it.
struct Plane {
    WorldPt3 normal; // of unit length, outwards
    double offset = 0;

    double Distance(const WorldPt3& point) const {
        return normal.x * point.x + normal.y * point.y + normal.z * point.z - offset;
    }
};

// The plane of the triangle, its normal turning counter-clockwise about its corners; none for one whose
// corners lie within the tolerance of a line.
std::optional<Plane> PlaneOf(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c, double tolerance);
// How far a point may lie off a plane and still count as on it, where the two meshes meet: by their size,
// and by their distance from the origin only as far as rounding goes.
double Tolerance(const TriangleMesh& first, const TriangleMesh& second);
// The planes of the flat faces of one closed convex body, as Intersection takes it; none for another mesh.
std::optional<std::vector<Plane>> FacePlanes(const TriangleMesh& mesh, double tolerance);

std::optional<TriangleMesh> Intersection(const TriangleMesh& first, const TriangleMesh& second);

// The triangles Prism lays out for two rings of `count` corners each, the bottom ring's first: each cap
// fanned out from its first corner, then each side two triangles, facing outwards where the top ring lies
// ahead of the bottom about the normal the bottom turns counter-clockwise about. A mesh laid out so, or
// with every triangle turned round, that is such a prism is cut without its faces being looked for. None
// for rings of fewer than three corners.
std::vector<std::array<uint32_t, 3>> PrismTriangles(uint32_t count);

// The body between two rings of one flat, strictly convex outline, the second the first moved off its
// plane (the caps fanned out from their first corner, each side two triangles), oriented outwards; nothing
// for other rings, which the faces of SolidMeshes::FromFaces then make.
std::optional<TriangleMesh> Prism(const std::vector<WorldPt3>& bottom, const std::vector<WorldPt3>& top);

} // namespace Standin::ConvexMeshes
