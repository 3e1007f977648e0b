/*
 * Copies whole plan polygons between the host's objects and VWPolygon2D. The constructor creates
 * the object and leaves the filling to SetPolygon. Both directions check the kind first, so a null
 * handle or another kind reads as empty and is not written.
 */
#include "host/VWPolygon2DObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

using namespace VWFC::Math;

namespace VWFC::VWObjects {

VWPolygon2DObj::VWPolygon2DObj(const VWPolygon2D& polygon) : VWObject(gSDK->CreatePolygon()) {
    SetPolygon(polygon);
}

bool VWPolygon2DObj::IsPoly2DObject(MCObjectHandle object) {
    const ObjectKind kind = object ? gSDK->GetObjectType(object) : ObjectKind{0};
    return kind == ObjectKinds::Polygon || kind == ObjectKinds::Polyline;
}

VWPolygon2D VWPolygon2DObj::GetPolygon() const {
    VWPolygon2D polygon;
    if (!IsPoly2DObject(fObject))
        return polygon;
    WorldPt3 vertex;
    // The first index for which the host has no vertex ends the loop, so no count is needed.
    for (int32_t i = 0; gSDK->GetVertex(fObject, i, vertex); ++i)
        polygon.AddVertex({vertex.x, vertex.y});
    polygon.SetClosed(gSDK->IsPolyClosed(fObject));
    return polygon;
}

void VWPolygon2DObj::SetPolygon(const VWPolygon2D& polygon) {
    if (!IsPoly2DObject(fObject))
        return;
    // The old vertices must go first, or the new ones would join them.
    while (gSDK->DeleteVertex(fObject, 0)) {
    }
    for (const VWPoint2D& vertex : polygon.GetVertices())
        gSDK->AddVertex(fObject, {vertex.x, vertex.y, 0});
    gSDK->SetPolyClosed(fObject, polygon.IsClosed());
}

} // namespace VWFC::VWObjects
