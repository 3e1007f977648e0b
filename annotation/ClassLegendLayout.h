#pragma once
// Where a class legend's two control points may stand, and the sizes they make. Control point 1 marks the
// right end of the bars and the height of the first row, control point 2 the left end of the bars at the
// same height; both lie left of and below the legend's origin. The margin is -x of point 1, the row height
// -y of point 1 and the bar length the distance between the two points along x.

#include "host/HostTypes.h"

namespace VWFC::VWObjects {

struct ClassLegendPoints {
    WorldPt first;
    WorldPt second;
    friend bool operator==(const ClassLegendPoints&, const ClassLegendPoints&) = default;
};

struct ClassLegendSizes {
    double margin = 0;
    double rowHeight = 0;
    double barLength = 0;
    friend bool operator==(const ClassLegendSizes&, const ClassLegendSizes&) = default;
};

// The points corrected, in this order: point 1 on or above the origin line goes down to -150; point 2 more
// than 0.1 above or below point 1 goes to its height; point 1 right of the origin goes onto the y axis;
// point 2 at or right of point 1 puts point 1 250 mm right of point 2. Should that leave point 1 right of
// the origin, both points move left by as much, so that the bars keep their length and still end at the
// origin (margin 0) rather than running over the texts. Points in place are answered unchanged.
ClassLegendPoints NormalisedLegendPoints(ClassLegendPoints points);

ClassLegendSizes LegendSizesOf(const ClassLegendPoints& points);

} // namespace VWFC::VWObjects
