#pragma once
// A polygon (kind 5) or polyline (kind 21) of the drawing, read and written as a whole plan polygon.

#include "host/VWObject.h"
#include "host/VWPolygon2D.h"

namespace VWFC::VWObjects {

class VWPolygon2DObj : public VWObject {
public:
    explicit VWPolygon2DObj(MCObjectHandle poly) : VWObject(poly) {}
    // A new polygon object in the active layer holding the polygon's vertices, closed like it.
    explicit VWPolygon2DObj(const VWFC::Math::VWPolygon2D& polygon);

    static bool IsPoly2DObject(MCObjectHandle object);

    // The vertices and closed flag; empty for another kind of object.
    VWFC::Math::VWPolygon2D GetPolygon() const;
    // Replaces the vertices and the closed flag.
    void SetPolygon(const VWFC::Math::VWPolygon2D& polygon);
};

} // namespace VWFC::VWObjects
