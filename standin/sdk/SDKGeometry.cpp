// Geometry objects: loci, vertex objects, rectangles, NURBS curves, conversion, extrusion and moving.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"
#include "standin/document/Placement.h"
#include "standin/geometry/ClipperPaths.h"
#include "standin/geometry/NurbsMath.h"

#include <cmath>

namespace Standin {

namespace {

// Makes, reads and edits the geometry of document objects for HostSDK. Creating calls that take
// coordinates test them before asking the document for an object, so a refused call returns null
// and leaves nothing behind. Editing calls check the object's kind, the index and the values, then
// report the edit through Doc().Changed. Vertex objects keep their shape in points and NURBS
// curves in a list of pieces, with small helpers guarding access to both. Curve mathematics is
// left to Nurbs, offsetting to Clipper, and conversion and extrusion to the document.
HostObject* AsVertexObject(MCObjectHandle object) {
    return Document::IsVertexObject(object) ? object : nullptr;
}

// Valid indexes run from 0 to size - 1, so size 3 accepts 0 to 2 and an empty list accepts none.
// The sign is tested before the cast, since a negative number would turn into a huge size_t.
bool InRange(int32_t index, size_t size) {
    return index >= 0 && size_t(index) < size;
}

// The plan kinds keep every z at 0.
WorldPt3 Stored(const HostObject* object, const WorldPt3& vertex) {
    return object->kind == ObjectKinds::Polygon3D ? vertex : WorldPt3{vertex.x, vertex.y, 0};
}

// Returns null for a null handle, another kind of object or an index out of range. The pointer
// leads into the curve's own list, so it must not be kept across a call that adds or replaces
// pieces.
NurbsPiece* PieceOf(MCObjectHandle curve, int32_t piece) {
    if (!curve || curve->kind != ObjectKinds::NurbsCurve || !InRange(piece, curve->nurbs.size()))
        return nullptr;
    return &curve->nurbs[size_t(piece)];
}

// Null means that this is not a NURBS curve; a curve without pieces gives a pointer to an empty
// list instead.
const std::vector<NurbsPiece>* PiecesOf(MCObjectHandle curve) {
    return curve && curve->kind == ObjectKinds::NurbsCurve ? &curve->nurbs : nullptr;
}

// The plan outline of a polygon, closed polyline or rectangle, counter-clockwise; empty for other objects.
ClipperLib::Path ClosedPlanOutline(const HostObject* object) {
    std::vector<WorldPt3> vertices;
    bool closed = false;
    const bool planKind = object->kind == ObjectKinds::Polygon || object->kind == ObjectKinds::Polyline ||
                          object->kind == ObjectKinds::Rectangle;
    // Fewer than three vertices enclose no area, so such an outline counts as none.
    if (!planKind || !Document::Outline(object, vertices, closed) || !closed || vertices.size() < 3)
        return {};
    ClipperLib::Path outline = ToClipperPath(vertices);
    // Clipper's Orientation is true for a path that runs counter-clockwise with y pointing up; a
    // clockwise one is turned round here.
    if (!ClipperLib::Orientation(outline))
        ClipperLib::ReversePath(outline);
    return outline;
}

} // namespace

MCObjectHandle HostSDK::CreateLocus(const WorldPt& point) {
    if (!IsFinite(point))
        return nullptr;
    HostObject* locus = Doc().CreateObject(ObjectKinds::Locus2D);
    // A locus keeps its position in the offset of its matrix, not among its points, so code that
    // reads points will not find it.
    locus->matrix.offset = {point.x, point.y, 0};
    return locus;
}

MCObjectHandle HostSDK::CreateLocus3D(const WorldPt3& point) {
    if (!IsFinite(point))
        return nullptr;
    HostObject* locus = Doc().CreateObject(ObjectKinds::Locus);
    locus->matrix.offset = point;
    return locus;
}

MCObjectHandle HostSDK::CreateLine(const WorldPt& start, const WorldPt& end) {
    if (!IsFinite(start) || !IsFinite(end))
        return nullptr;
    HostObject* line = Doc().CreateObject(ObjectKinds::Line);
    // A line is exactly two points with z at 0, and GetLinePoints refuses one with any other
    // count.
    line->points = {{start.x, start.y, 0}, {end.x, end.y, 0}};
    return line;
}

bool HostSDK::GetLinePoints(MCObjectHandle line, WorldPt& start, WorldPt& end) {
    if (!line || line->kind != ObjectKinds::Line || line->points.size() != 2)
        return false;
    start = {line->points[0].x, line->points[0].y};
    end = {line->points[1].x, line->points[1].y};
    return true;
}

// The object starts without vertices set here; AddVertex fills it. The same goes for
// CreatePolyline and Create3DPolygon.
MCObjectHandle HostSDK::CreatePolygon() {
    return Doc().CreateObject(ObjectKinds::Polygon);
}

MCObjectHandle HostSDK::CreatePolyline() {
    return Doc().CreateObject(ObjectKinds::Polyline);
}

MCObjectHandle HostSDK::Create3DPolygon() {
    return Doc().CreateObject(ObjectKinds::Polygon3D);
}

// An object that is not a vertex object counts 0, just like an empty one.
int32_t HostSDK::GetVertexCount(MCObjectHandle poly) {
    return AsVertexObject(poly) ? int32_t(poly->points.size()) : 0;
}

bool HostSDK::GetVertex(MCObjectHandle poly, int32_t index, WorldPt3& vertex) {
    if (!AsVertexObject(poly) || !InRange(index, poly->points.size()))
        return false;
    vertex = poly->points[size_t(index)];
    return true;
}

bool HostSDK::SetVertex(MCObjectHandle poly, int32_t index, const WorldPt3& vertex) {
    if (!AsVertexObject(poly) || !InRange(index, poly->points.size()) || !IsFinite(vertex))
        return false;
    // Stored drops the z for plan kinds: (1, 2, 5) becomes (1, 2, 0) in a polygon but stays as it
    // is in a 3D polygon.
    poly->points.Write()[size_t(index)] = Stored(poly, vertex);
    Doc().Changed(poly);
    return true;
}

bool HostSDK::AddVertex(MCObjectHandle poly, const WorldPt3& vertex) {
    if (!AsVertexObject(poly) || !IsFinite(vertex))
        return false;
    poly->points.push_back(Stored(poly, vertex));
    Doc().Changed(poly);
    return true;
}

bool HostSDK::DeleteVertex(MCObjectHandle poly, int32_t index) {
    if (!AsVertexObject(poly) || !InRange(index, poly->points.size()))
        return false;
    poly->points.erase(poly->points.begin() + index);
    // Radii and vertex types belong to the points by index, but their lists may be shorter, so
    // each is tested against its own size. With five points and two radii, deleting vertex 1 also
    // removes radius 1, while deleting vertex 4 leaves the radii alone. Without this, the later
    // vertices would take over their neighbours' values.
    if (size_t(index) < poly->arcRadii.size())
        poly->arcRadii.erase(poly->arcRadii.begin() + index);
    if (size_t(index) < poly->vertexTypes.size())
        poly->vertexTypes.erase(poly->vertexTypes.begin() + index);
    Doc().Changed(poly);
    return true;
}

bool HostSDK::IsPolyClosed(MCObjectHandle poly) {
    return AsVertexObject(poly) && poly->closed;
}

void HostSDK::SetPolyClosed(MCObjectHandle poly, bool closed) {
    if (!AsVertexObject(poly))
        return;
    // Only the flag changes; no closing vertex is added, so the vertex count stays the same.
    poly->closed = closed;
    Doc().Changed(poly);
}

MCObjectHandle HostSDK::CreateRectangle(const WorldPt& corner, const WorldPt& oppositeCorner) {
    if (!IsFinite(corner) || !IsFinite(oppositeCorner))
        return nullptr;
    HostObject* rectangle = Doc().CreateObject(ObjectKinds::Rectangle);
    // The corners are kept in the order given, not sorted, so the first need not be the lower left
    // one. CreateOval and CreateArc store theirs the same way.
    rectangle->points = {{corner.x, corner.y, 0}, {oppositeCorner.x, oppositeCorner.y, 0}};
    return rectangle;
}

MCObjectHandle HostSDK::CreateOval(const WorldPt& corner, const WorldPt& oppositeCorner) {
    if (!IsFinite(corner) || !IsFinite(oppositeCorner))
        return nullptr;
    HostObject* oval = Doc().CreateObject(ObjectKinds::Oval);
    oval->points = {{corner.x, corner.y, 0}, {oppositeCorner.x, oppositeCorner.y, 0}};
    return oval;
}

MCObjectHandle HostSDK::CreateArc(const WorldPt& corner, const WorldPt& oppositeCorner, double startAngle,
                                  double sweepAngle) {
    if (!IsFinite(corner) || !IsFinite(oppositeCorner) || !IsFinite(startAngle) || !IsFinite(sweepAngle))
        return nullptr;
    HostObject* arc = Doc().CreateObject(ObjectKinds::Arc);
    arc->points = {{corner.x, corner.y, 0}, {oppositeCorner.x, oppositeCorner.y, 0}};
    // The angles are kept as given, without bringing them into a range or converting them.
    arc->arc = {startAngle, sweepAngle};
    return arc;
}

MCObjectHandle HostSDK::CreateNurbsCurve() {
    return Doc().CreateObject(ObjectKinds::NurbsCurve);
}

// Until its second vertex a grown curve keeps its start point among its points.
MCObjectHandle HostSDK::CreateNurbsCurve(const WorldPt3& start, bool is3D, int16_t degree) {
    if (degree < 1 || !IsFinite(start))
        return nullptr;
    HostObject* curve = Doc().CreateObject(ObjectKinds::NurbsCurve);
    // A degree of at least 1 is what lets Add3DVertex extend this curve; it refuses a curve whose
    // grown degree is lower.
    curve->grownDegree = degree;
    curve->grownIn3D = is3D;
    curve->points = {{start.x, start.y, is3D ? start.z : 0}};
    return curve;
}

// Grows a curve by one vertex. Only a curve with a grown degree and at most one piece qualifies,
// because growth always rebuilds that single piece. The unnamed argument has no effect.
bool HostSDK::Add3DVertex(MCObjectHandle curve, const WorldPt3& vertex, bool) {
    if (!curve || curve->kind != ObjectKinds::NurbsCurve || curve->grownDegree < 1 ||
        curve->nurbs.size() > 1 || !IsFinite(vertex))
        return false;
    // The first call starts from the start point held in points, later ones from the points of the
    // piece. Starting at A, adding B builds a piece from A and B, and adding C one from A, B and
    // C.
    std::vector<WorldPt3> vertices = curve->nurbs.empty() ? *curve->points : curve->nurbs.front().points;
    vertices.push_back({vertex.x, vertex.y, curve->grownIn3D ? vertex.z : 0});
    // The vertices were copied above, so points can be emptied; from now on the piece alone holds
    // them. It is built anew from vertices and degree, and nothing else of the old piece is
    // carried over.
    curve->points.clear();
    curve->nurbs = {Nurbs::Clamped(vertices, curve->grownDegree)};
    Doc().Changed(curve);
    return true;
}

bool HostSDK::AddNurbsPiece(MCObjectHandle curve, const NurbsPiece& piece) {
    // The piece is checked in full before it is added, so the evaluating calls below can count on
    // what Nurbs::IsValid demands.
    if (!curve || curve->kind != ObjectKinds::NurbsCurve || !IsFinite(piece) || !Nurbs::IsValid(piece))
        return false;
    curve->nurbs.push_back(piece);
    Doc().Changed(curve);
    return true;
}

int32_t HostSDK::NurbsCurveGetNumPieces(MCObjectHandle curve) {
    const auto* pieces = PiecesOf(curve);
    return pieces ? int32_t(pieces->size()) : 0;
}

bool HostSDK::NurbsGetPiece(MCObjectHandle curve, int32_t piece, NurbsPiece& outPiece) {
    const NurbsPiece* found = PieceOf(curve, piece);
    if (found)
        outPiece = *found;
    return found != nullptr;
}

int32_t HostSDK::NurbsGetNumPts(MCObjectHandle curve, int32_t piece) {
    const NurbsPiece* found = PieceOf(curve, piece);
    return found ? int32_t(found->points.size()) : 0;
}

bool HostSDK::NurbsGetPt3D(MCObjectHandle curve, int32_t piece, int32_t index, WorldPt3& point) {
    const NurbsPiece* found = PieceOf(curve, piece);
    if (!found || !InRange(index, found->points.size()))
        return false;
    point = found->points[size_t(index)];
    return true;
}

// Writes through the pointer from PieceOf into the curve's own piece. Only this one point changes;
// the rest of the piece stays as it is.
bool HostSDK::NurbsSetPt3D(MCObjectHandle curve, int32_t piece, int32_t index, const WorldPt3& point) {
    NurbsPiece* found = PieceOf(curve, piece);
    if (!found || !InRange(index, found->points.size()) || !IsFinite(point))
        return false;
    found->points[size_t(index)] = point;
    Doc().Changed(curve);
    return true;
}

bool HostSDK::NurbsCurveEvaluatePoint(MCObjectHandle curve, int32_t piece, double parameter,
                                      WorldPt3& point) {
    const NurbsPiece* found = PieceOf(curve, piece);
    if (!found)
        return false;
    const auto [start, end] = Nurbs::Range(*found);
    // Both ends of the range are valid, and a parameter beyond them is refused rather than
    // clamped. For a range of 0 to 2, the value 2 is evaluated and 2.1 fails.
    if (parameter < start || parameter > end)
        return false;
    point = Nurbs::Evaluate(*found, parameter);
    return true;
}

double HostSDK::NurbsCurveGetLength(MCObjectHandle curve) {
    const auto* pieces = PiecesOf(curve);
    if (!pieces)
        return 0;
    const std::vector<Nurbs::Station> stations = Nurbs::Stations(*pieces);
    // The length in a station is counted from the start of the curve, so the last station holds
    // the total. No stations means a length of 0.
    return stations.empty() ? 0 : stations.back().length;
}

// The length is given as a fraction of the whole curve, not as a distance.
bool HostSDK::GetPointAndParameterOnNurbsCurveAtGivenLength(MCObjectHandle curve, double fraction,
                                                            WorldPt3& point, int32_t& piece,
                                                            double& parameter) {
    const auto* pieces = PiecesOf(curve);
    Nurbs::Station station;
    // The result goes into a local station first, so the three outputs keep their values when the
    // call fails.
    if (!pieces || !Nurbs::AtLengthFraction(*pieces, fraction, station))
        return false;
    point = station.point;
    piece = station.piece;
    parameter = station.parameter;
    return true;
}

// Inside an undo event the curve is recorded as created, so that undo removes it; a replaced original was
// recorded by its deletion and comes back.
MCObjectHandle HostSDK::ConvertToNurbs(MCObjectHandle object, bool keepOriginal) {
    HostObject* curve = Doc().ConvertToNurbs(object, keepOriginal);
    if (curve && Doc().Journal().IsOpen())
        Doc().RecordUndo(UndoRecordKind::AfterSwap, curve);
    return curve;
}

MCObjectHandle HostSDK::ExtrudeAlongPath(MCObjectHandle path, MCObjectHandle profile) {
    return Doc().ExtrudeAlongPath(path, profile);
}

MCObjectHandle HostSDK::CreateExtrude(MCObjectHandle profile, double bottom, double top) {
    return Doc().CreateExtrude(profile, bottom, top);
}

bool HostSDK::GetExtrudeValues(MCObjectHandle extrude, double& bottom, double& top) {
    // Contains comes first, so the kind is read only from a handle that the document knows.
    if (!Doc().Contains(extrude) || extrude->kind != ObjectKinds::Extrude)
        return false;
    bottom = extrude->extrusion.bottom;
    top = extrude->extrusion.top;
    return true;
}

bool HostSDK::GetWallShape(MCObjectHandle wall, WorldPt& start, WorldPt& end, double& thickness,
                           double& height) {
    if (!Doc().Contains(wall) || wall->kind != ObjectKinds::Wall || wall->points.size() != 2)
        return false;
    // Wall points are stored relative to the wall's matrix, so they are transformed before they
    // are handed out. A point at (0, 0) under a matrix that only shifts by (10, 5) comes back as
    // (10, 5). The height of the points is dropped.
    const WorldPt3 first = Apply(wall->matrix, wall->points[0]);
    const WorldPt3 last = Apply(wall->matrix, wall->points[1]);
    start = {first.x, first.y};
    end = {last.x, last.y};
    thickness = wall->wall.thickness;
    height = wall->wall.height;
    return true;
}

bool HostSDK::SetExtrudeValues(MCObjectHandle extrude, double bottom, double top) {
    // Equal values are refused because the extrusion would have no height. A bottom above the top
    // is accepted and stored as given.
    if (!Doc().Contains(extrude) || extrude->kind != ObjectKinds::Extrude || !IsFinite(bottom) ||
        !IsFinite(top) || bottom == top)
        return false;
    Doc().Changed(extrude);
    extrude->extrusion = {bottom, top};
    return true;
}

void HostSDK::MoveObject(MCObjectHandle object, const WorldPt3& offset) {
    if (!Doc().Owns(object) || !IsFinite(offset))
        return;
    Log("MoveObject(" + Document::Label(object) + ")");
    // The document is changed first, so that the update and the wall regeneration that follow work
    // from the new position.
    Doc().Move(object, offset);
    TransformMatrix move;
    move.offset = offset;
    fApp.ObjectUpdates().ObjectChanged(object, move); // state 1 carrying the move
    RegenerateMovedWall(object);
}

MCObjectHandle HostSDK::OffsetPolyObject(MCObjectHandle object, double distance) {
    // The new polygons go into the object's own container, so that must be able to hold objects.
    if (!IsFinite(distance) || !Doc().Contains(object) || !Document::IsContainer(object->container))
        return nullptr;
    const ClipperLib::Path outline = ClosedPlanOutline(object);
    if (outline.empty())
        return nullptr;
    ClipperLib::ClipperOffset offset;
    offset.AddPath(outline, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths parts;
    // Clipper works on integer coordinates, so the distance needs the same scale as the outline. A
    // positive distance grows the shape and a negative one shrinks it.
    offset.Execute(parts, distance * kClipperScale);
    // Shrinking too far leaves nothing, as when a 4 by 4 square is offset by -3. The original is
    // still in place then, because it is deleted only at the end.
    if (parts.empty())
        return nullptr;
    Log("OffsetPolyObject(" + Document::Label(object) + ")");
    HostObject* first = nullptr;
    // Shrinking a shape with a narrow waist can split it, so each part becomes a polygon of its
    // own with the original's class and selection. Only the first is returned; the others are in
    // the same container.
    for (const ClipperLib::Path& part : parts) {
        HostObject* polygon = Doc().CreateObject(ObjectKinds::Polygon, object->container);
        polygon->classIndex = object->classIndex;
        Doc().SetSelected(polygon, object->selected);
        polygon->points = FromClipperPath(part);
        if (!first)
            first = polygon;
    }
    // Deleted last, since the loop still reads the container, class and selection from the
    // original.
    Doc().Delete(object);
    return first;
}

} // namespace Standin
