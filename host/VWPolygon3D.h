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
    // The plan projection: the same vertices without z, closed like this one.
    VWPolygon2D Get2DPolygon() const;
};

} // namespace VWFC::Math
