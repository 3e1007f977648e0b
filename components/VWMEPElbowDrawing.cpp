// Drawing an elbow: the plan arc with its symbols and fitting lines, and the model body along the curve
// through the corner, with insulation and lining.

#include "components/ElbowCurve.h"
#include "components/FittingLines.h"
#include "components/MEPComponentDrawing.h"
#include "components/VWInsulationObj.h"
#include "components/VWMEPElbowObj.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectAttr.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWPolygon3DObj.h"
#include "services/MathUtilsExt.h"
#include "services/UtilityPaths.h"
#include "services/UtilitySnapLoci.h"

#include <cmath>

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;

namespace VWFC::VWObjects {

namespace {

// Heights within this are level for the rise and drop symbols.
constexpr double kElbowDrawingLevelTolerance = 0.1;
// Turns of the round body's profile about the path when the elbow rises or drops.
constexpr double kRollInner = 90;
constexpr double kRollOuter = 270;
// The segmented body's sections stand upright: their width lies across the path.
constexpr double kUprightTurn = 90;

VWPoint2D Plan(const VWPoint3D& point) {
    return point.AsVWPoint2D();
}

} // namespace

int32_t VWMEPElbowObj::ReDrawObject() {
    int32_t result = kObjectEventNoError;
    if (f3DPath.GetVertexCount() == 3) {
        const VWPoint3D p0 = f3DPath.GetVertexAt(0);
        const VWPoint3D p1 = f3DPath.GetVertexAt(1);
        const VWPoint3D p2 = f3DPath.GetVertexAt(2);
        if (fSettings.DrawsModel())
            DrawModel(p0, p1, p2);
        if (fSettings.DrawsPlan())
            DrawPlan(p0, p1, p2);
        result = 0;
    }
    WriteAngleAndRadius();
    return result;
}

void VWMEPElbowObj::WriteAngleAndRadius() {
    if (!fObject)
        return;
    // A NaN on either side counts as a change.
    if (!(GetParamReal("Angle") == fAngle))
        SetParamReal("Angle", fAngle);
    if (!(GetParamReal("Radius") == fRadius))
        SetParamReal("Radius", fRadius);
}

void VWMEPElbowObj::DrawModel(const VWPoint3D& p0, const VWPoint3D& p1, const VWPoint3D& p2) {
    for (const VWPoint3D& end : {p0, p2})
        gSDK->AddObjectToContainer(Utility::CreateMasterSnapLocus(end.AsWorldPt3(), true), fObject);
    const MCObjectHandle curve = gSDK->CreateNurbsCurve();
    if (!curve)
        return;
    const bool sharp = !fSettings.roundElbow && fSettings.elbowSegments == 1;
    gSDK->AddNurbsPiece(curve, ElbowCurve::Piece(p0, p1, p2, !sharp));
    gSDK->AddObjectToContainer(curve, fObject);
    gSDK->SetObjectClass(curve, fDrawingClass.GetClassIndex());
    // Without model bodies the curve stays as the elbow's line in the model.
    if (!fDisciplineSettings || !fDisciplineSettings->Performance_ExtrudeContent)
        return;
    if (IsRound())
        DrawRoundBody(curve, p0, p1, p2);
    else
        DrawSegmentedBody(curve, p0, p1, p2);
}

void VWMEPElbowObj::DrawRoundBody(MCObjectHandle curve, const VWPoint3D& p0, const VWPoint3D& p1,
                                  const VWPoint3D& p2) {
    const MCObjectHandle profile =
        CreateExtrudeShape(fSettings.startDimension, true, fCableCarrierSettingsRead,
                           fCableCarrierSettings.type, fCableCarrierSettings.cover, fSettings.componentType);
    // A rising or dropping elbow turns its profile so that it bends about its width; only this wrapper
    // keeps the turn.
    if (!IsLevel(p0, p1, p2))
        fSettings.profileRotation += Math::MathUtilsExt::IsInnerElbow(p0, p1, p2) ? kRollInner : kRollOuter;
    if (profile) {
        TurnAboutOrigin(profile, fSettings.profileRotation);
        gSDK->SetObjectClass(profile, fDrawingClass.GetClassIndex());
        Utility::ExtrudeAlongPath(fObject, curve, profile);
        gSDK->DeleteObject(profile);
    }
    VWInsulationObj::CreateInsulationObj(curve, fDiscipline, fSettings.insulation);
    VWInsulationObj::CreateInsulationObj(curve, fDiscipline, fSettings.lining);
    gSDK->DeleteObject(curve);
}

void VWMEPElbowObj::DrawSegmentedBody(MCObjectHandle curve, const VWPoint3D& p0, const VWPoint3D& p1,
                                      const VWPoint3D& p2) {
    const MCObjectHandle corners = VWPolygon3DObj(Math::VWPolygon3D({p0, p1, p2})).GetThisObject();
    for (sInsulationData* data : {&fSettings.insulation, &fSettings.lining}) {
        data->numberOfSegments = fSettings.elbowSegments;
        VWInsulationObj::CreateInsulationObj(corners, fDiscipline, *data);
    }
    gSDK->DeleteObject(corners);

    const std::vector<VWPoint3D> points =
        ElbowCurve::PointsAt(curve, VWInsulationObj::ElbowSampleValues(fSettings.elbowSegments));
    gSDK->DeleteObject(curve);
    const auto outline = [this] {
        const MCObjectHandle section = CreateExtrudeShape(
            fSettings.startDimension, false, false, MEP::Electrical::kCableTray, false, MEP::kComponentNone);
        TurnAboutOrigin(section, kUprightTurn - fSettings.profileRotation);
        return section;
    };
    if (const MCObjectHandle loft =
            ElbowCurve::LoftThroughOutlines(points, p0, p1, p2, outline, fDrawingClass.GetClassIndex()))
        gSDK->AddObjectToContainer(loft, fObject);
}

void VWMEPElbowObj::DrawPlan(const VWPoint3D& p0, const VWPoint3D& p1, const VWPoint3D& p2) {
    const MCObjectHandle arc =
        VWPolygon2DObj(Math::VWPolygon2D({Plan(p0), Plan(p1), Plan(p2)})).GetThisObject();
    gSDK->SetVertexArcRadius(arc, 1, p0.DistanceTo(p1));
    gSDK->AddObjectToContainer(arc, fObject);
    gSDK->SetObjectClass(arc, fDrawingClass.GetClassIndex());
    VWObjectAttr(arc).SetFillNone();
    if (fSettings.showDirection)
        UseClassArrow(arc);

    if (fDisciplineSettings && std::abs(p2.z - p0.z) > kElbowDrawingLevelTolerance) {
        const VWPoint2D direction = Plan(p1 - p0);
        if (p2.z - p1.z > kElbowDrawingLevelTolerance)
            PlaceMEPSymbol(fObject, fDisciplineSettings->Symbol_EllUp, direction, Plan(p2),
                           fSettings.startDimension);
        else if (p1.z - p2.z > kElbowDrawingLevelTolerance)
            PlaceMEPSymbol(fObject, fDisciplineSettings->Symbol_EllDown, direction, Plan(p2),
                           fSettings.startDimension);
    }
    DrawFittingLines(p0, p1, p2);
}

void VWMEPElbowObj::DrawFittingLines(const VWPoint3D& p0, const VWPoint3D& p1, const VWPoint3D& p2) {
    const double half =
        FittingLineHalfLength(fDisciplineSettings.get(), fSettings.startDimension.width.outer);
    // The end of a vertical leg has no plan direction and gets no line.
    AddFittingLine(fObject, Plan(p0), Plan(p1 - p0), half, fDrawingClass.GetClassIndex());
    AddFittingLine(fObject, Plan(p2), Plan(p2 - p1), half, fDrawingClass.GetClassIndex());
}

} // namespace VWFC::VWObjects
