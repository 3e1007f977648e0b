// The elbow: angle and radius from its path, its custom control points and changing its radius.

#include "components/VWMEPElbowObj.h"

#include "components/FittingNeighbours.h"
#include "frame/CRealDialog.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kControlPointCount = 3;
// The control point kept on the corner; 0 and 1 mirror the start and the end through it.
constexpr int32_t kCornerControlPoint = 2;
constexpr double kElbowLevelTolerance = 0.1;
// In degrees: 89.95 still counts as a right angle, 89.8 does not.
constexpr double kRightAngleTolerance = 0.1;

} // namespace

VWMEPElbowObj::VWMEPElbowObj(MCObjectHandle object) : VWMEPComponentObj(object) {
    ReadElbow();
}

VWMEPElbowObj::VWMEPElbowObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials)
    : VWMEPComponentObj(object, materials) {
    ReadElbow();
}

// For the path (0,0,0), (100,0,0), (100,100,0) the reversed first leg (-100,0,0) and the second
// leg (0,100,0) enclose 90 degrees, and the radius is 100. The segment count is clamped before the
// cast, because a negative number would turn into a huge unsigned one.
void VWMEPElbowObj::ReadElbow() {
    fSettings.componentType = MEP::kElbow;
    if (f3DPath.GetVertexCount() == 3) {
        const VWPoint3D leg1 = f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0);
        const VWPoint3D leg2 = f3DPath.GetVertexAt(2) - f3DPath.GetVertexAt(1);
        fAngle = Utility::GetAngleBetweenVectors(-leg1, leg2);
        fRadius = leg1.Magnitude();
    }
    fSettings.roundElbow = GetParamBool("RoundElbow");
    // A negative count is outside the data model; it draws as a round elbow.
    fSettings.elbowSegments = uint64_t(std::max<int32_t>(0, GetParamLong("numElbowSegments")));
    DefineConnectionSpots();
}

// Only neighbouring points are compared: heights of 0, 0.08 and 0.16 are level although the ends
// differ by more than the tolerance.
bool VWMEPElbowObj::IsLevel(const VWPoint3D& p0, const VWPoint3D& p1, const VWPoint3D& p2) {
    return Math::MathUtils::Equalish(p0.z, p1.z, kElbowLevelTolerance) &&
           Math::MathUtils::Equalish(p1.z, p2.z, kElbowLevelTolerance);
}

void VWMEPElbowObj::HandleControlPoints() {
    WorldPt3 position;
    int32_t clientID = 0;
    // Point 0 stands for the whole set: when it is missing, all three are created, and a failed
    // creation ends the call before any point is placed.
    if (!gSDK->GetCustomControlPoint(fObject, 0, position, clientID))
        for (int32_t i = 0; i < kControlPointCount; ++i)
            if (gSDK->CreateCustomControlPoint(fObject, i) < 0)
                return;
    if (f3DPath.GetVertexCount() != 3)
        return;
    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(1);
    const VWPoint3D p2 = f3DPath.GetVertexAt(2);
    if (!IsLevel(p0, p1, p2))
        return;
    PlaceControlPoint(fObject, kCornerControlPoint, p1);
    // At other angles only the corner point is moved; points 0 and 1 stay where they were last
    // placed.
    if (!Math::MathUtils::Equalish(fAngle, 90, kRightAngleTolerance))
        return;
    // With the start at (0,0), the corner at (100,0) and the end at (100,100), point 0 goes to
    // (200,0) and point 1 to (100,-100).
    PlaceControlPoint(fObject, 0, p1 + (p1 - p0));
    PlaceControlPoint(fObject, 1, p1 - (p2 - p1));
}

bool VWMEPElbowObj::GetElbowRadius(double minimum, double& radius) {
    // The test above 0 matters when the minimum is 0 or less. NaN fails the comparisons and
    // infinity the last test, so either leads to the dialog.
    const auto valid = [minimum](double value) {
        return value > 0 && value >= minimum && std::isfinite(value);
    };
    if (valid(radius))
        return false;
    do {
        VWUI::CRealDialog dialog(TXResStr("Global", "param_ElbowRadius"), minimum, kEditControlDimension);
        if (dialog.RunDialogLayout("") != kDialogResult_OK)
            return true;
        // The entry is stored before it is checked, so after a rejected entry and a cancel the
        // caller's variable holds the rejected value and must not be used.
        radius = dialog.GetValue();
    } while (!valid(radius));
    return false;
}

TXString VWMEPElbowObj::NoRoomFor(double radius, const TXString& radiusLabel) {
    if (f3DPath.GetVertexCount() != 3)
        return {};
    const double current = (f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)).Magnitude();
    const std::optional<double> room = RoomToGrow(GetAdjacentComponents({}));
    // With a current radius of 100 and room for 40, a radius of 130 fits and 150 is refused with
    // 140 as the largest. Shrinking gives a negative difference, yet it is still refused when no
    // room value comes back.
    if (room && *room >= radius - current)
        return {};
    return NoRoomForRadius(radiusLabel, room ? std::optional<double>(current + *room) : std::nullopt);
}

bool VWMEPElbowObj::SetRadius(double radius) {
    if (f3DPath.GetVertexCount() != 3)
        return false;
    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(1);
    const VWPoint3D p2 = f3DPath.GetVertexAt(2);
    const VWPoint3D u = p1 - p0;
    const VWPoint3D w = u.GetNormalized();
    const VWPoint3D b = (p2 - p1).GetNormalized();
    const double minimum = fSettings.startDimension.width.outer / 2;
    // The dialog may replace the radius, so the comparison with the current one has to come after
    // it.
    if (GetElbowRadius(minimum, radius) || radius < minimum || radius == u.Magnitude())
        return false;
    const double delta = radius - u.Magnitude();
    // The room is checked before anything is written, so a refusal leaves the elbow and its
    // neighbours unchanged.
    if (const TXString noRoom = NoRoomFor(radius, GlobalText("param_ElbowRadius")); !noRoom.IsEmpty()) {
        TellRadiusRefused(noRoom);
        return false;
    }

    // The elbow's spots are its two ends: every neighbour follows one of them.
    const std::vector<sAdjacentComponent> neighbours = GetAdjacentComponents({});

    // The leg directions are in the object's own coordinates and are turned by its placement
    // before a neighbour follows. The start moves backwards along the first leg, the end onwards
    // along the second.
    const Math::VWTransformMatrix placement = GetTransformMatrix();
    for (const sAdjacentComponent& neighbour : neighbours)
        if (neighbour.ownSpotIndex == 0 || neighbour.ownSpotIndex == 1)
            FollowFitting(neighbour,
                          placement.VectorTransform(neighbour.ownSpotIndex == 0 ? -w * delta : b * delta));

    CUndoSupport undo;
    undo.AddBothSwapObject(fObject);
    // The corner stays fixed while both ends move by the difference. Going from 100 to 150 moves a
    // start at (0,0) to (-50,0) and an end at (100,100) to (100,150); legs of unequal length keep
    // their difference.
    WriteComponentPath(fObject, VWPolygon3D({p0 - w * delta, p1, p2 + b * delta}), &undo);
    return true;
}

} // namespace VWFC::VWObjects
