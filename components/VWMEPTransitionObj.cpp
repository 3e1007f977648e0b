// The transition: its end, control points, drawing, and the taper angle and length it can be given.

#include "components/VWMEPTransitionObj.h"

#include "components/ConnectionSpots.h"
#include "components/FittingLines.h"
#include "components/FittingNeighbours.h"
#include "components/MEPComponentDrawing.h"
#include "components/VWInsulationObj.h"
#include "frame/CRealDialog.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectAttr.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilitySnapLoci.h"

#include <cmath>

namespace VWFC::VWObjects {

namespace MathUtils = VWFC::Math::MathUtils;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon2D;
using VWFC::Math::VWPolygon3D;

namespace {

// Heights and plan positions that differ by no more than this count as equal.
constexpr double kTransitionLevelTolerance = 0.1;
// Indices 0 to 2: the drawn end and the two side marks.
constexpr int32_t kTransitionControlPointCount = 3;
// The two start values only prefill the questions; they are never taken without the user
// confirming them.
constexpr double kAngleQuestionStart = 20;
constexpr double kLengthQuestionStart = 100;

// Above 0 and below 90 degrees: steeper tapers have no length.
bool IsTaperAngle(double angle) {
    // At 0 the tangent in SetTaperAngle would be 0 and the division by it would give no usable
    // length. NaN fails both comparisons and is rejected too.
    return angle > 0 && angle < 90;
}

bool IsTaperLength(double length) {
    return length > 0 && std::isfinite(length);
}

// Asks for the value titled by the "Global" text until the user gives a valid one (true) or cancels.
bool AskValue(const char* titleKey, double initial, EEditControlType editType, bool (*valid)(double),
              double& value) {
    // A value that is already valid passes without a question. Each round shows the initial value
    // again, not the rejected entry, and after Cancel the value is still an invalid one, so
    // callers must look at the result.
    while (!valid(value)) {
        VWUI::CRealDialog dialog(TXResStr("Global", titleKey), initial, editType);
        if (dialog.RunDialogLayout("") != kDialogResult_OK)
            return false;
        value = dialog.GetValue();
    }
    return true;
}

// A neighbour that cannot give way holds the side it meets: anything but a segment group, or a group
// whose meeting piece is shorter than the change.
bool HoldsSide(const sAdjacentComponent& neighbour, double change) {
    // Only the size of the change counts, not its sign. A meeting piece of 300 gives way to a
    // change of 300, because it may be used up entirely, but holds against 301. A group whose path
    // has fewer than two vertices does not hold the side.
    return neighbour.componentType != MEP::kSegmentGroup ||
           (neighbour.path.GetVertexCount() >= 2 && MeetingPiece(neighbour).Magnitude() < std::abs(change));
}

} // namespace

VWMEPTransitionObj::VWMEPTransitionObj(MCObjectHandle object) : VWMEPComponentObj(object) {
    fSettings.componentType = MEP::kTransition;
    // ReadEnd has to come before the connection spots, since spot 1 lies at the end point it
    // finds.
    ReadEnd(false);
    DefineConnectionSpots();
}

VWMEPTransitionObj::VWMEPTransitionObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials)
    : VWMEPComponentObj(object, materials) {
    fSettings.componentType = MEP::kTransition;
    ReadEnd(true);
    DefineConnectionSpots();
    // Virtual calls made while the base is being constructed do not reach this class's override,
    // so the end dimension is worked out here, after ReadEnd has supplied the size texts it looks
    // up.
    CalculateDimensions();
}

// Fills the end size texts and the end point from the object's parameters and control point 0.
// When the height is skipped, the settings keep the one they had, and the combined size text is
// built from that.
void VWMEPTransitionObj::ReadEnd(bool alwaysHeight) {
    fSettings.endWidth = GetParamString("EndWidth");
    // A round end needs no height, but a round start may still end rectangular.
    if (alwaysHeight || fSettings.startDimension.shape != MEP::kRound ||
        fSettings.endDimension.shape != MEP::kRound)
        fSettings.endHeight = GetParamString("EndHeight");
    fSettings.endSize = SizeText(fSettings.endDimension.shape, fSettings.endWidth, fSettings.endHeight);
    // A new transition has no control points yet: its end starts at the path's end.
    WorldPt3 point;
    int32_t clientID = 0;
    // A stored control point wins over the path, which preserves an offset end between
    // regenerations. With neither a control point nor a vertex, the end point keeps its initial
    // value.
    if (gSDK->GetCustomControlPoint(fObject, 0, point, clientID))
        fEndPoint = point;
    else if (const size_t count = f3DPath.GetVertexCount())
        fEndPoint = f3DPath.GetVertexAt(count - 1);
}

void VWMEPTransitionObj::CalculateDimensions() {
    if (!fMaterialsLoaded)
        return;
    // The base runs first for the start dimension; the end is then looked up in the same material,
    // so both ends draw on one size list.
    VWMEPComponentObj::CalculateDimensions();
    const sMEPMaterial material = FindMaterialByName(fMaterials, fSettings.material);
    sMEPDimension& end = fSettings.endDimension;
    end.width = FindMaterialSize(material.sizes, fSettings.endWidth, true);
    end.height = FindMaterialSize(material.sizes, fSettings.endHeight, false);
    // Insulation lies around the outside of the body and lining against its inside, hence the
    // outer and inner sizes.
    fSettings.insulation.endWidth = end.width.outer;
    fSettings.insulation.endHeight = end.height.outer;
    fSettings.lining.endWidth = end.width.inner;
    fSettings.lining.endHeight = end.height.inner;
}

// Rebuilds the spots from scratch, so it can be called again after a move, as SetTaperLength does.
// The spots come from a temporary path from p0 to the drawn end, so that neighbours meet the end
// where it is drawn, not at p1.
void VWMEPTransitionObj::DefineConnectionSpots() {
    fConnectionSpots.clear();
    if (f3DPath.GetVertexCount() == 2)
        fConnectionSpots =
            ConnectionSpots::PathEndSpots(VWPolygon3D({f3DPath.GetVertexAt(0), fEndPoint}), fObject);
}

void VWMEPTransitionObj::HandleControlPoints() {
    WorldPt3 position;
    int32_t clientID = 0;
    // Testing the last index is enough to see whether the set is complete. Creation starts at the
    // present count, so existing points keep their positions: with one point present, only 1 and 2
    // are added.
    if (!gSDK->GetCustomControlPoint(fObject, kTransitionControlPointCount - 1, position, clientID))
        for (int32_t index = gSDK->GetCustomControlPointCount(fObject); index < kTransitionControlPointCount;
             ++index)
            gSDK->CreateCustomControlPoint(fObject, index);
    const size_t count = f3DPath.GetVertexCount();
    if (count < 2)
        return;
    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(count - 1);
    // On a vertical path the two ends share a plan position; the end may then be offset freely in
    // plan, but its height follows p1. A sloping path matches neither this case nor the level one,
    // and its end point is left as it is.
    if (MathUtils::Equalish(p0.AsVWPoint2D(), p1.AsVWPoint2D(), kTransitionLevelTolerance))
        fEndPoint.z = p1.z;
    const VWPoint2D end = f2DPath.GetVertexAt(f2DPath.GetVertexCount() - 1);
    const VWPoint2D axis = end - f2DPath.GetVertexAt(0);
    // On a level path E can only move sideways, along the line across the path's end.
    const VWPoint2D across(axis.y, -axis.x);
    if (MathUtils::Equalish(p0.z, p1.z, kTransitionLevelTolerance) && across.MagnitudeSquared() > 0) {
        // Projects the end point onto the line across the path's end. For a path from (0, 0) to
        // (1000, 0), across is (0, -1000); an end dragged to (1040, 200) gives -200000 / 1000000 =
        // -0.2 and lands on (1000, 200). The test for a length above 0 keeps the division defined.
        const VWPoint2D foot =
            end + across * ((fEndPoint.AsVWPoint2D() - end).DotProduct(across) / across.MagnitudeSquared());
        fEndPoint = VWPoint3D(foot, fEndPoint.z);
    }
    // Writing the corrected point back makes the handle itself return to the permitted line, and
    // the two side marks below are placed from the corrected point.
    SetEndShift(fEndPoint);
    // The plan axis turned a quarter to the left, at half the end width. With an axis along x and
    // a width of 300 the marks lie 150 above and 150 below the end point.
    const VWPoint3D side(VWPoint2D(-axis.y, axis.x).GetNormalized() * (EndWidth() / 2), 0);
    gSDK->SetCustomControlPoint(fObject, 1, (fEndPoint + side).AsWorldPt3());
    gSDK->SetCustomControlPoint(fObject, 2, (fEndPoint - side).AsWorldPt3());
}

int32_t VWMEPTransitionObj::ReDrawObject() {
    if (f3DPath.GetVertexCount() != 2) {
        SetParamString("EndSize", fSettings.endSize);
        return kObjectEventNoError;
    }
    if (fSettings.DrawsModel())
        DrawModel();
    if (fSettings.DrawsPlan())
        DrawPlan();
    // The angle of each side against the axis: negative when the end is narrower.
    const double length = f3DPath.GetVertexAt(0).DistanceTo(f3DPath.GetVertexAt(1));
    // The length is measured along the axis to p1, so a sideways offset of the end does not alter
    // the angle. Widths of 300 and 200 over a length of 200 give atan2(-50, 200), about -14
    // degrees.
    fTaperAngle = MathUtils::Rad2Deg(std::atan2((EndWidth() - StartWidth()) / 2, length));
    SetParamReal("TaperAngle", fTaperAngle);
    SetParamString("EndSize", fSettings.endSize);
    return 0;
}

void VWMEPTransitionObj::DrawModel() {
    for (const VWPoint3D& spot : {f3DPath.GetVertexAt(0), fEndPoint})
        gSDK->AddObjectToContainer(Utility::CreateMasterSnapLocus(spot.AsWorldPt3(), true), fObject);
    const InternalIndex classIndex = fDrawingClass.GetClassIndex();
    // This path stays as the drawn model when bodies are switched off. Otherwise it only guides
    // the insulation and lining, and is deleted once both have been made.
    const MCObjectHandle path = AddPathPolygon(fObject, f3DPath, classIndex);
    if (!fDisciplineSettings || !fDisciplineSettings->Performance_ExtrudeContent)
        return;
    // The loft may yield nothing; the insulation and lining are still attempted then.
    if (const MCObjectHandle body = CreateLoftSurface(fSettings.startDimension, fSettings.endDimension,
                                                      -fSettings.profileRotation, fEndPoint)) {
        gSDK->AddObjectToContainer(body, fObject);
        gSDK->SetObjectClass(body, classIndex);
    }
    // The flags go with the end sizes that CalculateDimensions stored in these two settings, and
    // must be set before the objects are created from them.
    fSettings.insulation.isTransition = true;
    fSettings.lining.isTransition = true;
    VWInsulationObj::CreateInsulationObj(path, fDiscipline, fSettings.insulation);
    VWInsulationObj::CreateInsulationObj(path, fDiscipline, fSettings.lining);
    gSDK->DeleteObject(path);
}

void VWMEPTransitionObj::DrawPlan() {
    const InternalIndex classIndex = fDrawingClass.GetClassIndex();
    const size_t last = f2DPath.GetVertexCount() - 1;
    const VWPoint2D end = fEndPoint.AsVWPoint2D();
    VWPolygon2D outline = f2DPath;
    // Only the copy gets the drawn end as its last vertex; f2DPath keeps the true axis, which the
    // fitting lines below need.
    outline.SetVertexAt(last, end);
    const MCObjectHandle plan = VWPolygon2DObj(outline).GetThisObject();
    gSDK->AddObjectToContainer(plan, fObject);
    gSDK->SetObjectClass(plan, classIndex);
    VWObjectAttr(plan).SetFillNone();
    if (fSettings.showDirection)
        UseClassArrow(plan);

    if (!fDisciplineSettings || !fDisciplineSettings->ShowFittingLines)
        return;
    // Sized lines follow each end's width, but only when the start has a width.
    const double startHalf = FittingLineHalfLength(fDisciplineSettings.get(), StartWidth());
    const bool bySize = StartWidth() > 0 && fDisciplineSettings->FittingLines_BySize;
    // With sizing on, an end width of 200 gives a half length of 100; otherwise the end line is as
    // long as the start line.
    const double endHalf = bySize ? EndWidth() / 2 : startHalf;
    const VWPoint2D start = f2DPath.GetVertexAt(0);
    // Both lines take the direction of the axis rather than of the drawn outline, so they stay
    // parallel when the end is offset.
    const VWPoint2D direction = f2DPath.GetVertexAt(last) - start;
    AddFittingLine(fObject, start, direction, startHalf, classIndex);
    AddFittingLine(fObject, end, direction, endHalf, classIndex);
}

// Reads the stored parameter, not fTaperAngle, so it answers what the last regeneration wrote.
// That can be negative, unlike the angles the setters accept.
double VWMEPTransitionObj::GetTaperAngle() const {
    return GetParamReal("TaperAngle");
}

bool VWMEPTransitionObj::GetTaperAngle(const MEP::eDiscipline& discipline, double given, double& angle) {
    if (IsTaperAngle(given)) {
        angle = given;
    } else {
        const TXString typeName = GetComponentName(discipline);
        // The caller's angle survives only when the type has no name or cannot be defined. Once
        // the type is there, its default replaces the angle, and an unusable default becomes 0,
        // which forces the question.
        if (!typeName.IsEmpty() && gSDK->DefineCustomObject(typeName, 2)) {
            const double preset = VWRecordFormatObj(typeName).GetParamReal("TaperAngle");
            angle = IsTaperAngle(preset) ? preset : 0;
        }
    }
    // The negation turns "a valid angle was obtained" into this method's opposite meaning, where
    // true tells the caller to give up.
    return !AskValue("param_TaperAngle", kAngleQuestionStart, kEditControlAngle, IsTaperAngle, angle);
}

void VWMEPTransitionObj::SetEndDimensions(MCObjectHandle object, const TXString& endWidth,
                                          const TXString& endHeight) {
    if (!IsParametricObject(object))
        return;
    VWParametricObj parametric(object);
    parametric.SetParamString("EndWidth", endWidth);
    if (parametric.GetParamIndex("EndHeight") >= 0)
        parametric.SetParamString("EndHeight", endHeight);
}

bool VWMEPTransitionObj::SetTaperAngle(double angle) {
    if (f3DPath.GetVertexCount() != 2 ||
        !AskValue("param_TaperAngle", 0, kEditControlReal, IsTaperAngle, angle))
        return false;
    fTaperAngle = angle;
    // Each side takes half the width difference. Widths of 300 and 200 at 45 degrees need 50 /
    // tan(45) = 50. The absolute value makes widening and narrowing alike. Equal widths give 0,
    // which SetTaperLength does not accept, so it asks for a length.
    const double length = std::abs(StartWidth() - EndWidth()) / 2 / std::tan(MathUtils::Deg2Rad(angle));
    return length != f3DPath.GetVertexAt(0).DistanceTo(f3DPath.GetVertexAt(1)) && SetTaperLength(length);
}

bool VWMEPTransitionObj::SetTaperLength(double length) {
    if (f3DPath.GetVertexCount() != 2 ||
        !AskValue("param_TaperLength", kLengthQuestionStart, kEditControlDimension, IsTaperLength, length))
        return false;
    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(1);
    // Positive when the transition grows, negative when it shrinks; the sign carries through to
    // the shift below.
    const double change = length - p0.DistanceTo(p1);
    if (change == 0)
        return false;

    // The neighbours are collected before anything moves, while the connection spots still
    // describe the present position.
    const std::vector<sAdjacentComponent> neighbours = GetAdjacentComponents({});
    bool held[2] = {false, false};
    for (const sAdjacentComponent& neighbour : neighbours)
        if (neighbour.ownSpotIndex == 0 || neighbour.ownSpotIndex == 1)
            held[neighbour.ownSpotIndex] = held[neighbour.ownSpotIndex] || HoldsSide(neighbour, change);
    if (held[0] && held[1])
        return false;
    // The end is the usual choice; the start moves only when the end is held, and the check above
    // has made sure that it is free then.
    const int32_t movingSide = held[1] ? 0 : 1;
    // Lengthening pushes the end forwards or the start backwards.
    const VWPoint3D shift = (p1 - p0).GetNormalized() * (movingSide == 1 ? change : -change);

    // The shift is in the object's path coordinates, while the neighbours have their own
    // placement. It is transformed as a vector because it is a displacement, to be turned with the
    // object but not moved by its position.
    const VWFC::Math::VWTransformMatrix placement = GetTransformMatrix();
    for (const sAdjacentComponent& neighbour : neighbours)
        if (neighbour.ownSpotIndex == movingSide)
            FollowFitting(neighbour, placement.VectorTransform(shift));

    CUndoSupport undo;
    // The object is registered for undo before its control point and path are changed.
    undo.AddBothSwapObject(fObject);
    VWPolygon3D path = f3DPath;
    path.SetVertexAt(movingSide, path.GetVertexAt(movingSide) + shift);
    // The drawn end gets the same shift as p1, which preserves its offset from the axis. When the
    // start moves, the end point stays where it is.
    if (movingSide == 1)
        SetEndShift(fEndPoint + shift);
    WriteComponentPath(fObject, path, &undo);
    // The wrapper's cached path is still the old one after the write, so it is reloaded first and
    // the spots are then defined from it.
    _LoadPathInfo();
    DefineConnectionSpots();
    return true;
}

// The member and control point 0 must stay equal: a later wrapper of the same object takes its end
// point from the control point, so setting the member alone would be lost.
void VWMEPTransitionObj::SetEndShift(const VWPoint3D& point) {
    fEndPoint = point;
    gSDK->SetCustomControlPoint(fObject, 0, point.AsWorldPt3());
}

} // namespace VWFC::VWObjects
