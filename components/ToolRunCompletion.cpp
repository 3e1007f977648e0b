// The run completion of the component tools: the clicked points become one segment group joined to what it
// meets. A junction met on its line gets a new leg; a straight group met on its line is split by a new
// junction; a component met at an angle gets an elbow, a size change a transition (a met transition is
// re-tapered instead); a group of the same family met end to end in line grows instead of a new run. A
// run that goes back over a component from one of its spots leaves it alone.
// Everything happens in the one undo event "Create MEP Component".

#include "components/VWToolDefault3DLine_EventSink.h"

#include "components/FittingNeighbours.h"
#include "components/SegmentGroupGeometry.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPSegmentGroupObj.h"
#include "components/VWMEPTransitionObj.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/TemporaryObjects.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "services/Alerts.h"
#include "services/MathUtilsExt.h"
#include "services/ProjectionManager.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <cmath>
#include <memory>

using VWFC::Definitions::Alerts;
using VWFC::Math::VWPoint2D;
namespace MathUtils = VWFC::Math::MathUtils;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWParametricObj;
namespace MathUtilsExt = VWFC::Math::MathUtilsExt;

namespace VWFC::PluginSupport {

namespace {

// Compared between unit vectors, so it is not a length: a direction turned about 5.7 degrees away
// from an axis has moved by 0.1.
constexpr double kDirectionTolerance = 0.1;

VWPoint2D Plan(const VWPoint3D& point) {
    return {point.x, point.y};
}

// A component made from a path polygon that goes through the undo event: the polygon is recorded, turned
// into a curve and becomes the new component's path.
MCObjectHandle CreateOnPath(const VWPolygon3D& path, MEP::eDiscipline discipline,
                            const sMEPComponentSettings& settings, double rotation,
                            const sCableCarrierComponentSettings& cableCarrier) {
    CUndoSupport undo;
    const MCObjectHandle polygon = VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject();
    undo.AddAfterSwapObject(polygon);
    const MCObjectHandle curve = gSDK->ConvertToNurbs(polygon, false);
    // The polygon itself serves as the path when the conversion yields no curve.
    return VWMEPComponentObj::CreateMEPComponent(curve ? curve : polygon, discipline, settings, rotation,
                                                 cableCarrier);
}

VWPolygon3D TwoPointPath(const VWPoint3D& from, const VWPoint3D& to) {
    VWPolygon3D path;
    path.AddVertex(from);
    path.AddVertex(to);
    return path;
}

// Appends a leg pointing along the world direction, with the run's own sizes, to the junction.
void AddJunctionLeg(MCObjectHandle junction, const VWPoint3D& worldDirection,
                    const sMEPComponentSettings& settings) {
    VWFC::VWObjects::VWMEPJunctionObj wrapper(junction);
    std::vector<sUserData_JunctionLeg> legs;
    wrapper.GetLegs(legs);
    sUserData_JunctionLeg leg;
    // The leg is stored relative to the junction, so the world direction goes through the inverse
    // of the junction's matrix; without that a rotated junction would get its leg at the wrong
    // angle.
    leg.direction = wrapper.GetTransformMatrix().GetInverse().VectorTransform(worldDirection).GetNormalized();
    leg.widthText = settings.width;
    leg.heightText = settings.height;
    leg.shape = settings.startDimension.shape;
    leg.dimensionType = 1;
    legs.push_back(leg);
    // The whole list is written back with the new leg at the end, so the existing legs keep their
    // places. The reset comes after the save so that the junction is rebuilt with the new leg.
    wrapper.SaveLegs(legs);
    wrapper.ResetObject();
}

// The met component's point in the coordinates the run is drawn in (the active layer's).
VWPoint3D RunCoordinates(const sAdjacentComponent& met, const VWPoint3D& ownPoint, double activeElevation) {
    // A component on a layer at 3000, met while a layer at 1000 is active, is raised by 2000.
    const VWPoint3D raised =
        ownPoint + VWPoint3D(0, 0, Utility::GetLayerElevation(met.object) - activeElevation);
    return met.matrix.PointTransform(raised);
}

} // namespace

// Picks the smallest inner size that is not below the value: among 50, 80 and 100 a value of 60
// gives 80. Above the largest, LargestSizeFor decides, and with nothing suitable a default row
// comes back. Of equal inner sizes the first in the list wins.
sMEPSize FindNextMaterialSize(const std::vector<sMEPSize>& sizes, bool forWidth, double value) {
    const sMEPSize* next = nullptr;
    for (const sMEPSize& size : sizes)
        if (IsSizeFor(sizes, size, forWidth) && size.inner >= value && (!next || size.inner < next->inner))
            next = &size;
    if (!next)
        next = LargestSizeFor(sizes, forWidth);
    return next ? *next : sMEPSize();
}

void VWToolDefault3DLine_EventSink::InheritConnectorSizes(MCObjectHandle connector) {
    const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> wrapper(
        VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(connector));
    if (!wrapper)
        return;
    const VWFC::VWObjects::sConnectorBaseData& data = wrapper->GetBaseData();
    const std::vector<sMEPSize>& sizes = FindMaterialByName(fMaterials, fSettings.material).sizes;
    sMEPDimension& start = fSettings.startDimension;
    if (fDiscipline != MEP::kPiping) // a pipe keeps its own shape
        start.shape = MEP::eShape(data.shape);
    const auto take = [](const sMEPSize& size, sMEPSize& row, TXString& name) {
        // A row without a positive inner size is the sign that nothing was found, and the present
        // setting then stays. Row and nominal text change together so that they describe the same
        // size.
        if (size.inner > 0) {
            row = size;
            name = size.nominal;
        }
    };
    // A round size has just a width, compared as a diameter, hence twice the connector's radius;
    // the height settings are left alone.
    if (start.shape == MEP::kRound) {
        take(FindNextMaterialSize(sizes, true, 2 * data.radius), start.width, fSettings.width);
        return;
    }
    take(FindNextMaterialSize(sizes, true, data.width), start.width, fSettings.width);
    take(FindNextMaterialSize(sizes, false, data.height), start.height, fSettings.height);
}

const VWToolDefault3DLine_EventSink::sHotSpotData*
VWToolDefault3DLine_EventSink::FindStartConnector(bool plan, double elevation) const {
    // Clicked points are relative to the active layer, while the hot spot positions include its
    // elevation, so the elevation is added before comparing.
    const VWPoint3D firstPoint = GetToolPt3D(0, false) + VWPoint3D(0, 0, elevation);
    const sHotSpotData* found = nullptr;
    for (size_t i = 0; i < fHotSpots.GetCount(); ++i) {
        const sHotSpotData& hotSpot = fHotSpots.GetData(i);
        // Outside the plan, or without a hot spot under the first click, the connector at the first point.
        const bool chosen = plan && fStartHotSpot != 0
                                ? fHotSpots.GetHotSpot(i).id == fStartHotSpot
                                : (hotSpot.position - firstPoint).Magnitude() <= kConnectionTolerance;
        if (chosen)
            found = &hotSpot;
    }
    return found;
}

VWPolygon3D VWToolDefault3DLine_EventSink::RunPath(bool plan, const sHotSpotData* startConnector,
                                                   double elevation) const {
    VWPolygon3D clicked;
    for (size_t i = 0; i < GetToolPointsCount(); ++i) {
        VWPoint3D point = GetToolPt3D(i, false);
        // A connector at 2800 with the active layer at 300 puts every clicked point at 2500, which
        // keeps the run level.
        if (plan && startConnector)
            point.z = startConnector->position.z - elevation; // the run takes the connector's height
        clicked.AddVertex(point);
    }
    // Repeats are removed after the heights are set, because two clicks that differed in height
    // alone may now coincide. Fewer than two remaining vertices give no direction to offset, and
    // HandleComplete stops on that count.
    const VWPolygon3D path = SegmentGroupGeometry::WithoutRepeats(clicked);
    return path.GetVertexCount() >= 2 ? OffsetRunPath(path) : path;
}

// Works in stages: build the path, take over connector sizes, find the neighbours with a temporary
// run, join them, then create the real run. The joins report through the sRunJoin and move
// fRunStart and fRunEnd, so the final run must be created after them.
void VWToolDefault3DLine_EventSink::HandleComplete() {
    CUndoSupport undo(kUndoMethod, "Create MEP Component");
    // Clears what belongs to this run alone. JoinAtSpot sets the rotation flags and does not clear
    // them, so without this the next run would inherit a quarter turn.
    const auto end = [this] {
        fRotate = false;
        fRotateSign = false;
        fStartHotSpot = 0;
    };
    if (fUniversalName.IsEmpty() || !gSDK->DefineCustomObject(fUniversalName, 0)) {
        fStartHotSpot = 0;
        return;
    }
    if (GetToolPointsCount() < 2)
        return end();
    RunMaterial();

    sRunJoin join;
    const bool plan = VWFC::Tools::ProjectionManager::ActiveLayerIsPlan();
    join.elevation = Utility::GetLayerElevation(nullptr);
    const sHotSpotData* startConnector = FindStartConnector(plan, join.elevation);
    const VWPolygon3D path = RunPath(plan, startConnector, join.elevation);
    if (path.GetVertexCount() < 2)
        return end();
    const MCObjectHandle pathObject = VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject();
    undo.AddAfterSwapObject(pathObject);
    // These members are the working copy of the run that the joins change; the path polygon keeps
    // its clicked or offset ends until they are written back further down.
    fRunStart = path.GetVertexAt(0);
    fRunEnd = path.GetVertexAt(path.GetVertexCount() - 1);
    fRunVector = fRunEnd - fRunStart;
    fRunDirection = fRunVector.GetNormalized();
    // The sizes are taken over before the temporary run is made, so that the neighbours are
    // sought, and later compared, with the sizes the final run will have.
    if (fSettings.inheritConnectorSettings && startConnector)
        InheritConnectorSizes(startConnector->connector);

    // A temporary run finds what the run meets; it leaves no trace.
    fSettings.componentType = MEP::kSegmentGroup;
    std::vector<sAdjacentComponent> neighbours;
    {
        const TemporaryObjects preview;
        const MCObjectHandle curve = gSDK->ConvertToNurbs(pathObject, false);
        const MCObjectHandle temporary = VWMEPComponentObj::CreateMEPComponent(
            curve ? curve : pathObject, fDiscipline, fSettings, 0, fCableCarrierSettings);
        if (!temporary)
            return end();
        join.runDimension = RunDimension(RunMaterial(), fSettings);
        {
            // The inner block ends the wrapper's life before the temporary object it refers to is
            // deleted.
            VWFC::VWObjects::VWMEPSegmentGroupObj run(temporary, fMaterials);
            neighbours = run.GetAdjacentComponents({});
        }
        gSDK->DeleteObject(temporary);
    }
    // A component the run doubles back over, from one of its spots, is left as it is: the run does not join
    // it, there or on its line.
    std::vector<MCObjectHandle> overlaid;
    // Two passes are needed because one component can be listed more than once. DoublesBack
    // answers false for an entry met on the line, so the verdict from a spot entry has to be
    // collected first and then applied to every entry of that object.
    for (const sAdjacentComponent& met : neighbours)
        if (DoublesBack(met, path, join.elevation))
            overlaid.push_back(met.object);
    std::erase_if(neighbours, [&overlaid](const sAdjacentComponent& met) {
        return std::find(overlaid.begin(), overlaid.end(), met.object) != overlaid.end();
    });

    // A run that meets nothing keeps the rotation from the settings. A joined run starts from 0
    // and takes the ProfileRotation of a component met at a spot, if that has one.
    join.profileRotation = neighbours.empty() ? fSettings.profileRotation : 0;
    for (const sAdjacentComponent& met : neighbours) {
        if (met.onLine)
            JoinOnLine(met, join);
        else
            JoinAtSpot(met, join);
    }
    // No run is made in two different situations: a join was cancelled or lacked room, or a group
    // in line has already grown by the run's length.
    if (!join.goOn)
        return end();

    gSDK->DeselectAll();
    // Just the two ends are replaced by what the joins left; the vertices between them stay where
    // they were.
    VWPolygon3D runPath = path;
    runPath.SetVertexAt(0, fRunStart);
    runPath.SetVertexAt(runPath.GetVertexCount() - 1, fRunEnd);
    sMEPComponentSettings runSettings = fSettings;
    // The quarter turn is added to a copy of the settings, so the tool's own rotation is unchanged
    // for the next run.
    runSettings.profileRotation = join.profileRotation + (fRotate ? (fRotateSign ? -90 : 90) : 0);
    runSettings.componentType = MEP::kSegmentGroup;
    CreateOnPath(runPath, fDiscipline, runSettings, join.runNotLevel ? join.axisRotation : 0,
                 fCableCarrierSettings);
    end();
}

// Spot 1 of the run is its end, otherwise its start is meant. The meeting point is a reference to
// fRunStart or fRunEnd, so moving it at the bottom shortens the run itself.
void VWToolDefault3DLine_EventSink::JoinOnLine(const sAdjacentComponent& met, sRunJoin& join) {
    CUndoSupport undo;
    const bool atRunEnd = met.ownSpotIndex == 1;
    VWPoint3D& meeting = atRunEnd ? fRunEnd : fRunStart;
    const VWPoint3D a = RunCoordinates(met, met.path.GetVertexAt(0), join.elevation);
    const VWPoint3D b = RunCoordinates(met, met.path.GetVertexAt(1), join.elevation);
    const VWPoint3D along = (b - a).GetNormalized();
    // The leg must point away from the junction into the run, which at the run's end is against
    // the drawing direction.
    const VWPoint3D legDirection = atRunEnd ? -fRunDirection : fRunDirection;
    const bool metJunction = met.componentType == MEP::kJunction;

    double radius = 0;
    // An existing junction already has its radius; for a new one GetJunctionRadius works it out
    // from the run's outer width and returns true when the user cancels.
    if (metJunction)
        radius = VWFC::VWObjects::VWMEPJunctionObj(met.object).GetRadius();
    else if (VWFC::VWObjects::VWMEPJunctionObj::GetJunctionRadius(join.runDimension.width.outer, radius)) {
        join.goOn = false; // cancelled, as a cancelled elbow: no run
        return;
    }
    // The run gives up one radius to the junction's leg, so a run no longer than that would have
    // nothing left.
    if (fRunVector.Magnitude() <= radius) {
        Alerts::NotEnoughRoomForMEPComponents();
        join.goOn = false;
        return;
    }

    if (metJunction) {
        undo.AddBothSwapObject(met.object);
        AddJunctionLeg(met.object, legDirection, fSettings);
    } else {
        // The group is split: it ends at the new junction's first port and a remainder group continues
        // from its second port to the group's old end.
        sMEPComponentSettings junctionSettings = VWMEPComponentObj(met.object).GetComponentSettings();
        junctionSettings.componentType = MEP::kJunction;
        junctionSettings.additionalFlow = VWParametricObj(met.object).GetParamReal("AdditionalFlow");
        // The junction is two radii long and centred on the meeting point. With a group from 0 to
        // 1000 met at 400 and a radius of 50 it covers 350 to 450, the group shrinks by 650 to end
        // at 350, and the remainder runs from 450 to 1000.
        const MCObjectHandle junction =
            CreateOnPath(TwoPointPath(meeting - along * radius, meeting + along * radius), fDiscipline,
                         junctionSettings, 0, fCableCarrierSettings);
        if (junction) {
            gSDK->SetSelected(junction, false);
            AddJunctionLeg(junction, legDirection, fSettings);
            // The group is recorded before Stretch changes it, so that undo has its former state.
            // It is touched only once the junction exists; a failed junction leaves it whole.
            undo.AddBothSwapObject(met.object);
            VWFC::VWObjects::VWMEPSegmentGroupObj(met.object)
                .Stretch(-(b - (meeting - along * radius)).Magnitude(), true);
            sMEPComponentSettings remainderSettings = junctionSettings;
            remainderSettings.componentType = MEP::kSegmentGroup;
            const MCObjectHandle remainder =
                CreateOnPath(TwoPointPath(meeting + along * radius, b), fDiscipline, remainderSettings, 0,
                             fCableCarrierSettings);
            if (remainder)
                gSDK->SetSelected(remainder, false);
        }
    }
    meeting = atRunEnd ? meeting - fRunDirection * radius : meeting + fRunDirection * radius;
}

// Sets the fNeighbour members to the piece of the met path next to the spot: the first piece for
// spot 0, the last for other spots, both in path direction. The members are overwritten for each
// component, so callers must use them before the next call. With fewer than two vertices it
// returns false and leaves them unchanged.
bool VWToolDefault3DLine_EventSink::SetNeighbourPiece(const sAdjacentComponent& met, double elevation) {
    const size_t count = met.path.GetVertexCount();
    if (count < 2)
        return false;
    const bool metAtStart = met.otherSpotIndex == 0;
    fNeighbourStart = RunCoordinates(met, met.path.GetVertexAt(metAtStart ? 0 : count - 2), elevation);
    fNeighbourEnd = RunCoordinates(met, met.path.GetVertexAt(metAtStart ? 1 : count - 1), elevation);
    if (met.componentType == MEP::kJunction &&
        VWFC::VWObjects::VWMEPJunctionObj::IsLegSpot(met.otherSpotIndex)) {
        const std::vector<VWPoint3D> spots =
            VWFC::VWObjects::VWMEPJunctionObj(met.object).GetConnectionSpots();
        if (size_t(met.otherSpotIndex) < spots.size()) {
            // At a junction's leg the piece runs from the middle of the path piece to the leg's
            // spot. The middle must be computed first, since the next line overwrites the end it
            // depends on.
            fNeighbourStart = (fNeighbourStart + fNeighbourEnd) * 0.5;
            fNeighbourEnd = spots[met.otherSpotIndex] - VWPoint3D(0, 0, elevation);
        }
    }
    fNeighbourVector = fNeighbourEnd - fNeighbourStart;
    fNeighbourDirection = fNeighbourVector.GetNormalized();
    return true;
}

bool VWToolDefault3DLine_EventSink::DoublesBack(const sAdjacentComponent& met, const VWPolygon3D& runPath,
                                                double elevation) {
    const size_t count = runPath.GetVertexCount();
    if (met.onLine || count < 2 || !SetNeighbourPiece(met, elevation))
        return false;
    // The piece points into the component at its start spot and out of it at every other spot.
    const VWPoint3D intoComponent = met.otherSpotIndex == 0 ? fNeighbourDirection : -fNeighbourDirection;
    const bool atRunEnd = met.ownSpotIndex == 1;
    // For a component from x = 0 to 1000 whose end is met, the direction into it is -x. A run that
    // starts there and goes to x = 400 also leaves along -x and so doubles back; one going to x =
    // 1500 does not.
    const VWPoint3D meeting = runPath.GetVertexAt(atRunEnd ? count - 1 : 0);
    const VWPoint3D next = runPath.GetVertexAt(atRunEnd ? count - 2 : 1);
    return MathUtils::Equalish((next - meeting).GetNormalized(), intoComponent, kDirectionTolerance);
}

// Settles the rotation first, then the sizes, then adds the fittings. An elbow comes before a
// transition because it is made in the met component's size and moves the meeting point; the
// transition then starts at the elbow's outlet and leads to the run's size. Stretching the met
// group comes last, when the elbow's radius is known.
void VWToolDefault3DLine_EventSink::JoinAtSpot(const sAdjacentComponent& met, sRunJoin& join) {
    if (!SetNeighbourPiece(met, join.elevation))
        return;
    const bool metAtStart = met.otherSpotIndex == 0;

    bool upN = false, downN = false, upR = false, downR = false;
    const bool nonLevelN = MathUtilsExt::DirectionIsVertical(fNeighbourDirection, upN, downN, 1.0);
    join.runNotLevel = MathUtilsExt::DirectionIsVertical(fRunDirection, upR, downR, 1.0);
    const VWParametricObj metObject(met.object);
    if (metObject.GetParamIndex("ProfileRotation") >= 0)
        join.profileRotation = metObject.GetParamReal("ProfileRotation");
    if (join.runNotLevel) {
        // A vertical run has no direction in plan, so its turn about its own axis follows the
        // neighbour. The angle to the x axis carries no sign; a negative y supplies it.
        join.axisRotation =
            MathUtils::Rad2Deg(MathUtilsExt::CalcAngleBetweenAxis(fNeighbourDirection, MathUtilsExt::kAxisX));
        if (fNeighbourDirection.y < 0)
            join.axisRotation = -join.axisRotation;
    } else if (nonLevelN && !MathUtils::Equalish(fNeighbourDirection, fRunDirection, kDirectionTolerance)) {
        const double rotation = metObject.Get2DRotation360() + (downN ? 180 : 0);
        const VWPoint2D planRun = Plan(fRunDirection);
        // Gives the run's plan direction as 0 to 360 degrees, to match the range of the object's
        // rotation: a run towards negative y has an angle of 90, which becomes -90 and then 270.
        double angle = MathUtils::Rad2Deg(MathUtilsExt::CalcAngleBetweenVectors(VWPoint2D(1, 0), planRun));
        if (planRun.y < 0)
            angle = -angle;
        if (angle < 0)
            angle += 360;
        if (angle != rotation) {
            fRotate = true;
            if (MathUtilsExt::VectorIsRightFrom(
                    {std::cos(MathUtils::Deg2Rad(rotation)), std::sin(MathUtils::Deg2Rad(rotation))},
                    planRun))
                fRotateSign = true;
        }
    }

    // The met size: a transition's end size at its end, none at a leg-like spot.
    const bool isTransition = met.componentType == MEP::kTransition;
    sMEPDimension metDimension = met.dimension;
    if (isTransition && !metAtStart)
        metDimension = VWFC::VWObjects::VWMEPTransitionObj(met.object, fMaterials).GetEndDimension();
    bool different =
        !(isTransition && met.otherSpotIndex > 1) && join.runDimension.width != metDimension.width;
    // Running with or against the neighbour both count as in line, because the neighbour's piece
    // follows its own path direction and not the run's.
    const bool bend = !MathUtils::Equalish(fNeighbourDirection, fRunDirection, kDirectionTolerance) &&
                      !MathUtils::Equalish(fNeighbourDirection, -fRunDirection, kDirectionTolerance);

    if (isTransition && different && !bend) {
        CUndoSupport undo;
        undo.AddBothSwapObject(met.object);
        AlterTransitionSegment(met, join.runDimension);
        different = false; // re-tapered to the run's size: no second transition
    }
    if (bend && !AddElbow(fSettings.material, metDimension, met, join.profileRotation,
                          met.componentType != MEP::kSegmentGroup)) {
        join.goOn = false;
        return;
    }
    if (different &&
        !AddTransition(fSettings.material, join.runDimension, fSettings.width, fSettings.height, met, false))
        join.goOn = false;
    // What follows concerns groups alone. A group in line with another size is left as it is,
    // since a transition now lies between it and the run.
    if (met.componentType != MEP::kSegmentGroup || (!bend && different))
        return;

    // A group of the same family gives way to the elbow, or takes the run in line into itself.
    const bool atMetEnd = met.otherSpotIndex == 1;
    // The distance is measured along the group's own direction. A radius of 100 gives -100 at its
    // end and 100 at its start, both shortening it; a run of 500 in line gives 500 at the end and
    // -500 at the start, both lengthening it.
    const double distance = bend ? (atMetEnd ? -fSettings.radius : fSettings.radius)
                                 : (metAtStart ? -fRunVector.Magnitude() : fRunVector.Magnitude());
    // An empty family or family type is the first one, "0", on either side.
    const auto named = [](const TXString& name) { return name.IsEmpty() ? TXString("0") : name; };
    fSettings.family = named(fSettings.family);
    fSettings.familyType = named(fSettings.familyType);
    const sMEPComponentSettings metSettings = VWMEPComponentObj(met.object).GetComponentSettings();
    // A group of another family or type is not stretched, and a run in line with it is created as
    // a separate group.
    if (fSettings.family == named(metSettings.family) &&
        fSettings.familyType == named(metSettings.familyType)) {
        CUndoSupport undo;
        undo.AddBothSwapObject(met.object);
        VWFC::VWObjects::VWMEPSegmentGroupObj(met.object).Stretch(distance, atMetEnd);
        if (!bend)
            join.goOn = false; // merged: the group grew by the run
    }
}

bool VWToolDefault3DLine_EventSink::AddElbow(const TXString&, const sMEPDimension& dimension,
                                             const sAdjacentComponent& component, double profileRotation,
                                             bool notGroup) {
    double radius = fSettings.radius;
    const bool cancelled = VWFC::VWObjects::VWMEPElbowObj::GetElbowRadius(dimension.width.outer, radius);
    // The radius goes back into the settings because JoinAtSpot shortens the met group by the same
    // value after the elbow is made.
    fSettings.radius = radius;
    if (cancelled)
        return false;
    // A group has to give up a radius of its last piece, so it needs the room too. Other
    // components keep their length, and there the run alone is tested.
    if ((fNeighbourVector.Magnitude() <= radius && !notGroup) || fRunVector.Magnitude() <= radius) {
        Alerts::NotEnoughRoomForMEPComponents();
        return false;
    }

    const bool atRunEnd = component.ownSpotIndex == 1;
    const double side = atRunEnd ? -1 : 1;
    const bool metAtStart = component.otherSpotIndex == 0;
    VWPoint3D& meeting = atRunEnd ? fRunEnd : fRunStart;
    VWPoint3D& farEnd = atRunEnd ? fRunStart : fRunEnd;
    VWPolygon3D elbowPath;
    if (notGroup) {
        // The met component cannot be shortened, so the corner is set a radius beyond it and the
        // whole run shifts along. For a component ending at (0,0) towards +x, a run to (0,1000)
        // and a radius of 100, the corner is (100,0), the run starts at (100,100) and ends at
        // (100,1000).
        const VWPoint3D corner =
            metAtStart ? meeting - fNeighbourDirection * radius : meeting + fNeighbourDirection * radius;
        const VWPoint3D outgoing = corner + fRunDirection * (side * radius);
        elbowPath.AddVertex(meeting);
        elbowPath.AddVertex(corner);
        elbowPath.AddVertex(outgoing);
        // The far end must be shifted before the meeting point is overwritten, as the shift is
        // measured from its old place.
        farEnd += corner - meeting;
        meeting = outgoing;
    } else {
        // With a group the corner is the meeting point itself: the elbow takes a radius from the
        // group on one side and from the run on the other, and the run's far end stays put.
        elbowPath.AddVertex(metAtStart ? meeting + fNeighbourDirection * radius
                                       : meeting - fNeighbourDirection * radius);
        elbowPath.AddVertex(meeting);
        meeting += fRunDirection * (side * radius);
        elbowPath.AddVertex(meeting);
    }
    fRunVector = fRunEnd - fRunStart;

    if (fRotate)
        profileRotation += fRotateSign ? -90 : 90;
    sMEPComponentSettings elbowSettings = fSettings;
    // The elbow carries the met component's size, so a change to the run's size is left to the
    // transition after it.
    elbowSettings.width = dimension.width.nominal;
    elbowSettings.height = dimension.height.nominal;
    elbowSettings.profileRotation = profileRotation;
    elbowSettings.componentType = MEP::kElbow;
    CreateOnPath(elbowPath, fDiscipline, elbowSettings, 0, fCableCarrierSettings);
    return true;
}

bool VWToolDefault3DLine_EventSink::AddTransition(const TXString&, const sMEPDimension& runDimension,
                                                  const TXString& endWidth, const TXString& endHeight,
                                                  const sAdjacentComponent& component, bool) {
    // A transition has two sizes, and component.dimension is used for its spot 0; at its other
    // spots the end size is the one to connect to.
    sMEPDimension other = component.dimension;
    if (component.componentType == MEP::kTransition && component.otherSpotIndex != 0)
        other = VWFC::VWObjects::VWMEPTransitionObj(component.object, fMaterials).GetEndDimension();
    const double difference = runDimension.width.outer - other.width.outer;
    double angle = 0;
    if (VWFC::VWObjects::VWMEPTransitionObj::GetTaperAngle(fDiscipline, fSettings.taperAngle, angle))
        return false;
    // Half the difference in width lies on either side of the axis. Outer widths of 200 and 100 at
    // 45 degrees give 50 / tan 45 = 50; a smaller angle gives a longer transition.
    const double length = std::abs(difference) * 0.5 / std::tan(MathUtils::Deg2Rad(angle));
    if (fRunVector.Magnitude() <= length) {
        Alerts::NotEnoughRoomForMEPComponents();
        return false;
    }

    const bool atRunEnd = component.ownSpotIndex == 1;
    VWPoint3D& meeting = atRunEnd ? fRunEnd : fRunStart;
    // Copied because the meeting point is a reference that the next line moves; the transition
    // spans from this old point to the new one.
    const VWPoint3D start = meeting;
    meeting += fRunDirection * ((atRunEnd ? -1 : 1) * length);
    fRunVector = fRunEnd - fRunStart;

    sMEPComponentSettings transitionSettings = fSettings;
    transitionSettings.width = other.width.nominal;
    transitionSettings.height = other.height.nominal;
    // The transition starts at the met component and ends at the run, so the met size is its start
    // size at either end of the run.
    transitionSettings.startDimension.shape = other.shape;
    transitionSettings.endDimension.shape = fSettings.startDimension.shape;
    transitionSettings.endWidth = endWidth;
    transitionSettings.endHeight = endHeight;
    transitionSettings.componentType = MEP::kTransition;
    const MCObjectHandle transition =
        CreateOnPath(TwoPointPath(start, meeting), fDiscipline, transitionSettings, 0, fCableCarrierSettings);
    CUndoSupport undo;
    undo.AddAfterSwapObject(transition);
    return true;
}

// JoinAtSpot calls this for a transition in line with the run. It gives the transition the run's
// size at its end and the length that fits the taper angle, then moves the run to the new end.
void VWToolDefault3DLine_EventSink::AlterTransitionSegment(const sAdjacentComponent& component,
                                                           const sMEPDimension& runDimension) {
    double angle = 0;
    if (VWFC::VWObjects::VWMEPTransitionObj::GetTaperAngle(fDiscipline, fSettings.taperAngle, angle))
        return; // cancelled: the transition stays as it is
    VWFC::VWObjects::VWMEPTransitionObj::SetEndDimensions(component.object, fSettings.width,
                                                          fSettings.height);
    VWFC::VWObjects::VWMEPTransitionObj transition(component.object);
    transition.SetMaterials(fMaterials);
    const double difference =
        runDimension.width.outer - transition.GetComponentSettings().startDimension.width.outer;
    const double length = std::abs(difference) * 0.5 / std::tan(MathUtils::Deg2Rad(angle));
    // A transition of 100 that now needs 60 gives a change of 40, and the run moves back by 40
    // along the neighbour's direction; one that grows gives a negative change and pushes the run
    // forward.
    const double change = fNeighbourVector.Magnitude() - length;
    if (!MathUtils::Equalish(fNeighbourVector.Magnitude(), length, 0.01) &&
        transition.SetTaperLength(length)) {
        // Both ends move by the same amount, so the run keeps its length and direction. They move
        // only if SetTaperLength succeeds, which keeps the run at the transition's actual end.
        fRunStart -= fNeighbourDirection * change;
        fRunEnd -= fNeighbourDirection * change;
        fRunVector = fRunEnd - fRunStart;
    }
    transition.ResetObject();
}

} // namespace VWFC::PluginSupport
