#pragma once
// The outline of a rectangle, rounded rectangle or oval as the host converts it: straight segments in the
// shape's own coordinates, counter-clockwise, corners and ovals as quarters of an ellipse.

#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

// The box spanned by the two corner points of a rectangle, rounded rectangle, oval or arc.
struct ShapeBox {
    double left, bottom, right, top;
};
// The shape must have its two corner points.
ShapeBox ShapeBoxOf(const HostObject* shape);

// False, with the outline untouched, for other objects and for a shape without its two corner points.
bool ShapeOutline(const HostObject* shape, std::vector<WorldPt3>& outline);

} // namespace Standin
