#pragma once
// A polygon or polyline of the plan.

#include "host/VWPolygon.h"
#include "host/VWRectangle2D.h"

namespace VWFC::Math {

class VWPolygon2D : public VWPolygon<VWPoint2D> {
public:
    using VWPolygon::VWPolygon;

    // The area enclosed by the vertices taken as a closed outline: positive when they run counter-
    // clockwise, negative clockwise.
    double GetArea() const;
    // The smallest rectangle holding every vertex; empty without vertices.
    VWRectangle2D GetBounds() const;
    // The centre of the bounds; the origin without vertices.
    VWPoint2D GetCenter() const;
    // The point lies inside the outline (the vertices taken as closed, even-odd rule) or at most the
    // tolerance away from one of its segments.
    bool IsPtInside(const VWPoint2D& pt, double tolerance) const;
};

} // namespace VWFC::Math
