/*
 * Turns the path of a parametric object into vertex lists and works from these: it draws them,
 * writes heights and slope to parameters, builds profiles and lofted bodies, regrades the path and
 * places labels. The constructor reads the path into f3DPath, with f2DPath as its plan, and later
 * queries use these members. StoreSlope changes the stored path but not the members, which keep
 * the old vertices until _LoadPathInfo runs again. WritePathConstraints measures what the object
 * contains, so it belongs after drawing. Profiles come from CreateExtrudeShape, which
 * CreateLoftSurface calls for both ends.
 */
#include "components/VWPathObj.h"

#include "components/PathLabels.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityContents.h"
#include "services/UtilityGeometry.h"
#include "services/UtilityPaths.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr double kPointTolerance = 0.01;
constexpr double kSizeTolerance = 0.1;
// Members of a profile group that are no drawing.
constexpr ObjectKind kSkippedProfileKinds[] = {0, 90};
// Whether the host smooths an outline when it converts it into a curve (false keeps the vertices).
constexpr int16_t kSmoothingVariable = 1160;

bool NearlyZero(double size) {
    return MathUtils::Equalish(size, 0, kSizeTolerance);
}

VWPolygon3D WithZ0(const VWPolygon2D& polygon) {
    VWPolygon3D result({}, polygon.IsClosed());
    for (const VWPoint2D& vertex : polygon.GetVertices())
        result.AddVertex({vertex, 0});
    return result;
}

// A shape centred on the origin spanning the width along x and the height along y.
MCObjectHandle CreateRectangle(double width, double height) {
    return gSDK->CreateRectangle({-width / 2, height / 2}, {width / 2, -height / 2});
}
MCObjectHandle CreateOval(double width, double height) {
    return gSDK->CreateOval({-width / 2, height / 2}, {width / 2, -height / 2});
}
MCObjectHandle CreateRRectangle(double width, double height, double cornerDiameter) {
    return gSDK->CreateRRectangle({-width / 2, height / 2}, {width / 2, -height / 2}, cornerDiameter,
                                  cornerDiameter);
}

// The hole of a hollow rectangular or oval profile; null when it has none.
MCObjectHandle CreateAngularHole(const sMEPDimension& dimension, bool cableCarrier,
                                 MEP::Electrical::eCableCarrierType carrierType, bool trayHasCover,
                                 MEP::eComponentType componentType, double cornerDiameter) {
    using namespace MEP::Electrical;
    const double wI = dimension.width.inner;
    const double hI = dimension.height.inner;
    const bool rectangular = dimension.shape == MEP::kRectangular;
    // Outside cable carriers, and for conduits and junctions, the hole repeats the outer shape; a
    // rounded one gets the outer corner diameter.
    if (!cableCarrier || carrierType == kCableConduit || componentType == MEP::kJunction)
        return rectangular ? CreateRectangle(wI, hI) : CreateRRectangle(wI, hI, cornerDiameter);
    if (carrierType == kCableLadder || (carrierType == kCableTray && !trayHasCover)) {
        // The open section exists for rectangles only. With an outer height of 100 and an inner
        // size of 190 by 90 the hole runs from y 50 down to -45, so the top is open and the bottom
        // stays 5 thick.
        if (!rectangular || wI <= 0 || hI <= 0)
            return nullptr;
        // The channel runs up through the top wall, leaving a U-shaped section.
        return gSDK->CreateRectangle({-wI / 2, dimension.height.outer / 2}, {wI / 2, -hI / 2});
    }
    return rectangular ? CreateRectangle(wI, hI) : CreateOval(wI, hI);
}

bool TakesHole(ObjectKind kind) {
    return kind == ObjectKinds::Rectangle || kind == ObjectKinds::Polygon || kind == ObjectKinds::Polyline;
}

// The outer shape as a polygon with the hole attached; the hole goes when it cannot be attached.
MCObjectHandle JoinProfile(MCObjectHandle outer, MCObjectHandle hole) {
    outer = gSDK->ConvertToPolygon(outer);
    if (hole && outer && TakesHole(gSDK->GetObjectType(outer))) {
        hole = gSDK->ConvertToPolygon(hole);
        if (hole && gSDK->AddHoleToPolyline(outer, hole)) {
            gSDK->ResetObject(outer); // the host makes the polyline with its hole a valid profile
            return outer;
        }
    }
    // Reached with a hole only when it was not attached. Deleting it keeps a loose shape from
    // staying behind, and the outer shape is returned solid.
    if (hole)
        gSDK->DeleteObject(hole);
    return outer;
}

// A solid profile: the width and height sizes exchanged for angular shapes, no inner sizes.
sMEPDimension LoftDimension(sMEPDimension dimension) {
    if (dimension.shape == MEP::kRectangular || dimension.shape == MEP::kOval)
        std::swap(dimension.width, dimension.height);
    dimension.width.inner = 0;
    dimension.height.inner = 0;
    return dimension;
}

} // namespace

void NormalizeVector3D(WorldPt3& vector) {
    const VWPoint3D v(vector);
    // A vector of nearly no length stays unchanged, since dividing by its magnitude would give no
    // usable direction. Callers have to expect a result that is not of length one.
    if (v.Equal({}, kNearlyEqualEpsilonForWorldCoords))
        return;
    vector = (v / v.Magnitude()).AsWorldPt3();
}

VWPathObj::VWPathObj(MCObjectHandle object) : VWParametricObj(object) {
    _LoadPathInfo();
}

// Without an object or a path both polygons end up empty, which is why methods that need a segment
// first test the vertex count.
void VWPathObj::_LoadPathInfo() {
    fPathHandle = fObject ? gSDK->GetCustomObjectPath(fObject) : nullptr;
    f3DPath = ReadPath(fPathHandle);
    f2DPath = f3DPath.Get2DPolygon();
}

VWPolygon3D VWPathObj::ReadObjectPath(MCObjectHandle object) {
    return ReadPath(object ? gSDK->GetCustomObjectPath(object) : nullptr);
}

VWPolygon3D VWPathObj::ReadPath(MCObjectHandle path) {
    switch (path ? gSDK->GetObjectType(path) : ObjectKind{0}) {
    case ObjectKinds::Polygon:
    case ObjectKinds::Polyline:
        return WithZ0(VWPolygon2DObj(path).GetPolygon());
    case ObjectKinds::Polygon3D:
        return VWPolygon3DObj(path).GetPolygon();
    case ObjectKinds::NurbsCurve:
        return GetPolygonFromNurbs(path);
    // No path, or one of another kind, reads as an empty polygon rather than as an error.
    default:
        return {};
    }
}

int32_t VWPathObj::RecalculateObject(bool redraw) {
    if (!redraw)
        return kObjectEventNoError;
    // The old contents go first; otherwise each regeneration would add another pair of polygons to
    // those already in the object.
    Utility::ClearParametricObjectContents(fObject, false, false);
    return ReDrawObject();
}

int32_t VWPathObj::ReDrawObject() {
    gSDK->AddObjectToContainer(VWPolygon3DObj(f3DPath), fObject);
    gSDK->AddObjectToContainer(VWPolygon2DObj(f2DPath), fObject);
    return kObjectEventNoError;
}

// Works on a copy, so the member keeps the object's own coordinates. withMatrix places the
// vertices by the object's matrix; without it they come out as they are.
void VWPathObj::GetPolygon(VWPolygon3D& polygon, bool withMatrix) const {
    polygon = f3DPath;
    const VWTransformMatrix placement = Placement(withMatrix);
    for (size_t i = 0; i < polygon.GetVertexCount(); ++i)
        polygon.SetVertexAt(i, placement.PointTransform(polygon.GetVertexAt(i)));
}

void VWPathObj::GetPolygon(VWPolygon2D& polygon, bool withMatrix) const {
    polygon = f2DPath;
    const VWTransformMatrix placement = Placement(withMatrix);
    for (size_t i = 0; i < polygon.GetVertexCount(); ++i)
        polygon.SetVertexAt(i, placement.PointTransform({polygon.GetVertexAt(i), 0}).AsVWPoint2D());
}

VWTransformMatrix VWPathObj::Placement(bool withMatrix) const {
    return withMatrix ? GetTransformMatrix() : VWTransformMatrix();
}

// Stores the heights of the path ends, their slope and the vertical extent of the object. The
// length comes from the caller, and 0 gives slope 0 instead of a division by zero. With an origin
// at 3000, ends at 0 and 50 and a length of 1000 the offsets are 3000 and 3050 and the slope is
// 0.05. A rise counts positive here, while GetPlanFall counts a fall positive.
void VWPathObj::WritePathConstraints(double length) {
    const VWPolygon3D& path = f3DPath;
    const size_t count = path.GetVertexCount();
    if (count < 2)
        return;
    TransformMatrix matrix;
    GetObjectMatrix(matrix);
    const double originZ = matrix.offset.z;
    const double startOffset = originZ + path.GetVertexAt(0).z;
    const double endOffset = originZ + path.GetVertexAt(count - 1).z;
    SetParamReal("StartOffset", startOffset);
    SetParamReal("EndOffset", endOffset);
    SetParamReal("Slope", length == 0 ? 0 : (endOffset - startOffset) / length);

    // Starting from the path's first vertex keeps the range valid when no member counts. The
    // origin height is added once, at the end, as the range is gathered in the object's own
    // coordinates.
    double top = path.GetVertexAt(0).z;
    double bottom = top;
    for (MCObjectHandle member = gSDK->FirstMemberObj(fObject); member; member = gSDK->NextObject(member)) {
        const ObjectKind kind = gSDK->GetObjectType(member);
        if (kind == 0 || kind == 90)
            continue;
        const WorldCube cube = gSDK->GetObjectCube(member);
        if (cube.IsEmpty())
            continue;
        top = std::max(top, cube.upper.z);
        bottom = std::min(bottom, cube.lower.z);
    }
    SetParamReal("TopElevation", top + originZ);
    SetParamReal("BottomElevation", bottom + originZ);
}

// Collects the points of the curve piece by piece, leaving out the last point of a piece because
// the next piece is taken to begin there. The final piece adds its last point: pieces of 4 and 3
// points give 3, 2 and 1, so 6 vertices.
VWPolygon3D VWPathObj::GetPolygonFromNurbs(MCObjectHandle curve) {
    VWPolygon3D polygon;
    const int32_t pieces = gSDK->NurbsCurveGetNumPieces(curve);
    for (int32_t piece = 0; piece < pieces; ++piece) {
        const int32_t points = gSDK->NurbsGetNumPts(curve, piece);
        VWPoint3D appended(kUnsetWorldPt3);
        WorldPt3 point;
        for (int32_t index = 0; index + 1 < points; ++index)
            if (gSDK->NurbsGetPt3D(curve, piece, index, point)) {
                appended = point;
                polygon.AddVertex(appended);
            }
        // A last point that coincides with the one just added is dropped, so the polygon does not
        // end in a segment without length.
        if (piece == pieces - 1 && gSDK->NurbsGetPt3D(curve, piece, points < 2 ? 1 : points - 1, point) &&
            !MathUtils::Equalish(VWPoint3D(point), appended, kPointTolerance))
            polygon.AddVertex(point);
    }
    return polygon;
}

MCObjectHandle VWPathObj::CreateExtrudeShape(const sMEPDimension& dimension, bool hollow, bool cableCarrier,
                                             MEP::Electrical::eCableCarrierType carrierType,
                                             bool trayHasCover, MEP::eComponentType componentType) {
    // A shape in the object's profile group takes precedence over the dimensions. The caller gets
    // a duplicate, so it can change or delete the result without touching the group.
    if (const MCObjectHandle group = fObject ? gSDK->GetCustomObjectProfileGroup(fObject) : nullptr)
        for (MCObjectHandle member = gSDK->FirstMemberObj(group); member; member = gSDK->NextObject(member))
            if (std::ranges::find(kSkippedProfileKinds, gSDK->GetObjectType(member)) ==
                std::end(kSkippedProfileKinds))
                return gSDK->DuplicateObject(member);

    const double wO = dimension.width.outer;
    const double wI = dimension.width.inner;
    const double hO = dimension.height.outer;
    const double hI = dimension.height.inner;
    switch (dimension.shape) {
    case MEP::kRound: {
        // Sizes within 0.1 of zero count as missing: without an outer size there is no profile,
        // without an inner one the profile is solid.
        if (NearlyZero(wO))
            return nullptr;
        const MCObjectHandle hole = hollow && !NearlyZero(wI) ? CreateOval(wI, wI) : nullptr;
        return JoinProfile(CreateOval(wO, wO), hole);
    }
    case MEP::kRectangular:
    case MEP::kOval: {
        if (NearlyZero(wO) || NearlyZero(hO))
            return nullptr;
        // Two thirds of the smaller side, so 300 by 120 gives 80; the two roundings on a side then
        // cannot take up its whole length.
        const double cornerDiameter = 2 * std::min(wO, hO) / 3;
        const MCObjectHandle hole = hollow && !NearlyZero(wI) && !NearlyZero(hI)
                                        ? CreateAngularHole(dimension, cableCarrier, carrierType,
                                                            trayHasCover, componentType, cornerDiameter)
                                        : nullptr;
        const MCObjectHandle outer = dimension.shape == MEP::kRectangular
                                         ? CreateRectangle(wO, hO)
                                         : CreateRRectangle(wO, hO, cornerDiameter);
        return JoinProfile(outer, hole);
    }
    default:
        return nullptr;
    }
}

// Builds a body between two profiles, one at the first vertex and one at the end point, both set
// square to the first segment. Vertices after the second have no influence.
MCObjectHandle VWPathObj::CreateLoftSurface(const sMEPDimension& start, const sMEPDimension& end,
                                            double rotation, const VWPoint3D& endPoint) {
    if (f3DPath.GetVertexCount() < 2)
        return nullptr;
    const VWPoint3D first = f3DPath.GetVertexAt(0);
    const VWPoint3D d = f3DPath.GetVertexAt(1) - first;
    // The tilt is measured from the z axis and plan from the x axis: a level segment along y gives
    // 90 and 90, a vertical one upward 0 and 0.
    const double tilt = Utility::GetAngleBetweenVectors(d, {0, 0, 1});
    const double plan = MathUtils::Rad2Deg(std::atan2(d.y, d.x));
    // The zero point stands for no end point given, and the second vertex is used.
    const VWPoint3D p = endPoint == VWPoint3D() ? f3DPath.GetVertexAt(1) : endPoint;

    VWTransformMatrix turn;
    turn.RotateRoundPoint(0, 0, rotation, {});
    // Each profile with the end of the body it stands at: it is moved there from the origin first and then
    // set square to the path round that point, so the body starts where the path starts wherever it lies.
    const std::pair<MCObjectHandle, VWPoint3D> placed[] = {
        {CreateExtrudeShape(LoftDimension(start), false, false, MEP::Electrical::kCableTray, false,
                            MEP::kComponentNone),
         first},
        {CreateExtrudeShape(LoftDimension(end), false, false, MEP::Electrical::kCableTray, false,
                            MEP::kComponentNone),
         p},
    };
    const MCObjectHandle group = gSDK->CreateGroup();
    for (size_t i = 0; i < std::size(placed); ++i) {
        MCObjectHandle profile = placed[i].first;
        if (!profile)
            continue;
        // The rotation is about the origin, where profiles made from dimensions are centred, so it
        // has to come before the move.
        gSDK->TransformObject(profile, turn);
        gSDK->SetObjectVariable(profile, kSmoothingVariable, TVariableBlock(false));
        profile = gSDK->ConvertToNurbs(profile, false);
        if (!profile)
            continue;
        gSDK->MoveObject(profile, placed[i].second.AsWorldPt3());
        VWTransformMatrix square;
        square.RotateRoundPoint(0, tilt, plan, placed[i].second);
        gSDK->TransformObject(profile, square);
        gSDK->ResetObject(profile);
        gSDK->AddObjectToContainer(profile, group);
    }
    gSDK->ResetObject(group);
    const MCObjectHandle loft = gSDK->CreateLoftSurfaces(group, true, true, false);
    gSDK->DeleteObject(group);
    return loft;
}

// Spreads the total fall evenly over the plan length: the ends keep their heights and the vertices
// between them are regraded.
void VWPathObj::DivideSlope() {
    if (f3DPath.GetVertexCount() < 2)
        return;
    StoreSlope(GetPlanFall());
}

// Fall per unit of plan length, positive when the path goes down: from z 100 to z 80 over 1000
// gives 0.02.
double VWPathObj::GetPlanFall() const {
    const size_t count = f3DPath.GetVertexCount();
    if (count < 2)
        return 0;
    double length = 0;
    for (size_t i = 1; i < count; ++i)
        length += f3DPath.GetVertexAt(i - 1).AsVWPoint2D().DistanceTo(f3DPath.GetVertexAt(i).AsVWPoint2D());
    // A path without plan length has no slope.
    return length > 0 ? (f3DPath.GetVertexAt(0).z - f3DPath.GetVertexAt(count - 1).z) / length : 0;
}

void VWPathObj::ApplySlope(double slope) {
    if (f3DPath.GetVertexCount() < 2)
        return;
    StoreSlope(slope);
}

// Needs a path with at least one vertex, which both callers check. Heights are counted down from
// the first vertex: with z 100, slope 0.02 and plan steps of 400 and 600 the next vertices get 92
// and 80.
void VWPathObj::StoreSlope(double slope) {
    VWPolygon3D sloped({f3DPath.GetVertexAt(0)}, f3DPath.IsClosed());
    const double top = f3DPath.GetVertexAt(0).z;
    double run = 0;
    for (size_t i = 1; i < f3DPath.GetVertexCount(); ++i) {
        const VWPoint2D before = f3DPath.GetVertexAt(i - 1).AsVWPoint2D();
        VWPoint3D vertex = f3DPath.GetVertexAt(i);
        run += before.DistanceTo(vertex.AsVWPoint2D());
        // A vertex straight above or below the previous one keeps its height, so a vertical
        // segment is not flattened.
        if (!MathUtils::Equalish(before, vertex.AsVWPoint2D(), kPointTolerance))
            vertex.z = top - run * slope;
        sloped.AddVertex(vertex);
    }
    if (const MCObjectHandle curve = Utility::CreateNurbsThrough(sloped))
        gSDK->SetCustomObjectPath(fObject, curve);
}

// A parametric object is reset on each route: the utility does it for the kinds it reverses, and
// other paths, 3D polygons among them, are just reset.
void VWPathObj::ReversePath(MCObjectHandle object) {
    if (!IsParametricObject(object))
        return;
    const MCObjectHandle path = gSDK->GetCustomObjectPath(object);
    switch (path ? gSDK->GetObjectType(path) : ObjectKind{0}) {
    case ObjectKinds::Polygon:
    case ObjectKinds::Polyline:
    case ObjectKinds::NurbsCurve:
        Utility::ReversePath(object); // resets the object
        break;
    default:
        gSDK->ResetObject(object);
    }
}

// The unit direction of the first or the last segment, pointing along the path in both cases.
// Fewer than two vertices give kUnsetWorldPt3, and a segment without length gives a vector that is
// not normalized.
WorldPt3 VWPathObj::GetDirection(bool first) const {
    const size_t count = f3DPath.GetVertexCount();
    if (count < 2)
        return kUnsetWorldPt3;
    const VWPoint3D direction = first ? f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)
                                      : f3DPath.GetVertexAt(count - 1) - f3DPath.GetVertexAt(count - 2);
    WorldPt3 result = direction.AsWorldPt3();
    NormalizeVector3D(result);
    return result;
}

MCObjectHandle VWPathObj::AddLabelOnCP(int index, const TXString& text, const TXString& className,
                                       const TXString& justificationParam, const TXString& alignmentParam) {
    return PathLabels::AddLabelOnCP(*this, index, text, className, justificationParam, alignmentParam);
}

MCObjectHandle VWPathObj::AddLabelOnV(const VWPolygon3D& polygon, size_t index, const TXString& text,
                                      const TXString& className, const TXString& justificationParam,
                                      const TXString& alignmentParam) {
    if (index >= polygon.GetVertexCount())
        return nullptr;
    return PathLabels::AddLabel(fObject, text, polygon.GetVertexAt(index).AsVWPoint2D(), className,
                                justificationParam, alignmentParam);
}

MCObjectHandle VWPathObj::AddLabelOnPolyMid(const VWPolygon3D& polygon, const TXString& text,
                                            const TXString& className, const TXString& justificationParam,
                                            const TXString& alignmentParam, bool rotate) {
    return PathLabels::AddLabelOnPolyMid(fObject, polygon.Get2DPolygon(), text, className, justificationParam,
                                         alignmentParam, rotate);
}

} // namespace VWFC::VWObjects
