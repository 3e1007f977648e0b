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
// line. Empty for every other kind and for objects without enough
// points.
std::vector<PlanOutline> PlanOutlines(const HostObject& object);

} // namespace Standin
