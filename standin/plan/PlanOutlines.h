#pragma once
// The lines that show an object of a simple kind in the plan view, in the object's own coordinates (its
// matrix not yet applied). Curves come as polylines: arcs, ovals and rounded corners in steps of at most
// kPlanArcStepDegrees, NURBS curves in kPlanSamplesPerSpan steps per knot span of a curved piece.

#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

inline constexpr double kPlanArcStepDegrees = 5;
inline constexpr int kPlanSamplesPerSpan = 16;

struct PlanOutline {
    std::vector<WorldPt3> points;
    bool closed = false;
};

// Lines and polylines give one open outline, rectangles, rounded rectangles, ovals and polygons one closed
// outline, a polyline with holes its outline and then one per hole, a 3D polygon its vertices (the plan
// projection drops z later), an arc the part of its oval it draws, a NURBS curve its valid pieces in one
// line, a loft surface one line per section, a wall the closed outline of its thickness about its centre
// line, a roof one closed outline per face, a solid or generic solid the outlines of its mesh seen from above
// (its outer outlines and holes). Empty for every other kind and for objects without enough points.
std::vector<PlanOutline> PlanOutlines(const HostObject& object);
// The outlines of a shape placed by its matrix in its container's coordinates, its outline first and its
// holes after it, each without repeated points; those of fewer than two points are left out.
std::vector<PlanOutline> PlacedOutlines(const HostObject& shape);

} // namespace Standin
