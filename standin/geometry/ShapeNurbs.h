#pragma once
// The exact curve of an oval, an arc or a rounded rectangle as the host converts it into a NURBS curve: one
// rational piece of degree 2 whose spans are straight sides and arcs of the shape's ellipse of at most a
// quarter turn each, in the shape's own coordinates. Ovals and rounded rectangles run counter-clockwise
// from angle 0 of the ellipse (of the top-right corner) back to their start; arcs from their start angle
// over their sweep.

#include "standin/document/HostObject.h"

namespace Standin {

// False, with the piece untouched, for other objects, a shape without its two corner points, an empty box
// and an arc without sweep.
bool ShapeNurbs(const HostObject* shape, NurbsPiece& piece);

} // namespace Standin
