#pragma once
// A body's faces with those that lie side by side in one plane merged into one face: the triangles of a mesh
// into the faces of the solid they bound, the bands of a loft along a flat side into that side, the sides of
// an extrusion along a straight path taken in several pieces into one side each. The picture then draws and
// orders one face where there were many, the same to the eye.
//
// Two faces merge where they share an edge, run along it in opposite directions (wound alike, as the faces of
// one surface are) and lie in one plane, facing the same way out of their body (ModelFace::outward); the
// merged face is the outline of them all, its holes where they surround an area none covers, without the
// corners that lie on a straight line between their neighbours. Faces with holes, lines and faces that meet
// others only at a corner, or whose merged outline would touch itself, stay as they are.

#include "standin/plan/ModelFaces.h"

#include <vector>

namespace Standin {

// The faces (of one body), merged where they can be, each merged face in the place of the first of its faces.
std::vector<ModelFace> MergedCoplanar(std::vector<ModelFace> faces);

} // namespace Standin
