// What a path object draws while it regenerates: labels, text alignment along the path, its class, loci
// and ovals on vertices, chamfered corners, a swept pipe body, and rise and drop marks.

#include "components/PathLabels.h"
#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityGeometry.h"
#include "services/UtilityPaths.h"

#include <algorithm>
#include <cmath>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

// Used on heights and plan coordinates alike, to tell level, sloping and vertical segments apart.
constexpr double kPathLevelTolerance = 0.1;
constexpr double kVerticalAngleTolerance = 0.01;

// The direction of the plan vector in degrees, -180 to 180.
double CalcAng180(const VWPoint2D& vector) {
    return MathUtils::Rad2Deg(std::atan2(vector.y, vector.x));
}

// Empties the polygon by deleting its first vertex until the host reports no success, then appends
// the new vertices in order. The object itself stays, so handles to it remain usable.
void ReplaceVertices(MCObjectHandle poly, const std::vector<VWPoint3D>& vertices) {
    while (gSDK->DeleteVertex(poly, 0)) {
    }
    for (const VWPoint3D& vertex : vertices)
        gSDK->AddVertex(poly, vertex.AsWorldPt3());
}

// Puts the object into the named class when that class exists.
void UseClassWhenPresent(MCObjectHandle object, const TXString& className) {
    if (const InternalIndex index = gSDK->ClassNameToIndex(className); index != 0)
        gSDK->SetObjectClass(object, index);
}

MCObjectHandle Line(const VWPoint2D& start, const VWPoint2D& end, const TXString& className) {
    const MCObjectHandle line = gSDK->CreateLine(start.AsWorldPt(), end.AsWorldPt());
    UseClassWhenPresent(line, className);
    return line;
}

// The first two angles are zero, so the object turns in plan round the centre, in degrees as
// CalcAng180 gives them.
void TurnAbout(MCObjectHandle object, const VWPoint2D& center, double degrees) {
    VWTransformMatrix turn;
    turn.RotateRoundPoint(0, 0, degrees, {center, 0});
    gSDK->TransformObject(object, turn);
}

} // namespace

MCObjectHandle VWParametricPathObj::AddLabelOnCP(int controlPoint, const TXString& text,
                                                 const TXString& className, const TXString& horizontalName,
                                                 const TXString& verticalName) {
    return PathLabels::AddLabelOnCP(*this, controlPoint, text, className, horizontalName, verticalName);
}

MCObjectHandle VWParametricPathObj::AddLabelOnV(const VWPolygon2DObj& polygon, int vertex,
                                                const TXString& text, const TXString& className,
                                                const TXString& horizontalName,
                                                const TXString& verticalName) {
    const VWPolygon2D plan = polygon.GetPolygon();
    if (vertex < 0 || size_t(vertex) >= plan.GetVertexCount())
        return nullptr;
    return PathLabels::AddLabel(fObject, text, plan.GetVertexAt(size_t(vertex)), className, horizontalName,
                                verticalName);
}

MCObjectHandle VWParametricPathObj::AddLabelOnV(const VWPolygon3DObj& polygon, int vertex,
                                                const TXString& text, const TXString& className,
                                                const TXString& horizontalName,
                                                const TXString& verticalName) {
    if (vertex < 0 || size_t(vertex) >= polygon.GetVertexCount())
        return nullptr;
    return PathLabels::AddLabel(fObject, text, polygon.GetVertexAt(size_t(vertex)).AsVWPoint2D(), className,
                                horizontalName, verticalName);
}

MCObjectHandle VWParametricPathObj::AddLabelOnPolyMid(const VWPolygon2DObj& polygon, const TXString& text,
                                                      const TXString& className,
                                                      const TXString& horizontalName,
                                                      const TXString& verticalName, bool along) {
    return PathLabels::AddLabelOnPolyMid(fObject, polygon.GetPolygon(), text, className, horizontalName,
                                         verticalName, along);
}

MCObjectHandle VWParametricPathObj::AddLabelOnPolyMid(const VWPolygon3DObj& polygon, const TXString& text,
                                                      const TXString& className,
                                                      const TXString& horizontalName,
                                                      const TXString& verticalName, bool along) {
    return PathLabels::AddLabelOnPolyMid(fObject, polygon.GetPolygon().Get2DPolygon(), text, className,
                                         horizontalName, verticalName, along);
}

// Derives the two text alignment values from the direction in which the path leaves its free end,
// the one that is not joined. Does nothing when the switch parameter is unnamed, missing or off,
// or when the polygon has no segment.
void VWParametricPathObj::ControlTextAlignmentParams(const VWPolygon2DObj& polygon,
                                                     const TXString& switchName,
                                                     const TXString& horizontalName,
                                                     const TXString& verticalName) {
    if (switchName.IsEmpty() || GetParamIndex(switchName) < 0 || !GetParamBool(switchName))
        return;
    const VWPolygon2D plan = polygon.GetPolygon();
    const size_t count = plan.GetVertexCount();
    if (count < 2)
        return;
    // Points from the free end into the path. With joinsByLast the free end is the first vertex,
    // so a path from (0,0) to (10,0) gives (10,0) and 0 degrees; without it the same path gives
    // (-10,0) and 180 degrees.
    const VWPoint2D direction = fSettings.joinsByLast
                                    ? plan.GetVertexAt(1) - plan.GetVertexAt(0)
                                    : plan.GetVertexAt(count - 2) - plan.GetVertexAt(count - 1);
    const double angle = CalcAng180(direction);
    int32_t horizontal = 1, vertical = 3;
    // Four sectors, cut at 45 and 135 degrees: to the right gives 3 and 3, to the left the
    // defaults 1 and 3, upward 2 and 1, downward 2 and 5. Exactly 45 belongs to the right sector,
    // exactly 135 to the left.
    if (angle >= -45 && angle <= 45)
        horizontal = 3;
    else if (angle > -135 && angle < 135) {
        horizontal = 2;
        vertical = angle >= 0 ? 1 : 5;
    }
    if (GetParamLong(horizontalName) != horizontal)
        SetParamString(horizontalName, TXString::Format("%d", horizontal));
    if (GetParamLong(verticalName) != vertical)
        SetParamString(verticalName, TXString::Format("%d", vertical));
}

// Builds the class name as p3, then p1, then a hyphen and p2: values A, B and C for p1, p2 and p3
// give CA-B. Without a p2 value the hyphen goes too.
void VWParametricPathObj::AssignObjectClass(const TXString& p1, const TXString& p2, const TXString& p3) {
    TXString name = GetParamString(p3) + GetParamString(p1);
    if (const TXString suffix = GetParamString(p2); !suffix.IsEmpty()) {
        name += "-";
        name += suffix;
    }
    if (!name.IsEmpty() && name != gSDK->ClassIndexToName(GetObjectClass()))
        Utility::ForceClass(fObject, name, false);
}

void VWParametricPathObj::AddLocusOnVertex(const VWPolygon2DObj& polygon, int vertex) {
    const VWPolygon2D plan = polygon.GetPolygon();
    if (vertex >= 0 && size_t(vertex) < plan.GetVertexCount())
        gSDK->CreateLocus(plan.GetVertexAt(size_t(vertex)).AsWorldPt());
}

bool VWParametricPathObj::AddLocusOnVertex(const VWPolygon3DObj& polygon, int vertex) {
    if (vertex < 0 || size_t(vertex) >= polygon.GetVertexCount())
        return false;
    return gSDK->CreateLocus3D(polygon.GetVertexAt(size_t(vertex)).AsWorldPt3()) != nullptr;
}

// rx and ry are half sizes, so 30 and 10 give an oval 60 by 20. The turn goes round the same
// centre, which keeps the oval on its vertex.
MCObjectHandle VWParametricPathObj::DrawOvalOnVertex(const VWPolygon2DObj& polygon, int vertex, double rx,
                                                     double ry, double angle) {
    const VWPolygon2D plan = polygon.GetPolygon();
    if (vertex < 0 || size_t(vertex) >= plan.GetVertexCount())
        return nullptr;
    const VWPoint2D at = plan.GetVertexAt(size_t(vertex));
    const MCObjectHandle oval = gSDK->CreateOval({at.x - rx, at.y - ry}, {at.x + rx, at.y + ry});
    if (angle != 0)
        TurnAbout(oval, at, angle);
    return oval;
}

bool VWParametricPathObj::GetSegmentInfo(const VWPolygon2DObj& polygon, int index, VWPoint2D& vector,
                                         double& length) {
    return index >= 0 && Utility::GetSegmentInfo(polygon.GetPolygon(), size_t(index), vector, length);
}

bool VWParametricPathObj::GetSegmentInfo(const VWPolygon3DObj& polygon, int index, VWPoint3D& vector,
                                         double& length) {
    return index >= 0 && Utility::GetSegmentInfo(polygon.GetPolygon(), size_t(index), vector, length);
}

// Walks the corners from the second vertex on and replaces the sharp ones by two points, one on
// each adjoining segment. The last vertex has no outgoing segment of its own; with a master and
// atConnection set it borrows the master's segment at masterVertex.
void VWParametricPathObj::ChamferPoly3D(VWPolygon3DObj& polygon, double maximumAngle, double cut,
                                        bool atConnection) {
    const bool useConnection = GetParamIndex("ChamferConnection") >= 0 && GetParamBool("ChamferConnection");
    gSDK->SetPolyClosed(polygon, false);
    for (int i = 1; i < int(polygon.GetVertexCount()); ++i) {
        const bool interior = i + 1 < int(polygon.GetVertexCount());
        if (!interior && !(fMaster && atConnection))
            continue;
        VWPoint3D incoming, outgoing;
        double incomingLength = 0, outgoingLength = 0;
        GetSegmentInfo(polygon, i - 1, incoming, incomingLength);
        if (interior) {
            GetSegmentInfo(polygon, i, outgoing, outgoingLength);
        } else {
            const VWPolygon3D master = PathPoints(gSDK->GetCustomObjectPath(fMaster));
            if (fSettings.masterVertex < 0 ||
                !Utility::GetSegmentInfo(master, size_t(fSettings.masterVertex), outgoing, outgoingLength))
                continue;
        }
        // A segment without length has no direction to cut along.
        if (incomingLength <= 0 || outgoingLength <= 0)
            continue;
        // The sign is turned so that the angle is the one inside the corner: a straight run gives
        // 180 degrees, a right angle 90. The clamp keeps rounding from pushing the cosine outside
        // the range of acos, which would give NaN.
        const double cosine = -incoming.DotProduct(outgoing) / (incomingLength * outgoingLength);
        const double angle = MathUtils::Rad2Deg(std::acos(std::clamp(cosine, -1.0, 1.0)));
        // The cut has to fit both segments. With lengths 100 and 40 half is 20: a cut of 10 stays,
        // while a cut of 30 becomes 10, a quarter of the shorter segment.
        const double half = std::min(incomingLength, outgoingLength) / 2;
        cut = half > cut ? cut : half / 2;
        // Blunt corners, with an angle above the maximum, stay as they are. The join with the
        // master also needs the ChamferConnection parameter.
        if (angle > maximumAngle || !(interior || useConnection))
            continue;
        const VWPoint3D before = polygon.GetVertexAt(size_t(i - 1));
        const VWPoint3D corner = polygon.GetVertexAt(size_t(i));
        const VWPoint3D start = before + incoming / incomingLength * (incomingLength - cut);
        const VWPoint3D end = corner + outgoing / outgoingLength * cut;
        _ChamferVertex3D(polygon, start, end, corner, i);
    }
}

// Puts a in place of the corner and inserts b behind it. The index is a reference to the loop
// counter and is left on b, so the loop's own increment goes on to the next original vertex
// instead of treating b as a new corner.
void VWParametricPathObj::_ChamferVertex3D(VWPolygon3DObj& polygon, const VWPoint3D& a, const VWPoint3D& b,
                                           const VWPoint3D&, int& index) {
    std::vector<VWPoint3D> vertices = polygon.GetPolygon().GetVertices();
    if (index < 0 || size_t(index) >= vertices.size())
        return;
    vertices[size_t(index)] = a;
    vertices.insert(vertices.begin() + index + 1, b);
    ReplaceVertices(polygon, vertices);
    ++index;
}

// Sweeps a round profile along the path of the other object. The converted path and the profile
// are temporary and are deleted once the body has been made from them.
void VWParametricPathObj::ExtrudePipeline3D(const VWParametricObj& other, const _Pipe& pipe,
                                            const TXString& switchName, const VWPoint3D& offset) {
    if (GetParamIndex(switchName) < 0 || !GetParamBool(switchName))
        return;
    VWPolygon3DObj path = ConvertNurbsTo3DPath(gSDK->GetCustomObjectPath(other));
    if (path.GetVertexCount() == 0) {
        path.DeleteObject();
        return;
    }
    const VWPoint3D first = path.GetVertexAt(0);
    const auto circle = [&first](double diameter) {
        const double r = std::abs(diameter) / 2;
        return gSDK->CreateOval({first.x - r, first.y - r}, {first.x + r, first.y + r});
    };
    const MCObjectHandle outer = circle(pipe.outerDiameter);
    UseClassWhenPresent(outer, gSDK->ClassIndexToName(GetObjectClass()) + "-3D");
    const MCObjectHandle profile = gSDK->ConvertToPolygon(outer);
    // Zero or more in hollow asks for a hole of the inner diameter; a negative value leaves the
    // profile solid. A hole that is not attached is deleted, or it would stay behind as a loose
    // object.
    if (pipe.hollow >= 0) {
        const MCObjectHandle hole = gSDK->ConvertToPolygon(circle(pipe.innerDiameter));
        if (!gSDK->AddHoleToPolyline(profile, hole))
            gSDK->DeleteObject(hole);
    }
    gSDK->MoveObject(path, offset.AsWorldPt3());
    gSDK->SetPolyClosed(path, false);
    Utility::ExtrudeAlongPath(fObject, path, profile);
    gSDK->DeleteObject(profile);
    path.DeleteObject();
}

// Marks the vertical segments of the path at their start vertex: a circle, a cross in it and an
// arrow that points left for a drop and right for a rise. Sloping and level segments get nothing.
void VWParametricPathObj::Indicators(const VWPolygon3DObj& path, double size) {
    const std::vector<VWPoint3D> v = path.GetPolygon().GetVertices();
    const TXString className = gSDK->ClassIndexToName(GetObjectClass()) + "-Indicatie";
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // This also keeps segments without length away from the division by the magnitude below.
        if (MathUtils::Equalish(v[i].z, v[i + 1].z, kPathLevelTolerance))
            continue;
        const VWPoint3D segment = v[i + 1] - v[i];
        // The angle from straight down: a segment of (0,0,-50) gives cosine 1 and 0 degrees,
        // (0,0,50) gives 180.
        const double angle =
            MathUtils::Rad2Deg(std::acos(std::clamp(-segment.z / segment.Magnitude(), -1.0, 1.0)));
        const bool down = MathUtils::Equalish(angle, 0, kVerticalAngleTolerance);
        if (!down && !MathUtils::Equalish(angle, 180, kVerticalAngleTolerance))
            continue;
        const VWPoint2D at = v[i].AsVWPoint2D();
        const VWPoint2D half(size / 2, 0);
        gSDK->CreateOval((at - VWPoint2D(half.x, half.x)).AsWorldPt(),
                         (at + VWPoint2D(half.x, half.x)).AsWorldPt());
        const MCObjectHandle arrow = Line(at, at + VWPoint2D(down ? -3 * size : 3 * size, 0), className);
        Utility::UseClassArrow(*this, arrow, false, true, 0);
        for (const double turn : {45.0, 135.0})
            TurnAbout(Line(at - half, at + half, className), at, turn);
    }
}

// Draws an arc symbol at each vertical segment that goes down and has a width. The widths are
// indexed by segment, and a shorter list leaves the later segments unmarked.
void VWParametricPathObj::IndicateDrops(const TXString& dropHeightName, const std::vector<double>& widths) {
    const double drop = GetParamReal(dropHeightName);
    if (!f3DPath || f3DPath->GetVertexCount() < 2)
        return;
    const std::vector<VWPoint3D> v = f3DPath->GetPolygon().GetVertices();
    double planAngle = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        VWPoint3D a = v[i], b = v[i + 1];
        // With a positive drop height the first segment is swapped for one that falls onto the
        // first vertex: for a vertex at z 100 and a drop of 50 it runs from 150 to 100.
        if (i == 0 && drop > 0) {
            b = a;
            a.z += drop;
        }
        const bool vertical = MathUtils::Equalish(a.x, b.x, kPathLevelTolerance) &&
                              MathUtils::Equalish(a.y, b.y, kPathLevelTolerance) &&
                              !MathUtils::Equalish(a.z, b.z, kPathLevelTolerance);
        if (!vertical) {
            // Remembers the plan direction of the latest segment that is not vertical, so that a
            // following drop can turn its symbol to it. A segment along y gives 90 degrees.
            planAngle = CalcAng180((b - a).AsVWPoint2D());
            continue;
        }
        // A segment without a width draws no symbol.
        if (a.z < b.z || i >= widths.size())
            continue;
        const double r = std::abs(widths[i]) / 2;
        const WorldPt corner{a.x - r, a.y - r}, opposite{a.x + r, a.y + r};
        // At the start there is no earlier direction to follow, so the symbol is a full turn;
        // further drops get a half turn rotated to the remembered angle.
        if (i == 0)
            gSDK->CreateArc(corner, opposite, -45, 360);
        else
            TurnAbout(gSDK->CreateArc(corner, opposite, -90, 180), a.AsVWPoint2D(), planAngle);
    }
}

// Takes the group only if it is a group with at least one member; otherwise the selection group
// stays as it was.
void VWParametricPathObj::UseCustomSelectionGroup(MCObjectHandle group) {
    if (group && gSDK->GetObjectType(group) == ObjectKinds::Group && gSDK->FirstMemberObj(group))
        gSDK->SetCustomObjectSelectionGroup(GetThisObject(), group);
}

} // namespace VWFC::VWObjects
