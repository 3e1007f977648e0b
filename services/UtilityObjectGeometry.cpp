/*
 * Answers where drawing objects lie relative to outlines, heights and points, and offsets polygon
 * objects. IsPtInSpace builds on IsPtInPolyObject: the plan test comes first, and the height is
 * examined only for a point inside the outline. Positions come from the offset of an object's
 * matrix, with layer elevations added for the height. PlanOutline and OffsetPoly may create
 * objects in the document, and each removes what it no longer needs.
 */
#include "services/UtilityObjectGeometry.h"

#include "components/VWParametricPathObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon2DObj.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"

using namespace VWFC::Math;
using namespace VWFC::VWObjects;

namespace Utility {

namespace {

constexpr double kLevelTolerance = 0.01;

// An object without a matrix counts as placed at the origin.
VWPoint3D Offset(MCObjectHandle object) {
    TransformMatrix matrix;
    return gSDK->GetEntityMatrix(object, matrix) ? VWPoint3D(matrix.offset) : VWPoint3D();
}

// The plan outline of a path object; a curve is taken through its points.
VWPolygon2D PlanOutline(MCObjectHandle path) {
    if (VWPolygon2DObj::IsPoly2DObject(path))
        return VWPolygon2DObj(path).GetPolygon();
    if (VWPolygon3DObj::IsPoly3DObject(path))
        return VWPolygon3DObj(path).GetPolygon().Get2DPolygon();
    if (!path || gSDK->GetObjectType(path) != ObjectKinds::NurbsCurve)
        return {};
    // The conversion makes a helper object in the document; its outline is taken before the helper
    // is deleted, or it would stay behind in the drawing.
    VWPolygon3DObj points = VWParametricPathObj::ConvertNurbsTo3DPath(path);
    const VWPolygon2D outline = points.GetPolygon().Get2DPolygon();
    points.DeleteObject();
    return outline;
}

// Shifts the point into the outline's own coordinates, which spares moving each vertex. The
// tolerance applies to the plan only; the height has its own.
bool TestInside(const VWPoint3D& point, const VWPolygon2D& outline, const VWPoint3D& placement, bool& onLevel,
                double tolerance) {
    const bool inside = outline.IsPtInside(point.AsVWPoint2D() - placement.AsVWPoint2D(), tolerance);
    if (inside && MathUtils::Equalish(point.z, placement.z, kLevelTolerance))
        onLevel = true;
    return inside;
}

} // namespace

bool IsPtInPolyObject(MCObjectHandle object, const VWPoint3D& point, MCObjectHandle polyObject, bool& onLevel,
                      double tolerance) {
    // Must come before the elevations are read, since GetLayerElevation answers a null object with
    // the active layer's elevation.
    if (!object || !polyObject)
        return false;
    VWPoint3D test = point + Offset(object);
    if (GetLayer(object))
        test.z += GetLayerElevation(object);
    if (VWParametricObj::IsParametricObject(object) && VWParametricObj::IsParametricObject(polyObject)) {
        VWPoint3D placement = Offset(polyObject);
        placement.z += GetLayerElevation(polyObject);
        return TestInside(test, PlanOutline(gSDK->GetCustomObjectPath(polyObject)), placement, onLevel,
                          tolerance);
    }
    // Also serves an object that is not a plug-in object; a plug-in outline is tested only against
    // another plug-in object.
    if (VWPolygon2DObj::IsPoly2DObject(polyObject))
        return TestInside(test, VWPolygon2DObj(polyObject).GetPolygon(), Offset(polyObject), onLevel,
                          tolerance);
    return false;
}

bool IsPtInSpace(MCObjectHandle object, const VWPoint3D& point, MCObjectHandle space) {
    // Has to start false, because the test only ever sets it.
    bool onLevel = false;
    if (!IsPtInPolyObject(object, point, space, onLevel, 0))
        return false;
    if (onLevel)
        return true;
    const double netHeight = VWParametricObj(space).GetParamReal("11_Net Height");
    // Written as a negation so that a value that is not a number is turned away too.
    if (!(netHeight > 0))
        return false;
    const double objectLevel = GetLayerElevation(object) + point.z + Offset(object).z;
    const double floor = GetLayerElevation(space) + Offset(space).z;
    // With a plug-in space's floor at 3000 and a net height of 2500, levels above 3000 up to and
    // including 5500 are inside. The floor level itself was already accepted through onLevel.
    return floor < objectLevel && objectLevel <= floor + netHeight;
}

std::vector<MCObjectHandle> ParametricObjectsNearPt3(const VWPoint3D& point, double distance) {
    std::vector<MCObjectHandle> near;
    SearchObjects search;
    for (MCObjectHandle object : search.Search(TraversalOptions::AllEditable, ObjectKinds::Parametric))
        if (Offset(object).AsVWPoint2D().DistanceTo(point.AsVWPoint2D()) <= distance)
            near.push_back(object);
    return near;
}

std::vector<VWPoint3D> GetCustomControlPoints(MCObjectHandle object) {
    std::vector<VWPoint3D> points;
    if (!VWParametricObj::IsParametricObject(object))
        return points;
    WorldPt3 point;
    // The count is not asked for; the host's first refusal ends the list.
    for (int32_t index = 0; gSDK->GetCustomObjectControlPoint(object, index, point); ++index)
        points.emplace_back(point);
    return points;
}

bool OffsetPoly(MCObjectHandle object, double distance, MCObjectHandle& outNew, bool duplicate) {
    // Read before duplicating, since the duplicate may take the selection over.
    const bool wasSelected = gSDK->IsSelected(object);
    const MCObjectHandle source = duplicate ? gSDK->DuplicateObject(object) : object;
    outNew = source ? gSDK->OffsetPolyObject(source, distance) : nullptr;
    if (!duplicate)
        return outNew != nullptr;
    // A host may hand the selection to the duplicate.
    if (wasSelected && !gSDK->IsSelected(object))
        gSDK->SetSelected(object, true);
    // Only a duplicate gets this far, so a failed offset deletes the copy and never the caller's
    // object.
    if (source && !outNew)
        gSDK->DeleteObject(source);
    return outNew != nullptr;
}

} // namespace Utility
