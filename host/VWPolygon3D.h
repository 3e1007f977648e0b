#pragma once
// A polygon or polyline in space.

#include "host/VWPoint3D.h"
#include "host/VWPolygon.h"

namespace VWFC::Math {

class VWPolygon2D;

class VWPolygon3D : public VWPolygon<VWPoint3D> {
public:
    using VWPolygon::VWPolygon;

    // The smallest box holding every vertex, as its lowest and highest corner; false without vertices.
    bool GetBounds(VWPoint3D& outMin, VWPoint3D& outMax) const;
    // The centre of the bounds; the origin without vertices. A straight two-vertex path gives its midpoint.
    VWPoint3D GetCenter() const;
    // The area enclosed by the vertices taken as a closed outline, measured in the plane they span (for
    // vertices off one plane, that of the plane facing the way they turn most): never negative, 0 below
    // three vertices.
    double GetArea() const;
    // The plan projection: the same vertices without z, closed like this one.
    VWPolygon2D Get2DPolygon() const;
};

} // namespace VWFC::Math
