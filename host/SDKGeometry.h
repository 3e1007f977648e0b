#pragma once
// Geometry objects of the document: loci, polygons and polylines, rectangles, NURBS curves, extrusions
// along a path, walls and their breaks, and moving objects. New objects go to the end of the active layer.
// Coordinates are those of the object's container; the members of a plug-in object are in the object's own
// coordinates. A point, angle, offset or matrix that is not finite is refused (ISDK.h): a creation answers
// null and makes nothing, a setter answers false, a move or transform does nothing.

#include "host/HostTypes.h"

#include <vector>

// One piece of a NURBS curve: its degree, its control points with one weight each, and its knot vector of
// (control point count + degree + 1) values that never decrease. The curve of a piece runs over the knots
// from the one at index `degree` to the one at index (control point count); it is clamped when the first
// and last degree + 1 knots are equal, and then starts at its first control point and ends at its last.
// The pieces of a curve follow one another, each starting where the one before ends.
struct NurbsPiece {
    int16_t degree = 1;
    std::vector<WorldPt3> points;
    std::vector<double> weights;
    std::vector<double> knots;
    friend bool operator==(const NurbsPiece&, const NurbsPiece&) = default;
};

// Kinds of the shapes that only the geometry operations make.
namespace ObjectKinds {
inline constexpr ObjectKind RoundedRectangle = 13;
inline constexpr ObjectKind LoftSurface = 113;
} // namespace ObjectKinds

// How the outline of a polygon or polyline runs through a vertex.
enum class EVertexType : int16_t { Corner = 0, Bezier = 1, Cubic = 2, Arc = 3, Radius = 4 };

// A break of a wall: what it holds besides its place along the wall. Of kind 1 (kWallBreakKind_Object) the
// wall holds a copy of `object`, `height` above its base; the other values are kept with the break as given.
struct WallBreakRecord {
    MCObjectHandle object = nullptr;
    int16_t code = 0;
    double height = 0;
    int16_t flag = 0;
    int64_t tag = 0;
    int16_t mode = 0;
    int16_t option = 0;
    friend bool operator==(const WallBreakRecord&, const WallBreakRecord&) = default;
};

// The kind of wall break that inserts an object into the wall.
inline constexpr int16_t kWallBreakKind_Object = 1;

// What the host tells of an object that changed its position: the offset by which it moved.
struct SObjectPositionChange {
    WorldPt3 offset;
};

class ISDKGeometry {
public:
    // A locus of the plan (kind 17) or in space (kind 9), placed at the point.
    virtual MCObjectHandle CreateLocus(const WorldPt& point) = 0;
    virtual MCObjectHandle CreateLocus3D(const WorldPt3& point) = 0;
    // A line of the plan (kind 2) from the start to the end point.
    virtual MCObjectHandle CreateLine(const WorldPt& start, const WorldPt& end) = 0;
    // The start and end point of a line of the plan; false for any other object.
    virtual bool GetLinePoints(MCObjectHandle line, WorldPt& start, WorldPt& end) = 0;

    // Empty vertex objects: a polygon (kind 5, closed), a polyline (kind 21, open) or a 3D polygon (kind 25,
    // open). The vertex operations take these three kinds; the plan kinds keep every z at 0. Indexes count
    // from 0; an index out of range or another kind of object answers false (0 vertices).
    virtual MCObjectHandle CreatePolygon() = 0;
    virtual MCObjectHandle CreatePolyline() = 0;
    virtual MCObjectHandle Create3DPolygon() = 0;
    virtual int32_t GetVertexCount(MCObjectHandle poly) = 0;
    virtual bool GetVertex(MCObjectHandle poly, int32_t index, WorldPt3& vertex) = 0;
    virtual bool SetVertex(MCObjectHandle poly, int32_t index, const WorldPt3& vertex) = 0;
    virtual bool AddVertex(MCObjectHandle poly, const WorldPt3& vertex) = 0;
    virtual bool DeleteVertex(MCObjectHandle poly, int32_t index) = 0;
    virtual bool IsPolyClosed(MCObjectHandle poly) = 0;
    virtual void SetPolyClosed(MCObjectHandle poly, bool closed) = 0;
    // The radius with which a polygon or polyline (kinds 5 and 21) rounds the vertex: its outline leaves
    // the two segments where a circle of that radius touches both and runs round that circle (the touching
    // points kept within the segments). 0, the default, is a sharp corner; the ends of an open outline stay
    // corners. False for another kind of object, an index out of range or a radius below 0 or not finite.
    virtual bool SetVertexArcRadius(MCObjectHandle poly, int32_t index, double radius) = 0;
    virtual bool GetVertexArcRadius(MCObjectHandle poly, int32_t index, double& radius) = 0;
    // The kind of a vertex of a polygon or polyline (kinds 5 and 21); a new vertex is a corner. False for
    // another kind of object or an index out of range.
    virtual bool SetVertexType(MCObjectHandle poly, int32_t index, EVertexType type) = 0;
    virtual bool GetVertexType(MCObjectHandle poly, int32_t index, EVertexType& type) = 0;

    // A rectangle (kind 3) spanned by two opposite corners.
    virtual MCObjectHandle CreateRectangle(const WorldPt& corner, const WorldPt& oppositeCorner) = 0;
    // An oval (kind 6) inscribed in the rectangle of two opposite corners: a circle in a square.
    virtual MCObjectHandle CreateOval(const WorldPt& corner, const WorldPt& oppositeCorner) = 0;
    // An arc (kind 12) of the oval inscribed in that rectangle, from the start angle over the sweep angle
    // (degrees, counter-clockwise from the x axis).
    virtual MCObjectHandle CreateArc(const WorldPt& corner, const WorldPt& oppositeCorner, double startAngle,
                                     double sweepAngle) = 0;

    // NURBS curves (kind 111). A new curve has no pieces; a piece that does not fit its own description
    // (see NurbsPiece, weights above 0, every value finite) is refused. Pieces and points count from 0.
    virtual MCObjectHandle CreateNurbsCurve() = 0;
    // A curve started at the point and grown by Add3DVertex, as a tool makes it from its clicks: its
    // vertices are the control points of one clamped piece with evenly spaced knots, of the degree asked
    // for (at least 1) or, while there are too few vertices for it, of one less than their count. Until its
    // second vertex it has no piece. Without `is3D` every z is 0. Null for a degree below 1.
    virtual MCObjectHandle CreateNurbsCurve(const WorldPt3& start, bool is3D, int16_t degree) = 0;
    // Appends a vertex to a curve made by the call above; the curve is recomputed at once whatever the
    // flag asks. False for any other object.
    virtual bool Add3DVertex(MCObjectHandle curve, const WorldPt3& vertex, bool recalculate) = 0;
    virtual bool AddNurbsPiece(MCObjectHandle curve, const NurbsPiece& piece) = 0;
    virtual int32_t NurbsCurveGetNumPieces(MCObjectHandle curve) = 0;
    virtual bool NurbsGetPiece(MCObjectHandle curve, int32_t piece, NurbsPiece& outPiece) = 0;
    virtual int32_t NurbsGetNumPts(MCObjectHandle curve, int32_t piece) = 0;
    virtual bool NurbsGetPt3D(MCObjectHandle curve, int32_t piece, int32_t index, WorldPt3& point) = 0;
    virtual bool NurbsSetPt3D(MCObjectHandle curve, int32_t piece, int32_t index, const WorldPt3& point) = 0;
    // The point of a piece at a parameter within its knot range.
    virtual bool NurbsCurveEvaluatePoint(MCObjectHandle curve, int32_t piece, double parameter,
                                         WorldPt3& point) = 0;
    // The length of the whole curve.
    virtual double NurbsCurveGetLength(MCObjectHandle curve) = 0;
    // The point at a fraction (0 to 1) of the curve's length from its start, the piece it lies on and its
    // parameter there. False for a fraction outside 0 to 1 or a curve without length.
    virtual bool GetPointAndParameterOnNurbsCurveAtGivenLength(MCObjectHandle curve, double fraction,
                                                               WorldPt3& point, int32_t& piece,
                                                               double& parameter) = 0;

    // A new NURBS curve of the object placed right after it: of degree 1 through the ends of a line or the
    // vertices of a polygon, polyline, 3D polygon or rectangle, in vertex order (a vertex rounded by an arc
    // radius along short straight pieces of its arc), a closed outline running back to its first vertex; the
    // exact rational curve of degree 2 of an oval (counter-clockwise from
    // angle 0 back to it), an arc (from its start angle over its sweep) or a rounded rectangle (from the
    // right end of its top-right corner, counter-clockwise); a copy of a NURBS curve. Null for other
    // objects, fewer than two vertices, an empty oval box, an arc without sweep, and a shape so large that
    // its curve's points or weights are not finite. The original is deleted unless it is kept.
    virtual MCObjectHandle ConvertToNurbs(MCObjectHandle object, bool keepOriginal) = 0;

    // Extrudes the profile (a polygon, polyline or rectangle) along the path (a NURBS curve): a new
    // extrude-along-path object (kind 89) at the end of the active layer holding copies of the path and
    // the profile. Answers the first of the objects made, which follow one another in the layer; null
    // when nothing could be made.
    virtual MCObjectHandle ExtrudeAlongPath(MCObjectHandle path, MCObjectHandle profile) = 0;
    // A plain extrusion (kind 24) of a plan outline (a polygon, polyline, rectangle, rounded rectangle or
    // oval) straight up from the height `bottom` to the height `top`, made in the profile's container at its
    // place; the profile moves into it. Null, with nothing changed, for another profile or when `top` is not
    // above `bottom`.
    virtual MCObjectHandle CreateExtrude(MCObjectHandle profile, double bottom, double top) = 0;
    // The heights of a plain extrusion in its own coordinates. Setting them takes any two different finite
    // heights: a top below the bottom extrudes the outline downwards. False, nothing changed, for another
    // object or other heights.
    virtual bool GetExtrudeValues(MCObjectHandle extrude, double& bottom, double& top) = 0;
    virtual bool SetExtrudeValues(MCObjectHandle extrude, double bottom, double top) = 0;

    // Moves the object by the offset: the vertices of lines, vertex objects, rectangles and curves, the
    // members of a group, the placement of every other object. A plug-in object then gets object state 1
    // whose matrix is the move: no turn, the offset as its offset.
    virtual void MoveObject(MCObjectHandle object, const WorldPt3& offset) = 0;

    // Replaces a closed outline (a polygon, a closed polyline or a rectangle) by its outline offset in plan
    // by the distance: outwards for a positive distance, inwards for a negative one, corners kept sharp up
    // to twice the distance away and cut square beyond. The result is a new polygon at the end of the
    // object's container with the object's class and selection, one polygon per separate part; the object
    // is deleted. Answers the first new polygon; null, with the object left as it is, for other objects and
    // when nothing is left of the outline.
    virtual MCObjectHandle OffsetPolyObject(MCObjectHandle object, double distance) = 0;

    // --- Profiles and lofts ---
    // A rectangle with rounded corners (kind 13) spanned by two opposite corners; each corner is a quarter
    // of an ellipse of the given x and y diameters, which are kept within the rectangle's width and height.
    virtual MCObjectHandle CreateRRectangle(const WorldPt& corner, const WorldPt& oppositeCorner,
                                            double xCornerDiameter, double yCornerDiameter) = 0;
    // Replaces a plan shape (rectangle, rounded rectangle, oval) by a closed polygon (kind 5) of its outline
    // at the same place in its container, with its class; curved parts become short straight segments. A
    // polygon or polyline is answered as it is; null, with nothing changed, for other objects.
    virtual MCObjectHandle ConvertToPolygon(MCObjectHandle shape) = 0;
    // Makes the hole (a polygon or polyline) a hole of the outer polygon or polyline: the outer object
    // becomes a closed polyline holding the hole's outline, and the hole object is deleted. False, with
    // nothing changed, for other objects or when the hole has fewer than three vertices.
    virtual bool AddHoleToPolyline(MCObjectHandle outer, MCObjectHandle hole) = 0;
    // Transforms the object by the matrix: the vertices of lines, vertex objects and curves, the members of
    // a group; every other object takes the matrix after its own. Plan kinds keep z at 0. A plug-in object
    // then gets object state 1 whose matrix is this one.
    virtual void TransformObject(MCObjectHandle object, const TransformMatrix& matrix) = 0;
    // A loft surface (kind 113) at the end of the active layer through the curves of a group (NURBS curves,
    // polygons, polylines or 3D polygons, in member order), holding a copy of each as a section. `ruled`
    // joins the sections by straight lines, `capped` closes its two ends, `solid` makes a solid body. Null
    // when the group holds fewer than two such curves.
    virtual MCObjectHandle CreateLoftSurfaces(MCObjectHandle curvesGroup, bool ruled, bool capped,
                                              bool solid) = 0;
    // A straight wall (kind 68): the ends of its centre line in the plan, its thickness and its height.
    // False, leaving the values alone, for any other object.
    virtual bool GetWallShape(MCObjectHandle wall, WorldPt& start, WorldPt& end, double& thickness,
                              double& height) = 0;

    // Wall breaks. A break of kind 1 inserts a copy of the record's object into the wall: the copy stands
    // `offset` along the centre line from the wall's start and `height` above the wall's base, turned as the
    // object is, with its parameters, records and contents; the host sends it no object state. The wall is
    // its parent (ParentObject): a traversal descending into every container (option 64) visits it, one of
    // the layers alone does not. It belongs to the wall: it moves, turns and is duplicated with it, goes
    // when its break or the wall is deleted (deleting the copy deletes its break), and regenerates when the
    // wall does or moves. A wall's break is saved, undone and duplicated with it.
    // The host records nothing in the undo event: a caller that wants the break undone records the wall
    // first. AddBreak answers false, adding nothing, for another object than a wall, a wall without length,
    // another kind than 1, an offset outside 0 to the wall's length, a height that is not finite or a record
    // without an object of the drawing that can be copied (not a layer, a definition or the wall itself).
    virtual bool AddBreak(MCObjectHandle wall, double offset, int16_t kind,
                          const WallBreakRecord& record) = 0;
    // The wall's breaks in the order added: their number (0 for another object), and one of them by index
    // from 0 with its record's object the copy the wall holds; false for an index out of range.
    virtual int32_t GetNumBreaks(MCObjectHandle wall) = 0;
    virtual bool GetBreak(MCObjectHandle wall, int32_t index, double& offset, int16_t& kind,
                          WallBreakRecord& record) = 0;
    // Deletes the break and the copy it holds (recorded in the open undo event as a deleted object); false
    // for an index out of range.
    virtual bool DeleteBreak(MCObjectHandle wall, int32_t index) = 0;
    // Moves the break at the index to `offset` along the wall and gives it the record's values, its height
    // among them; the break keeps the copy it holds (the record's object is not read), which stands at the
    // new place as a new break's would. The host records nothing in the undo event, as for AddBreak. False,
    // nothing changed, for an index out of range or a place AddBreak refuses.
    virtual bool SetBreak(MCObjectHandle wall, int32_t index, double offset,
                          const WallBreakRecord& record) = 0;

protected:
    ~ISDKGeometry() = default;
};
