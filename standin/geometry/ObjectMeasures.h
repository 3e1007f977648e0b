#pragma once
// The perimeter and plan area of the shapes of the plan as the host measures them (host/SDKMeasures.h), in
// millimetres and square millimetres, in the shape's own coordinates: its matrix moves and turns it and
// changes none of its measures.

#include "standin/document/HostObject.h"

namespace Standin::ObjectMeasures {

// The length round a rectangle, polygon, oval, arc, rounded rectangle or polyline; 0 for every other object
// and for a shape without the points it needs.
double Perimeter(const HostObject& shape);
// The area inside the outline of those shapes, taken closed, less the holes of a polyline: negative for a
// polygon or polyline whose vertices run clockwise; the wedge of an arc; 0 for every other object.
double PlanArea(const HostObject& shape);

} // namespace Standin::ObjectMeasures
