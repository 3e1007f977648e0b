#include "host/VWPolygon3D.h"

#include "host/VWPolygon2D.h"

namespace VWFC::Math {

bool VWPolygon3D::GetBounds(VWPoint3D& outMin, VWPoint3D& outMax) const {
    const auto& vertices = GetVertices();
    if (vertices.empty())
        return false;
    outMin = outMax = vertices.front();
    for (const VWPoint3D& vertex : vertices) {
        outMin = {std::min(outMin.x, vertex.x), std::min(outMin.y, vertex.y), std::min(outMin.z, vertex.z)};
        outMax = {std::max(outMax.x, vertex.x), std::max(outMax.y, vertex.y), std::max(outMax.z, vertex.z)};
    }
    return true;
}

VWPoint3D VWPolygon3D::GetCenter() const {
    VWPoint3D low, high;
    return GetBounds(low, high) ? (low + high) / 2 : VWPoint3D();
}

double VWPolygon3D::GetArea() const {
    // Half the length of the sum of the cross products of neighbouring vertices: the vector area, whose
    // length is the area of a flat outline wherever it lies.
    const auto& vertices = GetVertices();
    VWPoint3D twice;
    for (size_t i = 0; i < vertices.size(); ++i)
        twice += vertices[i].CrossProduct(vertices[(i + 1) % vertices.size()]);
    return twice.Magnitude() / 2;
}

VWPolygon2D VWPolygon3D::Get2DPolygon() const {
    VWPolygon2D plan;
    for (const VWPoint3D& vertex : GetVertices())
        plan.AddVertex(vertex.AsVWPoint2D());
    plan.SetClosed(IsClosed());
    return plan;
}

} // namespace VWFC::Math
