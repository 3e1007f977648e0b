#pragma once
// The wrapper of a plug-in object drawn along a path curve: it reads the path once, as a 3D polygon and as
// its plan projection, and offers what every path-shaped object needs: the path with or without the
// object's matrix, the direction of its ends, slopes, reversing, the cross-section profile of a pipe, duct
// or cable carrier and a loft between two profiles. A wrapper lives for one host call.

#include "definitions/ElectricalTypes.h"
#include "definitions/MEPMaterial.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon2D.h"
#include "host/VWPolygon3D.h"
#include "host/VWTransformMatrix.h"

namespace VWFC::VWObjects {

// Scales the vector to length 1; a vector whose coordinates are all within the world-coordinate tolerance
// of 0 is left as it is.
void NormalizeVector3D(WorldPt3& vector);

class VWPathObj : public VWParametricObj {
public:
    // The event result of a regeneration that went through.
    static constexpr int32_t kObjectEventNoError = -2;

    explicit VWPathObj(MCObjectHandle object);
    virtual ~VWPathObj() = default;

    // With `redraw` false nothing happens. With true the members the object drew are deleted (its path and
    // profile group stay) and ReDrawObject draws it anew; its result is answered.
    virtual int32_t RecalculateObject(bool redraw);
    // Draws the path inside the object: a 3D polygon of the 3D path and a polygon of the plan path.
    virtual int32_t ReDrawObject();

    // The path in the object's coordinates, or placed by the object's matrix with `withMatrix`.
    void GetPolygon(VWFC::Math::VWPolygon3D& polygon, bool withMatrix) const;
    void GetPolygon(VWFC::Math::VWPolygon2D& polygon, bool withMatrix) const;

    // The points of a NURBS curve as the host keeps them, piece by piece: every point of a piece but its
    // last, which starts the next piece; after the last piece its last point, unless it lies within 0.01 of
    // the point appended before it from that piece. No evaluation of the curve is done.
    static VWFC::Math::VWPolygon3D GetPolygonFromNurbs(MCObjectHandle curve);
    // The vertices of a path object as a 3D polygon: a 2D polygon or polyline at height 0, a 3D polygon, or a
    // NURBS curve (GetPolygonFromNurbs); empty for anything else.
    static VWFC::Math::VWPolygon3D ReadPath(MCObjectHandle path);
    // The path of a plug-in object on a path, in the object's coordinates, as a wrapper reads it but
    // without one (searches read every candidate's path); empty for none.
    static VWFC::Math::VWPolygon3D ReadObjectPath(MCObjectHandle object);

    // A new plan profile centred on the origin, width along x and height along y: a copy of the first
    // drawing member of the object's profile group when it has one, else the outline of the dimension's
    // shape, with the inner outline as a hole when `hollow`. Cable carriers other than conduits, except at
    // junctions, get an open channel (ladders and trays without cover, rectangular only) or a closed tube.
    // Null when the outer size is within 0.1 of 0 or the shape is unknown. The caller deletes the profile.
    MCObjectHandle CreateExtrudeShape(const sMEPDimension& dimension, bool hollow, bool cableCarrier,
                                      MEP::Electrical::eCableCarrierType carrierType, bool trayHasCover,
                                      MEP::eComponentType componentType);
    // A loft surface from the solid profile of `start` centred on the first path vertex to that of `end`
    // centred on the second vertex (or on `endPoint` when it is not the origin), both turned by `rotation`
    // degrees and set square to the first path segment. Null for a path of fewer than two vertices.
    MCObjectHandle CreateLoftSurface(const sMEPDimension& start, const sMEPDimension& end, double rotation,
                                     const VWFC::Math::VWPoint3D& endPoint);

    // Store a new path whose heights fall from the first vertex: evenly to the last vertex's height, or by
    // `slope` (height per plan length). A vertex straight above or below the one before keeps its height.
    // The object is not reset and this wrapper keeps the path it read.
    void DivideSlope();
    void ApplySlope(double slope);
    // The fall from the first to the last vertex per plan length of the path: the slope that ApplySlope
    // keeps the last vertex's height with. 0 for a path of fewer than two vertices or without plan length.
    double GetPlanFall() const;

    // Reverses the stored path of a plug-in object (a polygon, polyline or NURBS curve; a 3D polygon stays
    // as it is) and resets the object.
    static void ReversePath(MCObjectHandle object);

    // The unit direction of the first (`first`) or last path segment in the object's coordinates; the zero
    // vector for a segment without length, (1e100, 1e100, 1e100) for a path of fewer than two vertices.
    WorldPt3 GetDirection(bool first) const;

    // Text labels in the drawing, each put into the named class when it exists and aligned by the wrapped
    // object's parameters named `justificationParam` and `alignmentParam`. At custom control point `index`
    // (only when the object has its parameter "ControlPoint" + two-digit index + "X"); at vertex `index`
    // of the polygon; in the middle of the segment that holds the half-way point of the polygon's plan
    // length (at the origin for a polygon without length), with `rotate` turned along that segment so
    // that it reads from the left.
    MCObjectHandle AddLabelOnCP(int index, const TXString& text, const TXString& className,
                                const TXString& justificationParam, const TXString& alignmentParam);
    MCObjectHandle AddLabelOnV(const VWFC::Math::VWPolygon3D& polygon, size_t index, const TXString& text,
                               const TXString& className, const TXString& justificationParam,
                               const TXString& alignmentParam);
    MCObjectHandle AddLabelOnPolyMid(const VWFC::Math::VWPolygon3D& polygon, const TXString& text,
                                     const TXString& className, const TXString& justificationParam,
                                     const TXString& alignmentParam, bool rotate);

protected:
    // Reads the path curve into the two polygons; kinds other than polygons, polylines, 3D polygons and
    // NURBS curves leave them empty.
    void _LoadPathInfo();
    // Writes "StartOffset", "EndOffset" and "Slope" of the path read (0 for a `length` of 0) and the height
    // range of the object's drawn members, those of kinds other than 0 and 90 whose box is not inverted, as
    // "TopElevation" and "BottomElevation". The range starts at the path's first vertex, so that it holds the
    // level the object hangs at even when its origin lies elsewhere (a path that keeps its heights in its
    // vertices). Nothing for a path of fewer than two vertices.
    void WritePathConstraints(double length);

    MCObjectHandle fPathHandle = nullptr;
    VWFC::Math::VWPolygon3D f3DPath;
    VWFC::Math::VWPolygon2D f2DPath;

private:
    // The object's matrix with `withMatrix`, else the identity.
    VWFC::Math::VWTransformMatrix Placement(bool withMatrix) const;
    void StoreSlope(double slope);
};

} // namespace VWFC::VWObjects
