#pragma once
// Direction tests and the offset centre line of runs, beside the framework's geometry values. Angles
// are radians unless a name or comment says degrees; an angle with a zero vector is 0.

#include "host/VWLine3D.h"
#include "host/VWPolygon3D.h"
#include "host/WorldCube.h"

namespace VWFC::Math::MathUtilsExt {

enum eAxis { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

// Horizontal alignment of a run to the clicked line, named after the side of the run on which the
// clicked line lies: left puts the run to the right of the clicked line (seen along the direction of
// clicking), right puts it to the left, centre leaves it on the line.
enum eHAlign { kHAlignLeft = 0, kHAlignCenter = 1, kHAlignRight = 2 };

// Vertical alignment of a run to the clicked line: top and invert raise the run by the vertical
// distance, bottom lowers it, centre leaves the height.
enum eVAlign { kVAlignTop = 0, kVAlignCenter = 1, kVAlignInvert = 2, kVAlignBottom = 3 };

double CalcAngleBetweenVectors(const VWPoint3D& a, const VWPoint3D& b);
// 0 to pi.
double CalcAngleBetweenVectors(const VWPoint2D& a, const VWPoint2D& b);
double CalcAngleBetweenAxis(const VWPoint3D& vector, eAxis axis);

// b turns clockwise from a.
bool VectorIsRightFrom(const VWPoint2D& a, const VWPoint2D& b);

// True unless the direction is horizontal within the tolerance in degrees. Sets `outUp` when it points
// straight up within the tolerance and `outDown` when straight down; never clears either.
bool DirectionIsVertical(const VWPoint3D& direction, bool& outUp, bool& outDown, double toleranceDegrees);
// The directions are equal or opposite within 1e-4 in every coordinate. They are not normalised: pass
// unit vectors.
bool DirectionIsParrallel(const WorldPt3& a, const WorldPt3& b);

// The midpoint of a and c lies higher than b.
bool IsInnerElbow(const VWPoint3D& a, const VWPoint3D& b, const VWPoint3D& c);
// |dx| + |dy| + |dz|.
double GetRectDistance(const VWPoint3D& a, const VWPoint3D& b);
// The product of the box's extents; 0 for an inverted box.
double GetVolume(const WorldCube& cube);

// Sets `outFoot` to the foot of the perpendicular from the point onto the line through the segment and
// answers whether it lies on the segment within 0.1. The number is not consulted.
bool GetPerpPointOnLineToPoint(const VWLine3D& line, const VWPoint3D& pt, VWPoint3D& outFoot, double);

// The centre line of a run drawn along the clicked polyline: each vertex moved sideways by the
// horizontal alignment and distance (mitred at bends in plan), up or down by the vertical alignment and
// distance, and level segments falling by the slope in percent, the drop adding up from segment to
// segment and starting again after a rise or fall. One vertex per input vertex, closed like the input;
// empty for fewer than two vertices.
VWPolygon3D GenerateOffsetPolygon(const VWPolygon3D& polygon, eHAlign hAlign, double hDistance,
                                  eVAlign vAlign, double vDistance, double slope);

} // namespace VWFC::Math::MathUtilsExt
