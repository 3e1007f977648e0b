#pragma once
// Text labels of path objects: at a control point, at a point, and in the middle of the segment that
// holds the half-way point of a plan path. Each text goes into the named class when that exists and takes
// its alignment from two parameters of the object.

#include "host/VWParametricObj.h"
#include "host/VWPolygon2D.h"

namespace PathLabels {

MCObjectHandle AddLabel(MCObjectHandle object, const TXString& text, const VWFC::Math::VWPoint2D& at,
                        const TXString& className, const TXString& horizontalName,
                        const TXString& verticalName);
// At the point held in the parameters of the control point; null when the object lacks its X parameter.
MCObjectHandle AddLabelOnCP(const VWFC::VWObjects::VWParametricObj& object, int controlPoint,
                            const TXString& text, const TXString& className, const TXString& horizontalName,
                            const TXString& verticalName);
// In the middle of the segment that holds the half-way point of the plan; at the origin, not turned, when
// half the plan length is within 0.1 of 0. With `along` the text turns along that segment, by an angle
// above -90 and at most 90 degrees, so that it reads from the left.
MCObjectHandle AddLabelOnPolyMid(MCObjectHandle object, const VWFC::Math::VWPolygon2D& plan,
                                 const TXString& text, const TXString& className,
                                 const TXString& horizontalName, const TXString& verticalName, bool along);

} // namespace PathLabels
