// The kinds of the vertices of polygons and polylines, and the arcs that round them.

#include "standin/application/Application.h"

#include <cmath>

namespace Standin {

namespace {

// Gives the object back only if it is a polygon or polyline with a vertex at that index, otherwise
// null. The sign is tested before the cast, since -1 as a size_t would be huge.
HostObject* AsPlanVertexObject(MCObjectHandle object, int32_t index) {
    const bool plan =
        object && (object->kind == ObjectKinds::Polygon || object->kind == ObjectKinds::Polyline);
    return plan && index >= 0 && size_t(index) < object->points.size() ? object : nullptr;
}

} // namespace

bool HostSDK::SetVertexArcRadius(MCObjectHandle poly, int32_t index, double radius) {
    // Written as !(radius >= 0) so that NaN is refused along with negative radii; isfinite then
    // refuses infinity.
    if (!AsPlanVertexObject(poly, index) || !(radius >= 0) || !std::isfinite(radius))
        return false;
    // The radii grow only as far as needed: setting vertex 3 on an empty list makes four entries,
    // the first three 0.
    if (poly->arcRadii.size() <= size_t(index))
        poly->arcRadii.resize(size_t(index) + 1, 0);
    poly->arcRadii[size_t(index)] = radius;
    Doc().Changed(poly);
    return true;
}

bool HostSDK::GetVertexArcRadius(MCObjectHandle poly, int32_t index, double& radius) {
    if (!AsPlanVertexObject(poly, index))
        return false;
    // The list may be shorter than the points; a vertex beyond its end has radius 0.
    radius = size_t(index) < poly->arcRadii.size() ? poly->arcRadii[size_t(index)] : 0;
    return true;
}

bool HostSDK::SetVertexType(MCObjectHandle poly, int32_t index, EVertexType type) {
    if (!AsPlanVertexObject(poly, index))
        return false;
    // Grown like the radii, with Corner as the filler, which GetVertexType also answers past the
    // end.
    if (poly->vertexTypes.size() <= size_t(index))
        poly->vertexTypes.resize(size_t(index) + 1, EVertexType::Corner);
    poly->vertexTypes[size_t(index)] = type;
    return true;
}

bool HostSDK::GetVertexType(MCObjectHandle poly, int32_t index, EVertexType& type) {
    if (!AsPlanVertexObject(poly, index))
        return false;
    type = size_t(index) < poly->vertexTypes.size() ? poly->vertexTypes[size_t(index)] : EVertexType::Corner;
    return true;
}

} // namespace Standin
