#pragma once
// The legs of a route as the routing tools make them into placeholders: crossings become vertices of the
// route, and a leg leaves out what placeholders already cover, so that no placeholder is made without
// length or on top of another. Points and lines are in the same coordinates as the route's clicked points.

#include "host/VWLine3D.h"
#include "host/VWPoint3D.h"

#include <vector>

namespace VWFC::PluginSupport::RouteLegs {

// Points of placeholders and routes coincide within this distance (mm).
inline constexpr double kTolerance = 0.1;

// Whether the two points are one point of a route: within the tolerance of each other, wherever the drawing
// stands (the host's equality of world coordinates grows with their size: 5,800 mm at 5.8e9 mm).
bool Coincide(const VWFC::Math::VWPoint3D& a, const VWFC::Math::VWPoint3D& b);

// Inserts the crossing point as a vertex into the first leg of the route that holds it (ends included).
// A point that coincides with an end of that leg, a clicked point or a crossing inserted before, merges
// into it; a point on no leg is left out.
void InsertCrossing(std::vector<VWFC::Math::VWPoint3D>& route, const VWFC::Math::VWPoint3D& point);

// The parts of the leg that none of the lines overlaps collinearly (lying on the leg's carrier, within the
// tolerance), in the leg's direction, each longer than the tolerance: none for a leg without length or one
// covered whole, the leg itself when nothing covers it.
std::vector<VWFC::Math::VWLine3D> UncoveredParts(const VWFC::Math::VWLine3D& leg,
                                                 const std::vector<VWFC::Math::VWLine3D>& lines);

} // namespace VWFC::PluginSupport::RouteLegs
