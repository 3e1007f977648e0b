/*
 * Builds NURBS curves and extruded bodies for generated objects, and turns the path of a plug-in
 * object round. The circle and the rectangle are described as a NurbsPiece, which CurveOf turns
 * into a curve. ReversePath goes by the kind of path: a 2D polygon is edited in place, while a
 * NURBS path is rebuilt by CreateNurbsThrough and handed back to the object.
 */
#include "services/UtilityPaths.h"

#include "components/VWPathObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWPolygon3DObj.h"

#include <vector>

using namespace VWFC::Math;
using namespace VWFC::VWObjects;

namespace Utility {

namespace {

// Whether the host smooths the path when it converts it (false: the conversion keeps the vertices).
constexpr int16_t kPathSmoothingVariable = 1160;

// The curve is made empty and then given the piece; if the host refuses the piece, the curve is
// deleted again, so a null answer leaves no empty curve behind.
MCObjectHandle CurveOf(const NurbsPiece& piece) {
    const MCObjectHandle curve = gSDK->CreateNurbsCurve();
    if (!gSDK->AddNurbsPiece(curve, piece)) {
        gSDK->DeleteObject(curve);
        return nullptr;
    }
    return curve;
}

} // namespace

MCObjectHandle ExtrudeAlongPath(MCObjectHandle container, MCObjectHandle path, MCObjectHandle profile) {
    if (!path || !profile)
        return nullptr;
    MCObjectHandle converted = nullptr;
    // For a path that is already a NURBS curve, converted stays null, which keeps the caller's own
    // path from being deleted at the end.
    if (gSDK->GetObjectType(path) != ObjectKinds::NurbsCurve) {
        gSDK->SetObjectVariable(path, kPathSmoothingVariable, TVariableBlock(false));
        converted = gSDK->ConvertToNurbs(path, true);
        if (!converted)
            return nullptr;
    }
    // The bodies are collected before any is moved, because NextObject on a body already in the
    // group would no longer follow the chain the host answered.
    std::vector<MCObjectHandle> made;
    for (MCObjectHandle object = gSDK->ExtrudeAlongPath(converted ? converted : path, profile); object;
         object = gSDK->NextObject(object))
        made.push_back(object);
    // The bodies are drawn in the profile's class, as their plan graphics are.
    const InternalIndex classIndex = gSDK->GetObjectClass(profile);
    const MCObjectHandle group = gSDK->CreateGroup();
    gSDK->SetObjectClass(group, classIndex);
    for (MCObjectHandle object : made) {
        gSDK->SetObjectClass(object, classIndex);
        gSDK->AddObjectToContainer(object, group);
    }
    if (converted)
        gSDK->DeleteObject(converted);
    gSDK->ResetObject(group);
    gSDK->AddObjectToContainer(group, container);
    return group;
}

void ReversePath(MCObjectHandle object) {
    if (!VWParametricObj::IsParametricObject(object))
        return;
    const MCObjectHandle path = gSDK->GetCustomObjectPath(object);
    if (VWPolygon2DObj::IsPoly2DObject(path)) {
        VWPolygon2DObj polygon(path);
        VWPolygon2D vertices = polygon.GetPolygon();
        vertices.ReversePoints();
        polygon.SetPolygon(vertices);
    } else if (path && gSDK->GetObjectType(path) == ObjectKinds::NurbsCurve) {
        VWPolygon3D vertices = VWPathObj::GetPolygonFromNurbs(path);
        vertices.ReversePoints();
        // If no curve can be made, the object keeps its old path but is still reset below.
        if (const MCObjectHandle reversed = CreateNurbsThrough(vertices))
            gSDK->SetCustomObjectPath(object, reversed);
    } else {
        return;
    }
    gSDK->ResetObject(object);
}

MCObjectHandle CreateNurbsThrough(const VWPolygon3D& vertices) {
    const VWPolygon3DObj polygon(vertices);
    if (!polygon.GetThisObject())
        return nullptr;
    // The conversion deletes the polygon, and an open event records that deletion: unless the polygon is
    // recorded as made, undoing the event would bring it back into the drawing.
    CUndoSupport().AddAfterSwapObject(polygon);
    const MCObjectHandle curve = gSDK->ConvertToNurbs(polygon, false);
    if (!curve)
        gSDK->DeleteObject(polygon);
    return curve;
}

MCObjectHandle CreateCircularNurbs(double diameter) {
    // The negated test refuses NaN as well as zero and negative diameters.
    if (!(diameter > 0))
        return nullptr;
    const double r = diameter / 2, d = diameter;
    const double third = 0.3333334;
    NurbsPiece circle;
    circle.degree = 3;
    // Two rational cubic halves meet at (-r, 0). For diameter 2 the upper half has the control
    // points (1, 0), (1, 2), (-1, 2), (-1, 0); with weights 1, 1/3, 1/3, 1 its middle falls on (0,
    // 1), on the circle.
    circle.points = {{r, 0, 0}, {r, d, 0}, {-r, d, 0}, {-r, 0, 0}, {-r, -d, 0}, {r, -d, 0}, {r, 0, 0}};
    circle.weights = {1, third, third, 1, third, third, 1};
    // A curve needs points + degree + 1 knots: 7 + 3 + 1 = 11. The triple 0.5 is the joint of the
    // two halves.
    circle.knots = {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    return CurveOf(circle);
}

MCObjectHandle CreateRectangularNurbs(double width, double height) {
    if (!(width > 0 && height > 0))
        return nullptr;
    const double x = width / 2, y = height / 2;
    NurbsPiece rectangle;
    rectangle.degree = 1;
    rectangle.points = {{x, 0, 0},   {x, y, 0},  {0, y, 0},  {-x, y, 0}, {-x, 0, 0},
                        {-x, -y, 0}, {0, -y, 0}, {x, -y, 0}, {x, 0, 0}};
    rectangle.weights.assign(rectangle.points.size(), 1.0);
    // Again points + degree + 1 knots, 9 + 1 + 1 = 11; each of the 8 segments, half a side long,
    // spans one unit of the parameter.
    rectangle.knots = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8};
    return CurveOf(rectangle);
}

} // namespace Utility
