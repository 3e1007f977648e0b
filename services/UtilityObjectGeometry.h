#pragma once
// Geometric questions about drawing objects: points in polygon objects, plug-in objects near a point and
// the positions of custom control points; and the offset outlines of polygon objects.

#include "host/VWPoint3D.h"

#include <vector>

namespace Utility {

// Whether the point (relative to the object) lies in the polygon object within the tolerance: the outline
// of a plug-in object's path, or the vertices of a polygon or polyline (kinds 5, 21); false for any other
// kind. The point is placed by the object's matrix offset and raised by its layer's elevation; a plug-in
// outline is placed by its object's matrix offset raised by its layer's elevation, a polygon's by its
// matrix offset. Sets `onLevel` when the point is inside and its height is that of the outline within
// 0.01; never clears it.
bool IsPtInPolyObject(MCObjectHandle object, const VWFC::Math::VWPoint3D& point, MCObjectHandle polyObject,
                      bool& onLevel, double tolerance);
// Whether the point (relative to the object) stands in the space or polygon: inside its outline (as
// IsPtInPolyObject, without tolerance) and either at its level, or above its floor up to the floor plus its
// "11_Net Height" (inclusive) when that is above 0. Floors and the point's height count from their layers'
// elevations.
bool IsPtInSpace(MCObjectHandle object, const VWFC::Math::VWPoint3D& point, MCObjectHandle space);
// The plug-in objects of the selection on the active layer whose insertion point lies at most the distance
// from the point in plan.
std::vector<MCObjectHandle> ParametricObjectsNearPt3(const VWFC::Math::VWPoint3D& point, double distance);
// The positions of the plug-in object's custom control points, in order; empty for other objects.
std::vector<VWFC::Math::VWPoint3D> GetCustomControlPoints(MCObjectHandle object);

// Replaces the polygon object (a polygon, closed polyline or rectangle), or a duplicate of it when asked,
// by its outline offset in plan by the distance (outwards when positive) and sets `outNew` to the new
// polygon; a duplicated object keeps its selection. False, with `outNew` null and nothing changed, when
// the host cannot offset it.
bool OffsetPoly(MCObjectHandle object, double distance, MCObjectHandle& outNew, bool duplicate);

} // namespace Utility
