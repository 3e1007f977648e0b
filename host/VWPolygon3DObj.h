#pragma once
// A 3D polygon (kind 25) of the drawing.

#include "host/VWObject.h"
#include "host/VWPolygon3D.h"

namespace VWFC::VWObjects {

class VWPolygon3DObj : public VWObject {
public:
    explicit VWPolygon3DObj(MCObjectHandle poly) : VWObject(poly) {}
    // A new 3D polygon in the active layer holding the polygon's vertices, closed like it.
    explicit VWPolygon3DObj(const VWFC::Math::VWPolygon3D& polygon);

    static bool IsPoly3DObject(MCObjectHandle object);

    size_t GetVertexCount() const;
    VWFC::Math::VWPoint3D GetVertexAt(size_t index) const;
    void AddVertex(const VWFC::Math::VWPoint3D& vertex);
    // The vertices and closed flag; empty for another kind of object.
    VWFC::Math::VWPolygon3D GetPolygon() const;
};

} // namespace VWFC::VWObjects
