#pragma once
// The body of a straight extrusion or sweep of an outline with holes (a pipe's wall, a duct of sheet),
// built directly as a closed mesh in doubles instead of as the outline's body less those of its holes: the
// outline's tube, each hole's tube facing into the hole, and at each end the outline less the holes,
// triangulated from the rings' own corners.

#include "standin/geometry/TriangleMesh.h"

#include <optional>
#include <vector>

namespace Standin::HollowTubes {

using Ring = std::vector<WorldPt3>;

// The body that runs through the outline's rings in order less the bodies that run through each hole's
// rings, oriented outwards: every tube of one count of rings, the rings of a tube of one count of corners
// that correspond, two rings apart joined by two triangles an edge, the rings of each end in one plane.
// None where the first end's outline and holes do not bound one region (a hole outside the outline, in
// another hole, or meeting the outline or another hole, as HolePolygons.h refuses), an end is not flat,
// or the last end is not that region turned and moved; the caller then turns to the exact boolean.
std::optional<TriangleMesh> Tube(const std::vector<Ring>& outline,
                                 const std::vector<std::vector<Ring>>& holes);

} // namespace Standin::HollowTubes
