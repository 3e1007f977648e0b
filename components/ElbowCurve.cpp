/*
 * Builds the geometry of an elbow in two stages. Piece describes the centre curve as NURBS data,
 * and PointsAt samples a curve object by fractions of its length. LoftThroughOutlines then takes
 * such points, sets a fresh outline at each one with PlaceOutline and skins the resulting
 * sections. The points must come in order from start to end, because the directions are taken from
 * their positions in the list.
 */
#include "components/ElbowCurve.h"

#include "components/VWPathObj.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWTransformMatrix.h"
#include "services/MathUtilsExt.h"
#include "services/UtilityGeometry.h"

#include <cmath>

using VWFC::Math::VWPoint3D;

namespace VWFC::VWObjects::ElbowCurve {

namespace {

// Whether the host smooths an outline when it converts it into a curve (false keeps the vertices).
constexpr int16_t kSmoothingVariable = 1160;
constexpr double kVerticalToleranceDegrees = 0.1;
constexpr double kLevelTolerance = 0.01;

VWPoint3D Normalized(const VWPoint3D& vector) {
    WorldPt3 result = vector.AsWorldPt3();
    NormalizeVector3D(result);
    return VWPoint3D(result);
}

// The outline as a curve set square to the direction at the point, in the class; null when the host
// cannot convert it.
MCObjectHandle PlaceOutline(MCObjectHandle outline, const VWPoint3D& at, VWPoint3D direction,
                            const VWPoint3D& levelLeg, InternalIndex classIndex) {
    gSDK->SetObjectVariable(outline, kSmoothingVariable, TVariableBlock(false));
    const MCObjectHandle curve = gSDK->ConvertToNurbs(outline, false);
    if (!curve)
        return nullptr;
    // The outline is made around the origin, so moving it by the point's coordinates centres it
    // there. The rotation below turns about that same point and keeps it centred.
    gSDK->MoveObject(curve, at.AsWorldPt3());
    // Measured before a vertical direction is replaced: the tilt must come from the true
    // direction, while the level leg only supplies the plan angle.
    const double tilt = Utility::GetAngleBetweenVectors(direction, {0, 0, 1});
    bool up = false;
    bool down = false;
    VWFC::Math::MathUtilsExt::DirectionIsVertical(direction, up, down, kVerticalToleranceDegrees);
    if (up || down)
        direction = levelLeg;
    // A direction of (0, 2, 0) gives atan2(2, 0), which is 90 degrees. A vertical one would give
    // no meaningful angle here.
    const double plan = VWFC::Math::MathUtils::Rad2Deg(std::atan2(direction.y, direction.x));
    gSDK->SetObjectClass(curve, classIndex);
    VWFC::Math::VWTransformMatrix square;
    square.RotateRoundPoint(0, tilt, plan, at);
    gSDK->TransformObject(curve, square);
    gSDK->ResetObject(curve);
    return curve;
}

} // namespace

NurbsPiece Piece(const VWPoint3D& start, const VWPoint3D& corner, const VWPoint3D& end, bool curved) {
    const std::vector<WorldPt3> points{start.AsWorldPt3(), corner.AsWorldPt3(), end.AsWorldPt3()};
    // A NURBS needs as many knots as points plus degree plus one: 3 + 2 + 1 = 6 here and 3 + 1 + 1
    // = 5 for the sharp corner. With equal legs at a right angle, the middle weight makes the arc
    // a quarter circle.
    if (curved)
        return {2, points, {1.0, kMiddleWeight, 1.0}, {0, 0, 0, 1, 1, 1}};
    return {1, points, {1.0, 1.0, 1.0}, {0, 0, 1, 2, 2}};
}

// Since failed points are dropped, entry k of the result need not belong to fraction k.
std::vector<VWPoint3D> PointsAt(MCObjectHandle curve, const std::vector<double>& fractions) {
    std::vector<VWPoint3D> points;
    for (const double fraction : fractions) {
        WorldPt3 point = kUnsetWorldPt3;
        int32_t piece = 0;
        double parameter = 0;
        if (gSDK->GetPointAndParameterOnNurbsCurveAtGivenLength(curve, fraction, point, piece, parameter))
            points.emplace_back(point);
    }
    return points;
}

MCObjectHandle LoftThroughOutlines(const std::vector<VWPoint3D>& points, const VWPoint3D& start,
                                   const VWPoint3D& corner, const VWPoint3D& end,
                                   const std::function<MCObjectHandle()>& makeOutline,
                                   InternalIndex classIndex) {
    const VWPoint3D c = Normalized(corner - start);
    const VWPoint3D d = Normalized(end - corner);
    // For a riser from (0, 0, 0) over (0, 0, 5) to (3, 0, 5) the first two heights differ, so the
    // second leg (1, 0, 0) is taken.
    const VWPoint3D levelLeg = VWFC::Math::MathUtils::Equalish(start.z, corner.z, kLevelTolerance) ? c : d;
    const MCObjectHandle group = gSDK->CreateGroup();
    for (size_t k = 0; k < points.size(); ++k) {
        const MCObjectHandle outline = makeOutline();
        if (!outline)
            continue;
        const VWPoint3D direction = k == 0                   ? c
                                    : k + 1 == points.size() ? d
                                                             : Normalized(points[k + 1] - points[k - 1]);
        const MCObjectHandle curve = PlaceOutline(outline, points[k], direction, levelLeg, classIndex);
        if (!curve)
            continue;
        if (gSDK->GetObjectType(curve) == ObjectKinds::Group) {
            // Each member leaves the converted group for the loft's group, which is what ends the
            // loop. The sections then lie directly in one container and the emptied group can go.
            while (const MCObjectHandle member = gSDK->FirstMemberObj(curve))
                gSDK->AddObjectToContainer(member, group);
            gSDK->DeleteObject(curve);
        } else {
            gSDK->AddObjectToContainer(curve, group);
        }
    }
    gSDK->ResetObject(group);
    const MCObjectHandle loft = gSDK->CreateLoftSurfaces(group, true, true, false);
    if (loft)
        gSDK->SetObjectClass(loft, classIndex);
    // The group only held the sections, so it is removed whether or not a loft came out.
    gSDK->DeleteObject(group);
    return loft;
}

} // namespace VWFC::VWObjects::ElbowCurve
