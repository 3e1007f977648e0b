// Dragging a placeholder keeps its route joined. While the drag runs, the placeholders in line with the
// dragged one (its straight run) are shown moving with it, those joined to the run at an angle are shown
// stretched so that they stay joined, and where the dragged placeholder now crosses a placeholder of its
// family a cross is marked (a crossing at one of its ends gets the host's indicator instead). The move that
// ends the drag moves and stretches what the drag filed, when the run has such a joint, and cuts the
// dragged and the crossed placeholders at the marked crossings.

#include "placeholders/MEPPlaceholder_EventSink.h"

#include "components/PathFeedback.h"
#include "connectors/MEPAssociation.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWLine3D.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWTransformMatrix.h"
#include "placeholders/PlaceholderLookups.h"
#include "placeholders/PlaceholderSplit.h"
#include "placeholders/RouteLegs.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/DrawColors.h"
#include "services/UtilityLayers.h"
#include "services/UtilityReferenceNumbers.h"
#include "services/UtilityView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

namespace Zeruzid {

using PathFeedback::DrawLines;
using PathFeedback::Shifted;
using VWFC::Math::VWLine3D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::PluginSupport::CMEPAssociation;
namespace RouteLegs = VWFC::PluginSupport::RouteLegs;
using VWFC::VWObjects::LightPlaceholder;
using VWFC::VWObjects::sIntersection;
using VWFC::VWObjects::VWMEPPlaceholderObj;

namespace {

constexpr int16_t kDragging = 1;           // the host's drag state while an object is dragged
constexpr uint16_t kCrossingPenColor = 11; // the pen of the crossing marks and indicators
constexpr double kCrossMarkLength = 100;   // world coordinates are millimetres

// A feedback line of the length along the two-vertex path's direction, centred on the point.
void DrawMarkLine(const VWPoint3D& centre, const VWPolygon3D& along, double length) {
    const VWPoint3D half = (along.GetVertexAt(1) - along.GetVertexAt(0)).GetNormalized() * (length / 2);
    gSDK->DrawFeedbackLine3D((centre - half).AsWorldPt3(), (centre + half).AsWorldPt3());
}

} // namespace

EventResult MEPPlaceholder_EventSink::OnDrag(const ParametricMessage& message) {
    if (gSDK->GetDragState() != kDragging)
        return message.result;
    fDrag = {};
    const MCObjectHandle object = GetParametricHandle();
    if (!ParametricDragMessage::Is(message) || !object)
        return message.result;
    fDrag.dragged = object;

    WorldPt3 start, current;
    gSDK->GetDragStartPoint(start);
    gSDK->GetDragCurrentPoint(current);
    const double elevation = Utility::GetLayerElevation(nullptr);
    VWPoint3D offset = VWPoint3D(current) - VWPoint3D(start);
    offset.z += elevation;
    DrawSmartSnap(offset);
    if (!LightPlaceholder(object))
        return message.result;

    CDrawColorManagement colors;
    colors.SetHighlightColor(Colors::Green());
    // The straight run, then everything joined to it through the stored connections.
    std::vector<MCObjectHandle> run{object};
    std::vector<MCObjectHandle> connected;
    if (VWMEPPlaceholderObj::GetConnectionsInDirection(run, object, true)) {
        // A member already collected adds nothing: what it reaches is collected with it.
        std::unordered_set<MCObjectHandle> collected;
        for (const MCObjectHandle member : run)
            if (!collected.contains(member)) {
                VWMEPPlaceholderObj::GetConnections(connected, member, true);
                collected.insert(connected.begin(), connected.end());
            }
    } else {
        VWMEPPlaceholderObj::GetConnections(connected, object, false);
    }
    const std::unordered_set<MCObjectHandle> inRun(run.begin(), run.end());
    std::erase_if(connected, [&inRun](MCObjectHandle other) { return inRun.contains(other); });
    fDrag.movedAlong.assign(run.begin() + 1, run.end());

    std::unordered_map<int32_t, size_t> runPlaces;
    for (size_t place = 0; place < run.size(); ++place)
        if (VWMEPPlaceholderObj::IsPlaceholder(run[place]))
            runPlaces.emplace(Utility::AssignOrGetRefNumber(run[place]), place);
    bool joined = false;
    for (const MCObjectHandle other : connected)
        joined = FileStretches(other, run, runPlaces, offset, elevation) || joined;
    if (!joined) {
        fDrag.moveWith = false;
        colors.SetHighlightColor(Colors::Red());
    }

    if (!fDrag.movedAlong.empty() || !fDrag.vertexMoves.empty()) {
        DragLine(object, offset);
        for (const sVertexMove& move : fDrag.vertexMoves)
            DrawLines(move.path);
        for (const MCObjectHandle member : fDrag.movedAlong)
            DragLine(member, offset);
    }
    colors.RestoreHighlightColor();
    return message.result;
}

bool MEPPlaceholder_EventSink::FileStretches(MCObjectHandle other, const std::vector<MCObjectHandle>& run,
                                             const std::unordered_map<int32_t, size_t>& runPlaces,
                                             const VWPoint3D& offset, double elevation) {
    // The run's placeholders that the other lists, in run order, each with the sub-tag it is listed under
    // first (start, end, body).
    std::vector<std::pair<size_t, int32_t>> listed;
    const CMEPAssociation store(other);
    for (const CMEPAssociation::eTags tag :
         {CMEPAssociation::kAtStart, CMEPAssociation::kAtEnd, CMEPAssociation::kOnBody})
        for (const int32_t index : store.GetAttached(tag)) {
            const auto place = runPlaces.find(index);
            if (place != runPlaces.end() &&
                std::ranges::find(listed, place->second, &std::pair<size_t, int32_t>::first) == listed.end())
                listed.emplace_back(place->second, tag);
        }
    if (listed.empty())
        return false;
    std::ranges::sort(listed);

    const std::unique_ptr<VWMEPPlaceholderObj> stretched = LightPlaceholder(other);
    VWPolygon3D placed;
    if (stretched)
        stretched->GetPolygon(placed, true);
    if (placed.GetVertexCount() < 2)
        return true; // a connector: joined, nothing to stretch
    placed = Shifted(placed, {0, 0, elevation});
    for (const auto& [place, tag] : listed) {
        VWPolygon3D moved;
        VWMEPPlaceholderObj(run[place], true).GetPolygon(moved, true);
        moved = Shifted(moved, offset);
        // Where the moved member meets the other's path; the last meeting found wins.
        std::optional<VWPoint3D> meeting;
        for (size_t i = 0; i + 1 < moved.GetVertexCount(); ++i)
            for (size_t j = 0; j + 1 < placed.GetVertexCount(); ++j) {
                VWLine3D closest;
                bool parallel = false;
                if (VWLine3D(moved.GetVertexAt(i), moved.GetVertexAt(i + 1))
                        .IntersectLine(VWLine3D(placed.GetVertexAt(j), placed.GetVertexAt(j + 1)), closest,
                                       parallel, VWMEPPlaceholderObj::kTolerance,
                                       VWMEPPlaceholderObj::kTolerance))
                    meeting = closest.GetStart();
            }
        const size_t vertex = tag == CMEPAssociation::kAtEnd ? placed.GetVertexCount() - 1 : 0;
        const VWPoint3D point =
            meeting ? *meeting : placed.GetVertexAt(vertex) + offset - VWPoint3D(0, 0, elevation);
        VWPolygon3D path = placed;
        path.SetVertexAt(vertex, point);
        fDrag.vertexMoves.push_back({other, vertex, point.AsWorldPt3(), path});
    }
    return true;
}

void MEPPlaceholder_EventSink::DrawSmartSnap(const VWPoint3D& offset) {
    fCrossings.clear();
    CDrawColorManagement colors;
    colors.SetPenFGColor(kCrossingPenColor);
    const MCObjectHandle object = GetParametricHandle();
    const auto dragged = LightPlaceholder(object);
    if (!dragged)
        return;
    // Only the placeholders near where the dragged one now lies can cross it: the host finds them by place.
    VWPolygon3D path;
    dragged->GetPolygon(path, true);
    std::vector<VWPoint3D> moved;
    for (size_t index = 0; index < path.GetVertexCount(); ++index)
        moved.push_back(path.GetVertexAt(index) + offset);
    for (const MCObjectHandle other :
         VWMEPPlaceholderObj::GetNear(fDiscipline, 3, moved, RouteLegs::kTolerance)) {
        if (other == object)
            continue;
        sIntersection mine{{}, {}, object};
        sIntersection theirs{{}, {}, other};
        bool atStart = false, atEnd = false;
        if (!VWMEPPlaceholderObj::DoCross(mine, theirs, offset, atStart, atEnd))
            continue;
        const VWPoint3D& point = mine.point;
        if (atStart || atEnd) {
            const double radius = Utility::GetIndicatorRadius();
            gSDK->DrawCoordEllipse({point.x - radius, point.y + radius, point.x + radius, point.y - radius});
            fTrackedObject = gSDK->TrackTool();
            continue;
        }
        const double length =
            std::min({kCrossMarkLength, mine.polygon.GetPerim() / 4, theirs.polygon.GetPerim() / 4});
        colors.SetHighlightColor(Colors::Yellow());
        DrawMarkLine(point, mine.polygon, length);
        DrawMarkLine(point, theirs.polygon, length);
        colors.SetHighlightColor(Colors::Green());
        fCrossings.push_back(std::move(mine));
        fCrossings.push_back(std::move(theirs));
    }
}

void MEPPlaceholder_EventSink::DragLine(MCObjectHandle object, const VWPoint3D& offset) {
    VWPolygon3D placed;
    VWFC::VWObjects::VWPathObj(object).GetPolygon(placed, true);
    DrawLines(Shifted(placed, offset));
}

void MEPPlaceholder_EventSink::OnMove(MCObjectHandle object, const VWPoint3D& offset) {
    if (offset.Magnitude() <= kNearlyEqualEpsilonForWorldCoords ||
        !VWMEPPlaceholderObj::IsPlaceholder(object))
        return;
    std::vector<MCObjectHandle> run;
    VWMEPPlaceholderObj::GetConnectionsInDirection(run, object, true);
    for (const MCObjectHandle member : run)
        gSDK->MoveObject(member, offset.AsWorldPt3());
}

EventResult MEPPlaceholder_EventSink::OnAddState(const ParametricObjectState& state) {
    fLastState = state.type;
    // Taken over before anything moves: the moves below send states of their own to this sink.
    const sDragState drag = std::exchange(fDrag, {});
    const std::vector<sIntersection> crossings = std::exchange(fCrossings, {});
    fTrackedObject = nullptr;
    const MCObjectHandle object = GetParametricHandle();
    if (state.type != 1 || drag.dragged != object)
        return kParametricEventResult_Done;
    CUndoSupport undo;
    undo.AddBothSwapObject(object);
    if (drag.moveWith)
        ApplyDrag(drag, state.matrix.offset, Utility::GetLayerElevation(nullptr));
    // Each crossed placeholder, the dragged one too, is cut at its crossings, each on the piece holding it.
    std::vector<std::pair<MCObjectHandle, std::vector<WorldPt3>>> cuts;
    for (const sIntersection& crossing : crossings) {
        auto found = std::ranges::find(cuts, crossing.object,
                                       &std::pair<MCObjectHandle, std::vector<WorldPt3>>::first);
        if (found == cuts.end())
            found = cuts.insert(cuts.end(), {crossing.object, {}});
        found->second.push_back(crossing.point.AsWorldPt3());
    }
    for (const auto& [crossed, points] : cuts)
        if (VWMEPPlaceholderObj::IsPlaceholder(crossed)) {
            undo.AddBothSwapObject(crossed);
            VWFC::VWObjects::SplitAtPoints(crossed, points);
        }
    return kParametricEventResult_Done;
}

// A run member that is selected is moved by the host itself, so that it moves once.
void MEPPlaceholder_EventSink::ApplyDrag(const sDragState& drag, const WorldPt3& move, double elevation) {
    CUndoSupport undo;
    for (const MCObjectHandle member : drag.movedAlong) {
        if (gSDK->IsSelected(member))
            continue;
        undo.AddBothSwapObject(member);
        gSDK->MoveObject(member, move);
        gSDK->ResetObject(member);
    }
    for (const sVertexMove& stretch : drag.vertexMoves) {
        const std::unique_ptr<VWMEPPlaceholderObj> placeholder = LightPlaceholder(stretch.object);
        if (!placeholder)
            continue;
        undo.AddBothSwapObject(stretch.object);
        TransformMatrix placement;
        placeholder->GetObjectMatrix(placement);
        VWPoint3D vertex = VWFC::Math::VWTransformMatrix(placement).InversePointTransform(stretch.point);
        vertex.z -= elevation;
        VWPolygon3D path;
        placeholder->GetPolygon(path, false);
        if (stretch.vertex >= path.GetVertexCount())
            continue;
        path.SetVertexAt(stretch.vertex, vertex);
        const MCObjectHandle polygon = VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject();
        gSDK->AddAfterSwapObject(polygon);
        gSDK->MoveObject(polygon, {0, 0, -elevation});
        gSDK->SetCustomObjectPath(stretch.object, polygon);
        gSDK->ResetObject(stretch.object);
        VWMEPPlaceholderObj::ClearConnections(stretch.object);
        VWMEPPlaceholderObj(stretch.object, true).FindConnections();
    }
}

} // namespace Zeruzid
