/*
 * Measures a plan outline and tests points against it from its vertices alone. The closed flag is
 * not consulted: the modulo on the index pairs the last vertex with the first.
 */
#include "host/VWPolygon2D.h"

#include "host/VWLine2D.h"

namespace VWFC::Math {

double VWPolygon2D::GetArea() const {
    const auto& vertices = GetVertices();
    double twiceArea = 0;
    // Each cross product is twice the signed triangle from the origin to one edge. The square
    // (0,0), (2,0), (2,2), (0,2) sums to 8, so its area is 4.
    for (size_t i = 0; i < vertices.size(); ++i)
        twiceArea += vertices[i].CrossProduct(vertices[(i + 1) % vertices.size()]);
    return twiceArea / 2;
}

VWRectangle2D VWPolygon2D::GetBounds() const {
    VWRectangle2D bounds;
    for (const VWPoint2D& vertex : GetVertices())
        bounds.Unite(vertex);
    return bounds;
}

VWPoint2D VWPolygon2D::GetCenter() const {
    const VWRectangle2D bounds = GetBounds();
    return bounds.IsEmpty() ? VWPoint2D() : bounds.GetCenter();
}

bool VWPolygon2D::IsPtInside(const VWPoint2D& pt, double tolerance) const {
    const auto& vertices = GetVertices();
    bool inside = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const VWPoint2D& a = vertices[i];
        const VWPoint2D& b = vertices[(i + 1) % vertices.size()];
        // The edge test comes first because counting crossings can go either way for a point on
        // the outline.
        if (VWLine2D(a, b).PtOnLine(pt, tolerance))
            return true;
        // A crossing of the ray from the point towards +x.
        if ((a.y > pt.y) != (b.y > pt.y) && pt.x < a.x + (pt.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace VWFC::Math
