/*
 * Builds a 3D polygon object from a list of vertices and reads one back. Reading goes through
 * GetVertexCount and GetVertexAt, which check the object's kind themselves.
 */
#include "host/VWPolygon3DObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

using namespace VWFC::Math;

namespace VWFC::VWObjects {

VWPolygon3DObj::VWPolygon3DObj(const VWPolygon3D& polygon) : VWObject(gSDK->Create3DPolygon()) {
    for (const VWPoint3D& vertex : polygon.GetVertices())
        AddVertex(vertex);
    gSDK->SetPolyClosed(fObject, polygon.IsClosed());
}

bool VWPolygon3DObj::IsPoly3DObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Polygon3D;
}

size_t VWPolygon3DObj::GetVertexCount() const {
    return IsPoly3DObject(fObject) ? size_t(gSDK->GetVertexCount(fObject)) : 0;
}

VWPoint3D VWPolygon3DObj::GetVertexAt(size_t index) const {
    WorldPt3 vertex;
    // The origin is the answer for another kind of object and for a failed read, so it can't be
    // told from a real vertex there; compare the index with GetVertexCount first.
    return IsPoly3DObject(fObject) && gSDK->GetVertex(fObject, int32_t(index), vertex) ? VWPoint3D(vertex)
                                                                                       : VWPoint3D();
}

void VWPolygon3DObj::AddVertex(const VWPoint3D& vertex) {
    if (IsPoly3DObject(fObject))
        gSDK->AddVertex(fObject, vertex.AsWorldPt3());
}

VWPolygon3D VWPolygon3DObj::GetPolygon() const {
    VWPolygon3D polygon;
    for (size_t i = 0; i < GetVertexCount(); ++i)
        polygon.AddVertex(GetVertexAt(i));
    // The kind is checked again because a count of 0 only skips the loop, and the host would still
    // be asked for the closed flag of an unsuitable object.
    polygon.SetClosed(IsPoly3DObject(fObject) && gSDK->IsPolyClosed(fObject));
    return polygon;
}

} // namespace VWFC::VWObjects
