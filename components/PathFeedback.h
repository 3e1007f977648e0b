#pragma once
// Paths shown as the host's feedback lines while a tool or a drag runs: a polygon moved by an offset or
// raised to its object's layer, drawn edge by edge.

#include "host/VWPoint3D.h"
#include "host/VWPolygon3D.h"

namespace Zeruzid::PathFeedback {

// The polygon with every vertex moved by the offset.
VWFC::Math::VWPolygon3D Shifted(VWFC::Math::VWPolygon3D polygon, const VWFC::Math::VWPoint3D& offset);
// The polygon raised by the elevation of the object's layer.
VWFC::Math::VWPolygon3D RaisedToLayer(VWFC::Math::VWPolygon3D polygon, MCObjectHandle object);
// The polygon, edge by edge from its first vertex, as feedback lines.
void DrawLines(const VWFC::Math::VWPolygon3D& polygon);

} // namespace Zeruzid::PathFeedback
