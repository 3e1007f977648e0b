// Profiles and lofts: rounded rectangles, plan shapes turned into polygons, polylines with holes,
// transforming objects and loft surfaces through curves.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"
#include "standin/document/Placement.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

// A transform without turn or mirror: its rotation part is the identity.
bool IsPlainMove(const TransformMatrix& matrix) {
    TransformMatrix rotation = matrix;
    rotation.offset = {};
    return rotation == TransformMatrix{};
}

bool IsPlanPoly(const HostObject* object) {
    return object && (object->kind == ObjectKinds::Polygon || object->kind == ObjectKinds::Polyline);
}

void TransformPoints(std::vector<WorldPt3>& points, const TransformMatrix& matrix, bool planKind) {
    for (WorldPt3& point : points) {
        point = Apply(matrix, point);
        if (planKind)
            point.z = 0;
    }
}

void Transform(HostObject* object, const TransformMatrix& matrix) {
    const bool planKind = object->kind == ObjectKinds::Polygon || object->kind == ObjectKinds::Polyline;
    switch (object->kind) {
    case ObjectKinds::Group:
        for (HostObject* member = object->firstMember; member; member = member->next)
            Transform(member, matrix);
        return;
    case ObjectKinds::Line:
    case ObjectKinds::Polygon:
    case ObjectKinds::Polyline:
    case ObjectKinds::Polygon3D:
        TransformPoints(object->points.Write(), matrix, planKind);
        for (std::vector<WorldPt3>& hole : object->holes.Write())
            TransformPoints(hole, matrix, planKind);
        return;
    case ObjectKinds::NurbsCurve:
        for (NurbsPiece& piece : object->nurbs)
            TransformPoints(piece.points, matrix, false);
        return;
    default:
        object->matrix = Compose(matrix, object->matrix);
    }
}

// The pieces of a curve for a loft section: a NURBS curve's own, a vertex object's as one piece of degree
// 1 (closed outlines run back to their first vertex); none for other objects.
std::vector<NurbsPiece> SectionOf(const HostObject* curve) {
    if (curve->kind == ObjectKinds::NurbsCurve)
        return curve->nurbs;
    std::vector<WorldPt3> vertices;
    bool closed = false;
    if (!Document::IsVertexObject(curve) || !Document::Outline(curve, vertices, closed))
        return {};
    if (closed && !vertices.empty())
        vertices.push_back(vertices.front());
    if (vertices.size() < 2)
        return {};
    return {Nurbs::Polyline(vertices)};
}

} // namespace

MCObjectHandle HostSDK::CreateRRectangle(const WorldPt& corner, const WorldPt& oppositeCorner,
                                         double xCornerDiameter, double yCornerDiameter) {
    if (!IsFinite(corner) || !IsFinite(oppositeCorner) || !IsFinite(xCornerDiameter) ||
        !IsFinite(yCornerDiameter))
        return nullptr;
    HostObject* rectangle = Doc().CreateObject(ObjectKinds::RoundedRectangle);
    rectangle->points = {{corner.x, corner.y, 0}, {oppositeCorner.x, oppositeCorner.y, 0}};
    rectangle->cornerDiameters = {std::clamp(xCornerDiameter, 0.0, std::abs(oppositeCorner.x - corner.x)),
                                  std::clamp(yCornerDiameter, 0.0, std::abs(oppositeCorner.y - corner.y))};
    return rectangle;
}

MCObjectHandle HostSDK::ConvertToPolygon(MCObjectHandle shape) {
    if (!Doc().Contains(shape))
        return nullptr;
    if (IsPlanPoly(shape))
        return shape;
    std::vector<WorldPt3> outline;
    if (!ShapeOutline(shape, outline))
        return nullptr;
    Log("ConvertToPolygon(" + Document::Label(shape) + ")");
    HostObject* polygon = Doc().Duplicate(shape); // right after the shape, with its class and records
    polygon->kind = ObjectKinds::Polygon;
    polygon->points = std::move(outline);
    polygon->closed = true;
    polygon->cornerDiameters = {};
    // Inside an undo event the polygon is recorded as created; the shape is recorded by its deletion.
    if (Doc().Journal().IsOpen())
        Doc().RecordUndo(UndoRecordKind::AfterSwap, polygon);
    Doc().Delete(shape);
    return polygon;
}

bool HostSDK::AddHoleToPolyline(MCObjectHandle outer, MCObjectHandle hole) {
    if (!IsPlanPoly(outer) || !IsPlanPoly(hole) || outer == hole || !Doc().Contains(outer) ||
        !Doc().Contains(hole) || hole->points.size() < 3 || !(outer->matrix == hole->matrix))
        return false;
    Log("AddHoleToPolyline(" + Document::Label(outer) + ")");
    outer->kind = ObjectKinds::Polyline;
    outer->closed = true;
    outer->holes.push_back(hole->points);
    Doc().Delete(hole);
    return true;
}

void HostSDK::TransformObject(MCObjectHandle object, const TransformMatrix& matrix) {
    if (!Doc().Contains(object) || !IsFinite(matrix))
        return;
    Log("TransformObject(" + Document::Label(object) + ")");
    Transform(object, matrix);
    Doc().Changed(object);
    const TransformMatrix transformed = object->matrix;
    fApp.ObjectUpdates().ObjectChanged(object, matrix); // state 1 carrying the transform
    RegenerateMovedWall(object);
    if (IsPlainMove(matrix) || !Doc().Contains(object))
        return;
    // State 2 carries what still stands of the turn: the transform followed by whatever the object's own
    // sink or a support did to its matrix during state 1, so that a reader of both undoes a turn once.
    fApp.ObjectUpdates().ObjectTurned(object, Compose(object->matrix, Compose(Inverse(transformed), matrix)));
}

MCObjectHandle HostSDK::CreateLoftSurfaces(MCObjectHandle curvesGroup, bool ruled, bool capped, bool solid) {
    if (!Doc().Contains(curvesGroup) || curvesGroup->kind != ObjectKinds::Group)
        return nullptr;
    LoftSections loft{{}, ruled, capped, solid};
    for (const HostObject* member = curvesGroup->firstMember; member; member = member->next)
        if (std::vector<NurbsPiece> section = SectionOf(member); !section.empty())
            loft.sections.push_back(std::move(section));
    if (loft.sections.size() < 2)
        return nullptr;
    Log("CreateLoftSurfaces(" + Document::Label(curvesGroup) + ")");
    HostObject* surface = Doc().CreateObject(ObjectKinds::LoftSurface);
    surface->loft = std::move(loft);
    return surface;
}

} // namespace Standin
