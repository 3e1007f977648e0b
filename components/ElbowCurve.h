#pragma once
// The curve along which an elbow is drawn and the sections set square to it. The curve runs from the
// elbow's start over its corner to its outgoing end: a conic arc of degree 2 that touches both legs at
// their ends, or the sharp corner itself (degree 1). A segmented body is a loft through outlines placed
// at points along that curve.

#include "host/SDKGeometry.h"
#include "host/SDKLayersClasses.h"
#include "host/VWPoint3D.h"

#include <functional>
#include <vector>

namespace VWFC::VWObjects::ElbowCurve {

// The middle weight of the curved piece, as the host keeps it in single precision (the square root of one
// half).
inline constexpr double kMiddleWeight = 0.7071067690849304;

// The one piece of the curve through start, corner and end: degree 2 with the weights 1, kMiddleWeight,
// 1 and the knots 0, 0, 0, 1, 1, 1 when `curved`; otherwise degree 1 with weights 1 through the corner.
NurbsPiece Piece(const VWFC::Math::VWPoint3D& start, const VWFC::Math::VWPoint3D& corner,
                 const VWFC::Math::VWPoint3D& end, bool curved);

// The points of the curve at the fractions of its length, in order; a point the host cannot give is left
// out.
std::vector<VWFC::Math::VWPoint3D> PointsAt(MCObjectHandle curve, const std::vector<double>& fractions);

// A loft, in the class, through one outline at each point. `makeOutline` makes a new plan outline around
// the origin (null when it cannot); each is set upright at its point, square to the direction of the curve
// there: the first leg's direction (start to corner) at the first point, the second leg's at the last,
// and between them the direction from the point before to the point after. A vertical direction turns the
// outline about the vertical as the level leg runs (the first leg when it is level, else the second).
// Null when fewer than two outlines were made.
MCObjectHandle LoftThroughOutlines(const std::vector<VWFC::Math::VWPoint3D>& points,
                                   const VWFC::Math::VWPoint3D& start, const VWFC::Math::VWPoint3D& corner,
                                   const VWFC::Math::VWPoint3D& end,
                                   const std::function<MCObjectHandle()>& makeOutline,
                                   InternalIndex classIndex);

} // namespace VWFC::VWObjects::ElbowCurve
