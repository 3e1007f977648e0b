#pragma once
// Boolean operations of plan polygons. Each input polygon counts as the area inside its outline,
// whatever its vertex order; a polygon with fewer than three vertices, or with a coordinate beyond
// 1e12 document units, takes no part. A result is a list of closed polygons: outer outlines run
// counter-clockwise, the outlines of holes clockwise. Results are exact to 1e-4 document units.

#include "host/VWPolygon2D.h"

namespace VWFC::Math::VWPolygonOperation {

// The union of the two areas.
std::vector<VWPolygon2D> CombinePolygons(const VWPolygon2D& a, const VWPolygon2D& b);
// The union of all the areas.
std::vector<VWPolygon2D> CombinePolygons(const std::vector<VWPolygon2D>& polygons);
// The area common to both.
std::vector<VWPolygon2D> IntersectPolygons(const VWPolygon2D& a, const VWPolygon2D& b);
// The area of `from` outside `cut`.
std::vector<VWPolygon2D> SubtractPolygon(const VWPolygon2D& from, const VWPolygon2D& cut);
// The parts of the subject inside the clip area. An open subject is a polyline: the result is the
// pieces of it that lie inside, as open polygons (a subject of two vertices is clipped too). A closed
// subject gives the area common to both.
std::vector<VWPolygon2D> ClipPolygon(const VWPolygon2D& subject, const VWPolygon2D& clip);

} // namespace VWFC::Math::VWPolygonOperation
