/*
 * Drags the end of a transition in plan and applies the result on release.
 * OnCursorAction_MouseDown captures the geometry in drawing coordinates, each
 * OnCursorAction_MouseMove recomputes fOffset from that fixed geometry and draws feedback, and
 * OnCursorAction_Complete turns the last offset into an end shift. The drawing itself changes only
 * in Complete. A non-null fObject marks a drag under way, and the other two steps do nothing
 * without it.
 */
#include "components/MEPComponent_ProviderCursorHandles_Transition.h"

#include "components/CursorHandleFeedback.h"
#include "components/VWMEPTransitionObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/OffsetPoints.h"
#include "services/UtilityView.h"

#include <cmath>
#include <utility>

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWMEPTransitionObj;

namespace Zeruzid {

namespace {

// The transition's spot at its end.
constexpr int32_t kEndSpot = 1;

VWPolygon3D PathOf(const VWMEPTransitionObj& transition) {
    VWPolygon3D path;
    transition.GetPolygon(path, false);
    return path;
}

} // namespace

TXString MEPComponent_ProviderCursorHandles_Transition::GetHandleImageSpec(ICursorHandlesContext*,
                                                                           ViewPt& offset) {
    offset = {16, 16};
    return {};
}

bool MEPComponent_ProviderCursorHandles_Transition::IsVertical(MCObjectHandle object) {
    const VWPolygon3D path = PathOf(VWMEPTransitionObj(object));
    if (path.GetVertexCount() < 2)
        return false;
    // Each axis is tested on its own and height plays no part: vertices 0.9 mm apart in both x and
    // y still count as vertical.
    const VWPoint3D first = path.GetVertexAt(0);
    const VWPoint3D second = path.GetVertexAt(1);
    return std::abs(first.x - second.x) < kWorldCoordsPerMM &&
           std::abs(first.y - second.y) < kWorldCoordsPerMM;
}

bool MEPComponent_ProviderCursorHandles_Transition::OnCursorAction_MouseDown(ICursorHandlesContext* context) {
    // Clearing both first means that a rejected press leaves no drag, and a press released without
    // a move shifts by zero instead of by the previous drag's offset.
    fObject = nullptr;
    fOffset = {};
    const MCObjectHandle object = context->GetObject();
    const int32_t index = context->GetHandleIndex();
    VWPoint3D handle;
    if (!object || index < 0 || !CursorHandles::ReadControlPoint(object, index, handle))
        return true;
    const VWMEPTransitionObj transition(object);
    const VWPolygon3D path = PathOf(transition);
    if (path.GetVertexCount() < 2)
        return true;
    fMatrix = transition.GetTransformMatrix();
    fStart = fMatrix.PointTransform(path.GetVertexAt(0));
    fEnd = fMatrix.PointTransform(path.GetVertexAt(path.GetVertexCount() - 1));
    fAxis = fEnd - fStart;
    fDirection = fAxis.GetNormalized();
    fHandleStart = fMatrix.PointTransform(handle);
    fVertical = IsVertical(object);
    // Set last, so that a non-null fObject guarantees that the matrix, ends, direction and handle
    // start belong to this drag.
    fObject = object;
    return true;
}

bool MEPComponent_ProviderCursorHandles_Transition::OnCursorAction_MouseMove(ICursorHandlesContext* context) {
    if (!fObject)
        return true;
    CDrawColorManagement colors;
    CursorHandles::UseFeedbackPen(colors);
    const WorldPt planCursor = context->GetCursorPlanPoint();
    const VWPoint2D cursor(planCursor.x, planCursor.y);
    const VWPoint2D start = fHandleStart.AsVWPoint2D();
    if (fVertical) {
        fOffset = cursor - start;
        gSDK->DrawCoordLine({fEnd.x, fEnd.y}, planCursor);
        CursorHandles::DrawIndicatorBox(VWPoint3D(cursor, 0));
        return true;
    }
    // The foot of the cursor on the plan line through the end, square to the axis.
    const VWPoint2D end = fEnd.AsVWPoint2D();
    // The distance of 100 only yields a second point and is normalized away. With the end at (0,
    // 0), an axis along x and across (0, 1), a cursor at (30, 40) projects to 40, giving the foot
    // (0, 40). Either sign of across gives the same foot.
    const VWPoint2D across = (OffsetPointLeft(fEnd, fDirection, 100).AsVWPoint2D() - end).GetNormalized();
    const VWPoint2D foot = end + across * (cursor - end).DotProduct(across);
    fOffset = foot - start;
    gSDK->DrawCoordLine({start.x, start.y}, {foot.x, foot.y});
    // The 3D line finishes at the end's own height, because the drag leaves z unchanged.
    gSDK->DrawCoordLine3D(fHandleStart.AsWorldPt3(), {foot.x, foot.y, fEnd.z});
    CursorHandles::DrawIndicatorBox(VWPoint3D(foot, 0));
    return true;
}

bool MEPComponent_ProviderCursorHandles_Transition::OnCursorAction_Complete(ICursorHandlesContext*) {
    // Taking the object out of the field ends the drag at once, so a repeated call finds null and
    // changes nothing.
    const MCObjectHandle object = std::exchange(fObject, nullptr);
    if (!object)
        return true;
    // A displacement in drawing coordinates, which moves the neighbour as it stands. For the end
    // shift it is turned back as a vector, so only the matrix's orientation matters: in a
    // transition turned 90 degrees counterclockwise in plan, (0, 40) becomes (40, 0).
    const VWPoint3D shift(fOffset, 0);
    CUndoSupport undo;
    undo.AddBothSwapObject(object);
    VWMEPTransitionObj transition(object);
    for (const sAdjacentComponent& neighbour : transition.GetAdjacentComponents({}))
        if (neighbour.ownSpotIndex == kEndSpot) {
            undo.AddBothSwapObject(neighbour.object);
            gSDK->MoveObject(neighbour.object, shift.AsWorldPt3());
            undo.AddAfterSwapObject(neighbour.object);
            break;
        }
    // The end is kept in the transition's own coordinates.
    transition.SetEndShift(transition.GetEndShift() + fMatrix.GetInverse().VectorTransform(shift));
    gSDK->ResetObject(object);
    undo.AddAfterSwapObject(object);
    Utility::RefreshView();
    return true;
}

} // namespace Zeruzid
