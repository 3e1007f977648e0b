// The junction: its legs, flow, connection spots, control points, drawing and radius.

#include "components/VWMEPJunctionObj.h"

#include "components/ConnectionSpots.h"
#include "components/FittingLines.h"
#include "components/FittingNeighbours.h"
#include "components/MEPComponentDrawing.h"
#include "frame/CRealDialog.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/MathUtilsExt.h"
#include "services/UtilitySnapLoci.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon2D;
using VWFC::Math::VWPolygon3D;
using VWFC::Math::MathUtils::Equalish;

namespace {

// Degrees within which a direction counts as vertical or horizontal.
constexpr double kJunctionVerticalTolerance = 0.1;
// A junction with no leg or one leg still has two control points: the two side points, or the leg
// and its mirror image.
constexpr int32_t kMinimumControlPoints = 2;

// A plan polygon object in the container, in the class, without fill; null for a polygon whose length is
// within the tolerance of meeting of 0.
MCObjectHandle AddPlanPolygonWithLength(MCObjectHandle container, const VWPolygon2D& polygon,
                                        InternalIndex classIndex) {
    if (Equalish(polygon.GetPerim(), 0, kConnectionTolerance))
        return nullptr;
    return AddPlanPolygon(container, polygon, classIndex);
}

} // namespace

// The order matters: the connection spots need the leg ends, and a leg without a length of its own
// takes the radius, so radius and legs must be set first.
VWMEPJunctionObj::VWMEPJunctionObj(MCObjectHandle object) : VWMEPComponentObj(object) {
    fSettings.componentType = MEP::kJunction;
    if (HasMainRun())
        fRadius = (f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)).Magnitude() / 2;
    GetLegs(fLegs);
    DefineConnectionSpots();
}

VWMEPJunctionObj::VWMEPJunctionObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials)
    : VWMEPComponentObj(object, materials) {
    fSettings.componentType = MEP::kJunction;
    if (HasMainRun())
        fRadius = (f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)).Magnitude() / 2;
    GetLegs(fLegs);
    // Needs the legs, whose flows it adds up. The constructor without materials leaves the flow
    // and its parameter alone.
    CalculateFlow();
    DefineConnectionSpots();
}

// Appends to the given list without clearing it, so the result is also true when the list held
// legs before and the object stores none.
bool VWMEPJunctionObj::GetLegs(std::vector<sUserData_JunctionLeg>& legs) {
    const std::vector<sUserData_JunctionLeg> stored = JunctionLegs::Read(fObject);
    legs.insert(legs.end(), stored.begin(), stored.end());
    return !legs.empty();
}

// Keeps the legs in memory and those stored with the object the same.
void VWMEPJunctionObj::SaveLegs(const std::vector<sUserData_JunctionLeg>& legs) {
    fLegs = legs;
    JunctionLegs::Write(fObject, fLegs);
}

// Falls back to the origin when there is no main run.
VWPoint3D VWMEPJunctionObj::Centre() const {
    return HasMainRun() ? (f3DPath.GetVertexAt(0) + f3DPath.GetVertexAt(1)) / 2 : VWPoint3D();
}

// Gives the unit direction from the centre to the point, not a moved point; the distance is lost.
VWPoint3D VWMEPJunctionObj::TransformPoint(const VWPoint3D& point) const {
    return (point - Centre()).GetNormalized();
}

// A length of 0 or less means that the leg follows the radius, so such a leg grows and shrinks
// with SetRadius while one with its own length stays put.
double VWMEPJunctionObj::LegLength(const sUserData_JunctionLeg& leg) const {
    return leg.length > 0 ? leg.length : fRadius;
}

// The direction is used as it is, so the end lies at the leg length only for a unit direction.
VWPoint3D VWMEPJunctionObj::LegEnd(const sUserData_JunctionLeg& leg) const {
    return Centre() + leg.direction * LegLength(leg);
}

void VWMEPJunctionObj::ComputeSidePoints() {
    const VWPoint3D v = f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0);
    const double r = v.Magnitude() / 2;
    // The run's plan direction turned by 90 degrees to the left. For a run of (200, 0, 0) the
    // radius is 100 and the side points lie at 100 above and below the centre in y. Callers must
    // have checked that there is a main run.
    const VWPoint2D left = VWPoint2D(-v.y, v.x).GetNormalized();
    fSidePoint1 = Centre() + VWPoint3D(left, 0) * r;
    fSidePoint2 = Centre() - VWPoint3D(left, 0) * r;
}

void VWMEPJunctionObj::CalculateFlow() {
    VWMEPComponentObj::CalculateFlow();
    sFlowComponentSettings* flow = fDiscipline == MEP::kPiping
                                       ? static_cast<sFlowComponentSettings*>(&fPipeFlow)
                                   : fDiscipline == MEP::kDucting ? &fDuctFlow
                                                                  : nullptr;
    if (!flow)
        return;
    // Leg flows are added to what the base calculation left in the total: 100 with legs of 20 and
    // 30 becomes 150. Disciplines other than piping and ducting have returned before this.
    for (const sUserData_JunctionLeg& leg : fLegs)
        flow->totalFlow += leg.flow;
    SetParamReal("Flow", flow->totalFlow);
}

void VWMEPJunctionObj::DefineConnectionSpots() {
    fConnectionSpots.clear();
    if (!HasMainRun())
        return;
    ComputeSidePoints();
    // The order is a contract with SpotShifts: the two run ends first, then the legs in their
    // stored order, so leg k belongs to index k + 2.
    std::vector<VWPoint3D> points{f3DPath.GetVertexAt(0), f3DPath.GetVertexAt(1)};
    for (const sUserData_JunctionLeg& leg : fLegs)
        points.push_back(LegEnd(leg));
    fConnectionSpots = ConnectionSpots::PlaceSpots(points, fObject);
}

void VWMEPJunctionObj::HandleControlPoints() {
    // Removes from the highest index down, so that the indexes still to be visited stay valid.
    for (int32_t index = gSDK->GetCustomControlPointCount(fObject) - 1; index >= 0; --index)
        gSDK->RemoveCustomControlPoint(fObject, index);
    // No leg or one leg gives 2 points, three legs give 3. They are created even without a main
    // run, but then not placed.
    const int32_t count = std::max(kMinimumControlPoints, int32_t(fLegs.size()));
    for (int32_t index = 0; index < count; ++index)
        gSDK->CreateCustomControlPoint(fObject, index);
    if (!HasMainRun())
        return;
    // Refreshed from the path because LegEnd and LegLength below use it for legs without their own
    // length.
    fRadius = (f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)).Magnitude() / 2;
    if (fLegs.empty()) {
        ComputeSidePoints();
        // The side points are built in plan, so they serve as control points just for a run whose
        // ends are at the same height.
        if (Equalish(f3DPath.GetVertexAt(0).z, f3DPath.GetVertexAt(1).z, kConnectionTolerance)) {
            PlaceControlPoint(fObject, 0, fSidePoint1);
            PlaceControlPoint(fObject, 1, fSidePoint2);
        }
        return;
    }
    for (size_t k = 0; k < fLegs.size(); ++k)
        PlaceControlPoint(fObject, int32_t(k), LegEnd(fLegs[k]));
    // The second control point of a single leg mirrors the first through the centre, at the same
    // distance.
    if (fLegs.size() == 1)
        PlaceControlPoint(fObject, 1, Centre() - fLegs[0].direction * LegLength(fLegs[0]));
}

int32_t VWMEPJunctionObj::ReDrawObject() {
    if (!HasMainRun())
        return kObjectEventNoError;
    ComputeSidePoints();
    if (fSettings.DrawsModel())
        gSDK->AddObjectToContainer(gSDK->CreateLocus3D(Centre().AsWorldPt3()), fObject);
    if (fSettings.DrawsPlan())
        DrawPlanMainRun();
    if (fSettings.DrawsModel())
        DrawModelMainRun();
    // Legs come after the main run and are visited in plan-only drawing too; DrawLeg decides for
    // itself what to keep.
    for (const sUserData_JunctionLeg& leg : fLegs)
        DrawLeg(leg);
    // Writes back the radius held by the object, so that the parameter shows the value the legs
    // were drawn with.
    SetParamReal("Radius", fRadius);
    return 0;
}

void VWMEPJunctionObj::DrawPlanMainRun() {
    // Null when the run has no length in plan, as with a vertical one, so the arrow below is
    // tested against it.
    const MCObjectHandle plan = AddPlanPolygonWithLength(fObject, f2DPath, fDrawingClass.GetClassIndex());
    if (plan && fSettings.showDirection)
        UseClassArrow(plan);

    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(1);
    const VWPoint2D planDirection = (p1 - p0).AsVWPoint2D();
    bool mainUp = false, mainDown = false;
    bool straightUpOrDown = false;
    // A vertical run is a point in plan, so the symbols for its legs are not considered at all.
    if (VWFC::Math::MathUtilsExt::DirectionIsVertical(p1 - p0, mainUp, mainDown,
                                                      kJunctionVerticalTolerance)) {
        straightUpOrDown = mainUp || mainDown;
    } else {
        // A leg straight up is seen from above as a tee going down into the run, and the other way round.
        // A leg without direction points nowhere.
        for (const sUserData_JunctionLeg& leg : fLegs) {
            if (leg.direction.MagnitudeSquared() == 0)
                continue;
            bool up = false, down = false;
            VWFC::Math::MathUtilsExt::DirectionIsVertical(leg.direction, up, down,
                                                          kJunctionVerticalTolerance);
            if (fDisciplineSettings && (up || down))
                PlaceMEPSymbol(fObject,
                               up ? fDisciplineSettings->Symbol_TeeDown : fDisciplineSettings->Symbol_TeeUp,
                               planDirection, p1.AsVWPoint2D(), fSettings.startDimension);
            // One vertical leg is enough to suppress the fitting lines at both ends of the run,
            // even when there are no discipline settings to take a symbol from.
            straightUpOrDown = straightUpOrDown || up || down;
        }
    }
    if (straightUpOrDown)
        return;
    const double halfLength =
        FittingLineHalfLength(fDisciplineSettings.get(), fSettings.startDimension.width.outer);
    for (const VWPoint3D& end : {p0, p1})
        AddFittingLine(fObject, end.AsVWPoint2D(), planDirection, halfLength, fDrawingClass.GetClassIndex());
}

void VWMEPJunctionObj::DrawModelMainRun() {
    // Snap points go to both run ends and every leg end, matching the points from which the
    // connection spots are made.
    std::vector<VWPoint3D> snaps{f3DPath.GetVertexAt(0), f3DPath.GetVertexAt(1)};
    for (const sUserData_JunctionLeg& leg : fLegs)
        snaps.push_back(LegEnd(leg));
    for (const VWPoint3D& snap : snaps)
        gSDK->AddObjectToContainer(Utility::CreateMasterSnapLocus(snap.AsWorldPt3(), true), fObject);
    const MCObjectHandle path = AddPathPolygon(fObject, f3DPath, fDrawingClass.GetClassIndex());
    if (fDisciplineSettings && fDisciplineSettings->Performance_ExtrudeContent)
        DrawBody(path, fSettings.insulation, fSettings.lining);
}

void VWMEPJunctionObj::DrawLeg(const sUserData_JunctionLeg& leg) {
    const VWPoint3D centre = Centre();
    const double length = LegLength(leg);
    const VWPoint3D end = centre + leg.direction * length;
    gSDK->AddObjectToContainer(gSDK->CreateLocus3D(end.AsWorldPt3()), fObject);
    // A single leg also gets a locus at its mirror image, the place of the second control point.
    if (fLegs.size() == 1) {
        const VWPoint3D mirror = centre - leg.direction * length;
        gSDK->AddObjectToContainer(gSDK->CreateLocus3D(mirror.AsWorldPt3()), fObject);
        if (fSettings.DrawsPlan())
            gSDK->AddObjectToContainer(gSDK->CreateLocus(mirror.AsVWPoint2D().AsWorldPt()), fObject);
    }
    const VWPolygon3D legRun(std::vector<VWPoint3D>{centre, end});
    // The model line is made first in all cases, because the body is built along it; the end of
    // the method decides whether it stays.
    const MCObjectHandle legPath = AddPathPolygon(fObject, legRun, fDrawingClass.GetClassIndex());
    gSDK->AddObjectToContainer(gSDK->CreateLocus3D(end.AsWorldPt3()), fObject);

    if (fSettings.DrawsPlan()) {
        AddPlanPolygonWithLength(fObject, legRun.Get2DPolygon(), fDrawingClass.GetClassIndex());
        // The leg's own width sets its fitting line, which can differ from that of the main run.
        AddFittingLine(fObject, end.AsVWPoint2D(), (end - centre).AsVWPoint2D(),
                       FittingLineHalfLength(fDisciplineSettings.get(), LegDimension(leg).width.outer),
                       fDrawingClass.GetClassIndex());
    }
    // A junction drawn in plan only keeps no model line of its legs, as it keeps none of its main run; a leg
    // without length has neither line nor body.
    if (!fSettings.DrawsModel() || end.Equal(centre, kConnectionTolerance))
        gSDK->DeleteObject(legPath);
    else if (fDisciplineSettings && fDisciplineSettings->Performance_ExtrudeContent)
        ExtrudeLeg(leg, legPath);
}

sMEPDimension VWMEPJunctionObj::LegDimension(const sUserData_JunctionLeg& leg) const {
    // Starts from the junction's size, and the leg overrides it piece by piece. A leg with a width
    // text, no height text and shape -1 changes the width alone and keeps the junction's height
    // and shape.
    sMEPDimension dimension = fSettings.startDimension;
    if (leg.dimensionType == 0)
        return dimension;
    if (leg.shape != -1)
        dimension.shape = MEP::eShape(leg.shape);
    // Size texts are looked up in the junction's material; a leg has no material of its own here.
    const sMEPMaterial material = FindMaterialByName(fMaterials, fSettings.material);
    if (!leg.widthText.IsEmpty())
        dimension.width = FindMaterialSize(material.sizes, leg.widthText, true);
    if (!leg.heightText.IsEmpty())
        dimension.height = FindMaterialSize(material.sizes, leg.heightText, false);
    return dimension;
}

void VWMEPJunctionObj::ExtrudeLeg(const sUserData_JunctionLeg& leg, MCObjectHandle legPath) {
    const sMEPDimension junctionDimension = fSettings.startDimension;
    // DrawBody gets no dimension as an argument, so the leg's is put into the settings for the
    // duration of the call. LegDimension must run before the overwrite, since it starts from the
    // junction's size.
    fSettings.startDimension = LegDimension(leg);
    // A reference into the settings, so it holds the leg's size only until the junction's is put
    // back below.
    const sMEPDimension& legDimension = fSettings.startDimension;
    sInsulationData insulation = fSettings.insulation;
    // Insulation goes round the outer size, lining along the inner one.
    insulation.width = legDimension.width.outer;
    insulation.height = legDimension.height.outer;
    insulation.shape = legDimension.shape;
    sInsulationData lining = fSettings.lining;
    lining.width = legDimension.width.inner;
    lining.height = legDimension.height.inner;
    lining.shape = legDimension.shape;
    DrawBody(legPath, insulation, lining);
    // Without this the next leg would inherit this leg's size, and later drawing would use it for
    // the junction.
    fSettings.startDimension = junctionDimension;
}

// Returns true when the user cancels, false when radius holds a usable value. A radius that is
// valid on entry opens no dialog. With a minimum of 50, the values 0, 40 and NaN ask again, while
// 50 is accepted.
bool VWMEPJunctionObj::GetJunctionRadius(double minimum, double& radius) {
    const auto valid = [minimum](double value) {
        return std::isfinite(value) && value > 0 && value >= minimum;
    };
    while (!valid(radius)) {
        VWUI::CRealDialog dialog(TXResStr("Global", "param_JunctionRadius"), minimum, kEditControlDimension);
        if (dialog.RunDialogLayout("") != kDialogResult_OK)
            return true;
        radius = dialog.GetValue();
    }
    return false;
}

// How far each connection spot moves when the radius changes by delta, in the order of
// DefineConnectionSpots. Going from 100 to 130 moves the run ends outward by 30 each and the legs
// that follow the radius by 30; legs with their own length get a zero shift.
std::vector<VWPoint3D> VWMEPJunctionObj::SpotShifts(double delta) const {
    const VWPoint3D n = (f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)).GetNormalized();
    std::vector<VWPoint3D> spotShifts{-n * delta, n * delta};
    for (const sUserData_JunctionLeg& leg : fLegs)
        spotShifts.push_back(leg.length > 0 ? VWPoint3D() : leg.direction * delta);
    return spotShifts;
}

// An index outside the list counts as a spot that does not move. The sign is tested before the
// cast, which would turn a negative index into a huge one.
VWPoint3D VWMEPJunctionObj::ShiftAt(const std::vector<VWPoint3D>& spotShifts, int32_t spot) {
    return spot >= 0 && size_t(spot) < spotShifts.size() ? spotShifts[size_t(spot)] : VWPoint3D();
}

// Neighbours on spots that stay in place are left out, so they neither limit the new radius nor
// get moved.
std::vector<sAdjacentComponent> VWMEPJunctionObj::Followers(const std::vector<VWPoint3D>& spotShifts) {
    std::vector<sAdjacentComponent> followers;
    for (const sAdjacentComponent& neighbour : GetAdjacentComponents({}))
        if (ShiftAt(spotShifts, neighbour.ownSpotIndex).MagnitudeSquared() > 0)
            followers.push_back(neighbour);
    return followers;
}

// An empty text means that the radius fits. When it is refused, the limit is given as a radius:
// half 100, wanted 130 and room for 20 name 120.
TXString VWMEPJunctionObj::NoRoomFor(double radius, const TXString& radiusLabel) {
    if (!HasMainRun())
        return {};
    const double half = (f3DPath.GetVertexAt(1) - f3DPath.GetVertexAt(0)).Magnitude() / 2;
    const double delta = radius - half;
    const std::optional<double> room = RoomToGrow(Followers(SpotShifts(delta)));
    // For a smaller radius delta is negative, so room of 0 or more is enough.
    if (room && *room >= delta)
        return {};
    return NoRoomForRadius(radiusLabel, room ? std::optional<double>(half + *room) : std::nullopt);
}

bool VWMEPJunctionObj::SetRadius(double radius) {
    if (!HasMainRun())
        return false;
    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(1);
    const VWPoint3D n = (p1 - p0).GetNormalized();
    const double half = (p1 - p0).Magnitude() / 2;
    const double minimum = fSettings.startDimension.width.outer / 2;
    // The dialog call must stay first, because it can replace the radius that the two later tests
    // look at. A radius equal to the present one within the tolerance changes nothing and returns
    // false.
    if (GetJunctionRadius(minimum, radius) || radius < minimum ||
        Equalish(radius, half, kConnectionTolerance))
        return false;
    const double delta = radius - half;
    // Checked before anything is changed, so a refusal leaves the junction and its neighbours as
    // they were.
    if (const TXString noRoom = NoRoomFor(radius, GlobalText("param_JunctionRadius")); !noRoom.IsEmpty()) {
        TellRadiusRefused(noRoom);
        return false;
    }

    const std::vector<VWPoint3D> spotShifts = SpotShifts(delta);
    // The shifts are in the junction's own coordinates and have to be turned by its placement
    // before they are applied to other objects.
    const VWFC::Math::VWTransformMatrix placement = GetTransformMatrix();
    // The list of followers is built once, before the first of them moves and while the junction
    // still has its old path.
    for (const sAdjacentComponent& follower : Followers(spotShifts))
        FollowFitting(follower, placement.VectorTransform(ShiftAt(spotShifts, follower.ownSpotIndex)));

    CUndoSupport undo;
    // Recorded before the path is written, so that undo has the earlier state.
    undo.AddBothSwapObject(fObject);
    // Both ends move by delta in opposite directions, which keeps the centre in place: ends at 0
    // and 200 with a radius of 130 go to -30 and 230.
    WriteComponentPath(fObject, VWPolygon3D(std::vector<VWPoint3D>{p0 - n * delta, p1 + n * delta}), &undo);
    return true;
}

} // namespace VWFC::VWObjects
