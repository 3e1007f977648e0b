#pragma once
// Paths and extrusions inside generated objects, and NURBS circles and rectangles.

#include "host/HostTypes.h"
#include "host/VWPolygon3D.h"

namespace Utility {

// Extrudes the profile along the path (a NURBS curve, or any object the host converts into one, which is
// left as it is) and answers a new group, in the container, holding what the host made, the group and its
// bodies in the profile's class; null without path or profile or when the path cannot be converted.
MCObjectHandle ExtrudeAlongPath(MCObjectHandle container, MCObjectHandle path, MCObjectHandle profile);
// Reverses the direction of a plug-in object's path and resets the object. A NURBS path becomes a curve of
// degree 1 through its points.
void ReversePath(MCObjectHandle object);
// A new NURBS curve of degree 1 through the vertices, as the host converts a 3D polygon into one; null when
// the host cannot convert them (fewer than two vertices). Nothing else is left in the drawing, nor after
// the event it is made in is undone.
MCObjectHandle CreateNurbsThrough(const VWFC::Math::VWPolygon3D& vertices);
// A new NURBS circle of the diameter around the origin in the XY plane, starting and ending at (d/2, 0);
// null for a diameter not above 0.
MCObjectHandle CreateCircularNurbs(double diameter);
// A new NURBS rectangle of degree 1 around the origin, counter-clockwise from the middle of its right side
// back to it; null unless both sides are above 0.
MCObjectHandle CreateRectangularNurbs(double width, double height);

} // namespace Utility
