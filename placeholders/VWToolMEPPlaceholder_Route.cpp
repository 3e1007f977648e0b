// The routing tools' sink while a route is drawn: the clicked points, hot spots on free equipment
// connectors, the placeholder and connector under the cursor, the crossings of the first leg with
// placeholders of the tool's family type, the rubber band, and the completion that splits the crossed
// placeholders and makes one placeholder per leg.

#include "placeholders/VWToolMEPPlaceholder_EventSink.h"

#include "components/PathFeedback.h"
#include "components/VWPathObj.h"
#include "connectors/MEPAssociation.h"
#include "definitions/FamilyTypes.h"
#include "frame/TemporaryObjects.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWLine3D.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon3D.h"
#include "host/VWPolygon3DObj.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/RouteLegs.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/Alerts.h"
#include "services/DrawColors.h"
#include "services/ProjectionManager.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <memory>

namespace VWFC::PluginSupport {

using RouteLegs::Coincide;
using RouteLegs::kTolerance;
using VazavaZerev::Objects::IMEPPlaceholderSupport;
using VWFC::Math::VWLine3D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::sIntersection;
using VWFC::VWObjects::VWMEPPlaceholderObj;

namespace {

// The placeholders a route meets: those of the visible layers.
constexpr int16_t kTraverseForRoute = TraversalOptions::AllVisible;
constexpr double kParallelTolerance = 0.01;
// A first leg shorter than this (mm) looks for no crossing.
constexpr double kShortestLeg = 5;
// The largest crossing marker (mm).
constexpr double kMarkerSize = 100;
// The host counts this many tool points before a hot spot under the cursor is remembered.
constexpr size_t kHotSpotPointGate = 51;
constexpr int16_t kSnapToHotSpotDirection = 257;
constexpr int16_t kSnapPointSet = 438;
constexpr int16_t kSnapPoint = 436;

bool IsPlaceholderOf(MCObjectHandle object, MEP::eDiscipline discipline) {
    MEP::eDiscipline found = MEP::kDisciplineNone;
    MEP::eComponentType type = MEP::kComponentNone;
    return object && VWFC::VWObjects::VWParametricObj::IsParametricObject(object) &&
           VWMEPPlaceholderObj::GetType(object, found, type) && found == discipline &&
           type == MEP::kPlaceholder;
}

} // namespace

// Free connectors only: a connector that already has a placeholder at it offers no hot spot.
void VWToolMEPPlaceholder_EventSink::ManageHotSpots() {
    ClearHotSpots();
    AddConnectorHotSpots(fHotSpots, fDiscipline, [](MCObjectHandle connector) {
        return !CMEPAssociation(connector).ContainsConnection(CMEPAssociation::kAtStart);
    });
}

void VWToolMEPPlaceholder_EventSink::ClearHotSpots() {
    ClearConnectorHotSpots(fHotSpots);
}

void VWToolMEPPlaceholder_EventSink::HighlightConnectorDirection() {
    ShowConnectorDirection(fHotSpots, fRememberedHotSpot);
}

VWPoint3D VWToolMEPPlaceholder_EventSink::GetToolPtCurrent3D_() const {
    VWPoint3D point = GetToolPtCurrent3D();
    if (VWFC::Tools::ProjectionManager::ActiveLayerIsPlan())
        point.z += fOffset;
    return point;
}

// The host snaps to the route's first point and works in the horizontal plane through it.
void VWToolMEPPlaceholder_EventSink::UpdatePolySnapObject() {
    if (fClickedPoints.empty())
        return;
    const VWPoint3D& first = fClickedPoints.front();
    gSDK->SetProgramVariable(kSnapPointSet, TVariableBlock(int16_t{1}));
    gSDK->SetProgramVariable(kSnapPoint, TVariableBlock(WorldPt3{first.y, first.x, first.z}));
    gSDK->SetProgramVariable(kSnapPointSet, TVariableBlock(int16_t{1}));
    const int32_t plane = gSDK->SetToolWorkingPlane(ToolWorkingPlane{});
    gSDK->MoveToolWorkingPlane(plane, {0, 0, first.z});
}

// The host's tool points are kept above the active layer: the clicked point is taken as it stands. A second
// point on the first would make a leg without length: it is refused, and the user told why.
void VWToolMEPPlaceholder_EventSink::PointAdded() {
    EnableModeGroup(1, true);
    EnableModeGroup(2, true);
    const VWPoint3D point = GetToolPtCurrent3D_();
    if (fClickedPoints.size() == 1 && Coincide(fClickedPoints.front(), point)) {
        PopLastToolPt();
        VWFC::Definitions::Alerts::RoutePointOnItsStart();
    } else {
        fClickedPoints.push_back(point);
        if (IsPlaceholderOf(fPlaceholderUnderCursor, fDiscipline)) {
            const int32_t plane = gSDK->SetToolWorkingPlane(ToolWorkingPlane{});
            gSDK->MoveToolWorkingPlane(plane, kUnsetWorldPt3);
        }
    }
    if (GetToolPointsCount() >= kHotSpotPointGate) {
        if (const std::optional<size_t> spot = HotSpotUnderCursor(fHotSpots)) {
            fRememberedHotSpot = fHotSpots.GetHotSpot(*spot).id;
            TVariableBlock snap;
            bool onDirection = false;
            if (gSDK->GetProgramVariable(kSnapToHotSpotDirection, snap) && snap.GetBoolean(onDirection) &&
                onDirection) {
                VWPoint3D at = GetToolPtCurrent3D();
                at.z += Utility::GetLayerElevation(nullptr);
                gSDK->SetToolConstraint(at.AsWorldPt3(), fHotSpots.GetData(*spot).direction.AsWorldPt3());
            }
        }
    }
    UpdatePolySnapObject();
}

void VWToolMEPPlaceholder_EventSink::PointRemoved(bool keepLast) {
    if (keepLast && !fClickedPoints.empty())
        fClickedPoints.erase(fClickedPoints.begin(), fClickedPoints.end() - 1);
    else if (!fClickedPoints.empty())
        fClickedPoints.pop_back();
    UpdatePolySnapObject();
}

ToolStatus VWToolMEPPlaceholder_EventSink::GetStatus() {
    if (GetToolPointsCount() == 0 || fClickedPoints.empty())
        return 5;
    return fClickedPoints.size() == 1 ? 6 : 8;
}

void VWToolMEPPlaceholder_EventSink::MouseMove() {
    UpdatePolySnapObject();
    HandleHighlighting();
    MagicSnap();
    UpdateToolInteractiveObjects();
}

// A placeholder of the tool's discipline under the cursor is outlined, unless the cursor is on one of its
// vertices.
void VWToolMEPPlaceholder_EventSink::HandleHighlighting() {
    fPlaceholderUnderCursor = nullptr;
    const MCObjectHandle object = gSDK->GetObjectUnderCursor();
    gSDK->ClearToolFeedback();
    HighlightConnectorDirection();
    const VWPoint3D toolPoint = GetToolPtCurrent3D();
    if (!IsPlaceholderOf(object, fDiscipline))
        return;
    fPlaceholderUnderCursor = object;
    VWPolygon3D path;
    VWFC::VWObjects::VWPathObj(object).GetPolygon(path, true);
    const VWPolygon3D raised = Zeruzid::PathFeedback::RaisedToLayer(path, object);
    for (size_t i = 0; i < raised.GetVertexCount(); ++i)
        if (Coincide(raised.GetVertexAt(i), toolPoint))
            return;
    Zeruzid::PathFeedback::DrawLines(raised);
}

// While the first leg is drawn: where it crosses placeholders of the tool's family type, marked with a
// green cross and the placeholder shown yellow. The crossings stay for the completion once the second
// point is clicked.
void VWToolMEPPlaceholder_EventSink::MagicSnap() {
    const VWPoint3D current = GetToolPtCurrent3D_();
    if (fClickedPoints.size() >= 2)
        return;
    if (!fCrossings.empty())
        gSDK->ClearToolHighlighting();
    fCrossings.clear();
    if (fClickedPoints.size() != 1)
        return;
    const VWPoint3D first = fClickedPoints.front();
    CDrawColorManagement colors;
    colors.SetHighlightColor(Colors::Green());
    if (VWFC::Math::MathUtils::Equalish(current, first, kShortestLeg))
        return;
    const VWLine3D route(first, current);
    const VWPoint3D direction = route.GetDirection().GetNormalized();
    const VWFC::Definitions::sFamilyType toolType = VWFC::Definitions::FamilyTypes::Query(
        fDiscipline, fSettings.family.atoi(), fSettings.familyType.atoi());
    const double elevation = Utility::GetLayerElevation(nullptr);
    // A placeholder whose line the leg crosses has its plan bounds within reach of the leg's.
    for (const MCObjectHandle placeholder :
         VWMEPPlaceholderObj::GetNear(fDiscipline, kTraverseForRoute, {first, current}, kTolerance)) {
        const VWMEPPlaceholderObj wrapper(placeholder, true);
        VWFC::Definitions::sFamilyType type;
        VWPolygon3D path;
        wrapper.GetPolygon(path, true);
        if (!wrapper.GetFamilyType(type) || type.id != toolType.id || type.family != toolType.family ||
            path.GetVertexCount() < 2)
            continue;
        const VWLine3D line(path.GetVertexAt(0), path.GetVertexAt(path.GetVertexCount() - 1));
        VWLine3D connecting;
        bool parallel = false;
        if (!route.IntersectLine(line, connecting, parallel, kTolerance, kParallelTolerance) || parallel ||
            line.PtOnLine(first, kTolerance) || line.PtOnLine(current, kTolerance))
            continue;
        sIntersection crossing;
        crossing.polygon = path;
        crossing.point = connecting.GetStart() + VWPoint3D(0, 0, elevation);
        crossing.object = placeholder;
        fCrossings.push_back(crossing);

        const double size = std::min({kMarkerSize, route.GetLength() / 4, line.GetLength() / 4});
        const VWPoint3D along = line.GetDirection().GetNormalized() * (size / 2);
        const VWPoint3D across = direction * (size / 2);
        gSDK->DrawFeedbackLine3D((crossing.point - along).AsWorldPt3(),
                                 (crossing.point + along).AsWorldPt3());
        gSDK->DrawFeedbackLine3D((crossing.point - across).AsWorldPt3(),
                                 (crossing.point + across).AsWorldPt3());
        colors.SetHighlightColor(Colors::Yellow());
        gSDK->HighlightObject(placeholder);
        colors.SetHighlightColor(Colors::Green());
    }
}

// The rubber band: the host's interactive 3D polygon through the clicked points and the cursor.
void VWToolMEPPlaceholder_EventSink::UpdateToolInteractiveObjects() {
    const MCObjectHandle container = gSDK->GetToolInteractiveObjects();
    if (!container || fClickedPoints.empty())
        return;
    VWPolygon3D band;
    for (const VWPoint3D& point : fClickedPoints)
        band.AddVertex(point);
    band.AddVertex(GetToolPtCurrent3D());
    gSDK->ClearToolInteractiveObjects();
    const TemporaryObjects preview;
    gSDK->AddObjectToContainer(VWFC::VWObjects::VWPolygon3DObj(band).GetThisObject(), container);
}

// The clicked points; in plan, a route whose start hot spot is remembered lies at that connector's height.
std::vector<VWPoint3D> VWToolMEPPlaceholder_EventSink::RoutePolygon(bool plan, double elevation) const {
    std::vector<VWPoint3D> route = fClickedPoints;
    const std::optional<size_t> spot =
        plan && fRememberedHotSpot != 0 ? fHotSpots.Find(fRememberedHotSpot) : std::nullopt;
    if (spot)
        for (VWPoint3D& vertex : route)
            vertex.z = fHotSpots.GetData(*spot).position.z - elevation;
    return route;
}

// Each crossed placeholder is cut at the crossing, which becomes a vertex of the route on the first leg
// that holds it; crossings at the joint of two placeholders, or at a clicked point, make one vertex.
void VWToolMEPPlaceholder_EventSink::SplitCrossings(std::vector<VWPoint3D>& route, double elevation,
                                                    CUndoSupport& undo) {
    for (const sIntersection& crossing : fCrossings) {
        undo.AddBothSwapObject(crossing.object);
        const MCObjectHandle cut =
            VWMEPPlaceholderObj(crossing.object, true).Split(crossing.point.AsWorldPt3());
        if (cut)
            gSDK->SetSelected(cut, false);
        RouteLegs::InsertCrossing(route, crossing.point - VWPoint3D(0, 0, elevation));
    }
}

// The lines from first to last vertex of the placeholders of the tool's discipline that may run along the
// route: those whose plan bounds come within reach of the route's.
std::vector<VWLine3D>
VWToolMEPPlaceholder_EventSink::PlaceholderLines(const std::vector<VWPoint3D>& route) const {
    std::vector<VWLine3D> lines;
    for (const MCObjectHandle placeholder :
         VWMEPPlaceholderObj::GetNear(fDiscipline, kTraverseForRoute, route, kTolerance)) {
        VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(placeholder).GetPolygon(path, true);
        if (path.GetVertexCount() >= 2)
            lines.emplace_back(path.GetVertexAt(0), path.GetVertexAt(path.GetVertexCount() - 1));
    }
    return lines;
}

// One placeholder per leg with the tool's material, sizes and shape, made of the parts of the leg that no
// placeholder runs along yet: a leg without length, one along existing placeholders or back along the
// route makes none, one that runs on beyond them makes the rest. Only the last one made stays selected.
// Answers how many were made.
size_t VWToolMEPPlaceholder_EventSink::CreateLegs(const std::vector<VWPoint3D>& route, CUndoSupport& undo) {
    std::vector<VWLine3D> covering = PlaceholderLines(route);
    MCObjectHandle last = nullptr;
    size_t made = 0;
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        for (const VWLine3D& part : RouteLegs::UncoveredParts(VWLine3D(route[i], route[i + 1]), covering)) {
            last = CreateLeg(part, undo);
            covering.push_back(part);
            ++made;
        }
    }
    if (last)
        gSDK->SetSelected(last, true);
    return made;
}

MCObjectHandle VWToolMEPPlaceholder_EventSink::CreateLeg(const VWLine3D& leg, CUndoSupport& undo) {
    const MCObjectHandle path =
        VWFC::VWObjects::VWPolygon3DObj(VWPolygon3D({leg.GetStart(), leg.GetEnd()})).GetThisObject();
    undo.AddAfterSwapObject(path);
    const MCObjectHandle placeholder = VWMEPPlaceholderObj::Create(path, fDiscipline);
    VWMEPPlaceholderObj::SetDimensions(placeholder, fMaterial.name, fDimension);
    gSDK->ResetObject(placeholder);
    gSDK->SetSelected(placeholder, false);
    return placeholder;
}

// The route becomes placeholders, and its last point the start of the next route at the next set-up.
// The clicked points are emptied: the host starts its next run without points, and so does the route. A
// route that makes no placeholder tells the user why.
void VWToolMEPPlaceholder_EventSink::HandleComplete() {
    gSDK->DeselectAll();
    const bool defined = !fUniversalName.IsEmpty() && gSDK->DefineCustomObject(fUniversalName, 0);
    if (defined && fClickedPoints.size() < 2) {
        VWFC::Definitions::Alerts::RouteOfOnePoint();
    } else if (defined) {
        const bool plan = VWFC::Tools::ProjectionManager::ActiveLayerIsPlan();
        const double elevation = Utility::GetLayerElevation(nullptr);
        std::vector<VWPoint3D> route = RoutePolygon(plan, elevation);
        CUndoSupport undo(21, "Creating " + fLocalizedName);
        SplitCrossings(route, elevation, undo);
        if (CreateLegs(route, undo) == 0)
            VWFC::Definitions::Alerts::RouteMadeNoPlaceholder();
    }
    if (!fCrossings.empty())
        gSDK->ClearToolHighlighting();
    fCrossings.clear();
    fRememberedHotSpot = 0;
    const auto service = IMEPPlaceholderSupport::Service();
    if (service && !fClickedPoints.empty())
        service->SetFirstToolPoint(fDiscipline, fClickedPoints.back().AsWorldPt3());
    fClickedPoints.clear();
}

} // namespace VWFC::PluginSupport
