#pragma once
// The outline of a rectangle, rounded rectangle or oval as the host converts it: straight segments in the
// shape's own coordinates, counter-clockwise, corners and ovals as quarters of an ellipse.

#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

// False, with the outline untouched, for other objects and for a shape without its two corner points.
bool ShapeOutline(const HostObject* shape, std::vector<WorldPt3>& outline);

} // namespace Standin
