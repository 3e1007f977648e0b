// Dragging a component keeps the network joined. While the drag runs, the components met at either end are
// walked outwards: a component running along the drag (and not selected) is filed to stretch, its touching
// end following the drag, and the walk stops there; every other component reached is filed to move with
// the drag and the walk goes on beyond it. The move that ends the drag then moves and stretches what
// was filed, in the undo event of the move.

#include "components/MEPComponent_EventSink.h"

#include "components/ConnectionSpots.h"
#include "components/VWMEPComponentObj.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPSegmentGroupObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/DrawColors.h"
#include "services/UtilityLayers.h"
#include "services/UtilityView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Zeruzid {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPJunctionObj;
using VWFC::VWObjects::VWMEPSegmentGroupObj;

namespace {

constexpr int16_t kProgramVariable_HighlightColor = 1809;

// A path running at 45 degrees gives a dot product of 0.9999999999999998 with a drag along it: parallel
// within this much.
constexpr double kParallelTolerance = 1e-9;

} // namespace

bool MEPComponent_EventSink::IsInDirection(const sAdjacentComponent& record, const VWPoint3D& direction,
                                           bool& sameSense) {
    VWPoint3D first, last, span, ownDirection;
    record.GetDirection(first, last, span, ownDirection);
    // The path runs in the neighbour's own coordinates and the drag in the layer's: a turned or mirrored
    // neighbour runs where its matrix turns its path.
    const VWPoint3D pathDirection = record.matrix.VectorTransform(ownDirection);
    if (std::abs(direction.DotProduct(pathDirection)) < 1.0 - kParallelTolerance)
        return false;
    const VWPoint3D unit = direction.GetNormalized();
    sameSense = std::abs(unit.x - pathDirection.x) < 1.0 && std::abs(unit.y - pathDirection.y) < 1.0 &&
                std::abs(unit.z - pathDirection.z) < 1.0;
    return true;
}

bool MEPComponent_EventSink::AddToList(MCObjectHandle object, std::vector<MCObjectHandle>& list) {
    if (std::ranges::find(list, object) != list.end())
        return false;
    list.push_back(object);
    return true;
}

std::vector<sAdjacentComponent> MEPComponent_EventSink::GetNextAdjacent(MCObjectHandle object,
                                                                        MCObjectHandle from,
                                                                        std::vector<MCObjectHandle>& visited,
                                                                        const VWPoint3D& direction) {
    std::vector<sAdjacentComponent> result = VWMEPComponentObj::GetOtherAdjacents(object, from, {});
    std::vector<sAdjacentComponent> beyond = WalkBeyond(result, object, visited, direction);
    result.insert(result.end(), std::make_move_iterator(beyond.begin()),
                  std::make_move_iterator(beyond.end()));
    return result;
}

std::vector<sAdjacentComponent> MEPComponent_EventSink::WalkBeyond(const std::vector<sAdjacentComponent>& met,
                                                                   MCObjectHandle from,
                                                                   std::vector<MCObjectHandle>& visited,
                                                                   const VWPoint3D& direction) {
    std::vector<sAdjacentComponent> beyond;
    for (const sAdjacentComponent& record : met) {
        bool sameSense = false;
        if (AddToList(record.object, visited) && !IsInDirection(record, direction, sameSense)) {
            std::vector<sAdjacentComponent> further =
                GetNextAdjacent(record.object, from, visited, direction);
            beyond.insert(beyond.end(), std::make_move_iterator(further.begin()),
                          std::make_move_iterator(further.end()));
        }
    }
    return beyond;
}

void MEPComponent_EventSink::DrawDragLine(const sAdjacentComponent& record, const WorldPt3& offset,
                                          const VWPoint3D& direction) {
    const size_t vertices = record.path.GetVertexCount();
    if (vertices == 0)
        return;
    const VWTransformMatrix& matrix = record.matrix;
    const VWPoint3D moved(offset);
    VWPoint3D a = matrix.PointTransform(record.path.GetVertexAt(0));
    VWPoint3D b = matrix.PointTransform(record.path.GetVertexAt(vertices - 1));
    const VWPoint3D c =
        vertices == 3 ? matrix.PointTransform(record.path.GetVertexAt(1)) + moved : VWPoint3D();

    bool sameSense = false;
    if (IsInDirection(record, direction, sameSense) && !gSDK->IsSelected(record.object)) {
        const double elevation = Utility::GetLayerElevation(nullptr);
        if (record.otherSpotIndex != 0) {
            b += moved;
            a.z += elevation;
        } else {
            a += moved;
            b.z += elevation;
        }
        fComponentsToStretch.push_back(record);
    } else {
        a += moved;
        b += moved;
        fObjectsToMove.push_back(record.object);
    }

    if (vertices == 3) {
        gSDK->DrawFeedbackLine3D(a.AsWorldPt3(), c.AsWorldPt3());
        gSDK->DrawFeedbackLine3D(c.AsWorldPt3(), b.AsWorldPt3());
        return;
    }
    gSDK->DrawFeedbackLine3D(a.AsWorldPt3(), b.AsWorldPt3());
    if (record.componentType != MEP::kJunction)
        return;
    std::vector<sUserData_JunctionLeg> legs;
    if (!VWMEPJunctionObj(record.object).GetLegs(legs))
        return;
    const VWPoint3D middle = (a + b) * 0.5;
    for (const sUserData_JunctionLeg& leg : legs) {
        const double length = leg.length > 0 ? leg.length : a.DistanceTo(b) / 2;
        gSDK->DrawFeedbackLine3D(middle.AsWorldPt3(), (middle + leg.direction * length).AsWorldPt3());
    }
}

EventResult MEPComponent_EventSink::OnDrag(const ParametricMessage& message) {
    fDragPending = true;
    fObjectsToMove.clear();
    fComponentsToStretch.clear();

    WorldPt3 start = kUnsetWorldPt3, current = kUnsetWorldPt3;
    gSDK->GetDragStartPoint(start);
    gSDK->GetDragCurrentPoint(current);
    WorldPt3 offset{current.x - start.x, current.y - start.y, current.z - start.z};
    WorldPt3 normalised = offset;
    VWFC::VWObjects::NormalizeVector3D(normalised);
    const VWPoint3D direction(normalised);
    offset.z += Utility::GetLayerElevation(nullptr);

    const MCObjectHandle object = GetParametricHandle();
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (!VWMEPComponentObj::GetComponentType(object, discipline, componentType))
        return message.result;
    const std::unique_ptr<VWMEPComponentObj> component(
        VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, componentType));
    if (!component)
        return message.result;

    // The neighbours at the end of the path and at its other spots, found in one search among the
    // components the host finds near the spots: each search of the walk reads the components near the one
    // it starts from, not every component of the drawing.
    std::vector<sAdjacentComponent> after = VWMEPComponentObj::GetOtherAdjacents(object, nullptr, {});
    std::vector<sAdjacentComponent> before;
    std::erase_if(after, [&before](const sAdjacentComponent& record) {
        if (VWFC::VWObjects::ConnectionSpots::InDirection(record.ownSpotIndex, true))
            return false;
        before.push_back(record);
        return true;
    });
    // A neighbour in line with the drag stretches and keeps its far end, so what lies beyond it stays too.
    std::vector<MCObjectHandle> visited;
    std::vector<sAdjacentComponent> farAfter = WalkBeyond(after, object, visited, direction);
    std::vector<sAdjacentComponent> farBefore = WalkBeyond(before, object, visited, direction);
    farAfter.insert(farAfter.end(), after.begin(), after.end());
    farBefore.insert(farBefore.end(), before.begin(), before.end());

    gSDK->SetProgramVariable(kProgramVariable_HighlightColor, TVariableBlock(Colors::Green()));
    for (const sAdjacentComponent& record : farAfter)
        DrawDragLine(record, offset, direction);
    for (const sAdjacentComponent& record : farBefore)
        DrawDragLine(record, offset, direction);
    fDragPending = !fComponentsToStretch.empty();
    return message.result;
}

// The host moves the selection itself when a drag ends; a selected component filed to move is left to it,
// so that it moves once.
EventResult MEPComponent_EventSink::OnAddState(const ParametricObjectState& state) {
    fLastState = state.type;
    const bool pending = std::exchange(fDragPending, true);
    const std::vector<MCObjectHandle> toMove = std::exchange(fObjectsToMove, {});
    const std::vector<sAdjacentComponent> toStretch = std::exchange(fComponentsToStretch, {});
    if (state.type != 1 || !pending)
        return kParametricEventResult_Done;

    const VWPoint3D offset(state.matrix.offset);
    CUndoSupport undo;
    for (const MCObjectHandle object : toMove) {
        if (gSDK->IsSelected(object))
            continue;
        undo.AddBothSwapObject(object);
        gSDK->MoveObject(object, offset.AsWorldPt3());
        gSDK->ResetObject(object);
    }
    for (const sAdjacentComponent& record : toStretch) {
        undo.AddBothSwapObject(record.object);
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType componentType = MEP::kComponentNone;
        if (!VWMEPComponentObj::GetComponentType(record.object, discipline, componentType))
            continue;
        const std::unique_ptr<VWMEPComponentObj> component(
            VWMEPComponentObj::NEW_GetMEPComponentPointer(record.object, discipline, componentType));
        auto* group = dynamic_cast<VWMEPSegmentGroupObj*>(component.get());
        bool sameSense = false;
        if (!group || !IsInDirection(record, offset, sameSense))
            continue;
        const double length = offset.Magnitude();
        group->Stretch(sameSense ? length : -length, record.otherSpotIndex == 1);
        gSDK->ResetObject(record.object);
    }
    Utility::RefreshView();
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
