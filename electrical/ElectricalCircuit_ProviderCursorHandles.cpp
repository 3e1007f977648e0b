/*
 * Lets the user drag a circuit's tag: mouse down keeps the start point, each move redraws a line
 * from it to the cursor, and completion shifts the tag position stored on the connector chosen by
 * the handle index. The final offset comes from the host's tool points, so the kept start point
 * serves the feedback line here.
 */
#include "electrical/ElectricalCircuit_ProviderCursorHandles.h"

#include "components/CursorHandleFeedback.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "electrical/CircuitObjectConnectors.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace Zeruzid {

using VazavaZerev::Extension::ICursorHandlesContext;

TXString ElectricalCircuit_ProviderCursorHandles::GetHandleCueText(ICursorHandlesContext*) {
    return TXResStr("MEPSettings", "MoveCircuitLabel");
}

TXString ElectricalCircuit_ProviderCursorHandles::GetHandleImageSpec(ICursorHandlesContext*,
                                                                     VazavaZerev::Extension::ViewPt& offset) {
    offset = {0, 0};
    return "Zeruzid/Images/Tools/MEPStamp.png";
}

bool ElectricalCircuit_ProviderCursorHandles::OnCursorAction_MouseDown(ICursorHandlesContext*) {
    fDragStart = gSDK->GetToolPtCurrent3D();
    return true;
}

bool ElectricalCircuit_ProviderCursorHandles::OnCursorAction_MouseMove(ICursorHandlesContext* context) {
    OnCursorAction_Draw(context);
    return true;
}

void ElectricalCircuit_ProviderCursorHandles::OnCursorAction_Draw(ICursorHandlesContext*) {
    CDrawColorManagement colors;
    CursorHandles::UseFeedbackPen(colors);
    const WorldPt3 cursor = gSDK->GetToolPtCurrent3D();
    gSDK->DrawCoordLine({fDragStart.x, fDragStart.y}, {cursor.x, cursor.y});
    colors.RestorePenDrawSettings();
}

bool ElectricalCircuit_ProviderCursorHandles::OnCursorAction_Complete(ICursorHandlesContext* context) {
    WorldPt3 first;
    // Point 0 is the tool's first point. From (10, 5) to a current point of (13, 4) the offset is
    // (3, -1); z is dropped.
    gSDK->GetToolPt3D(0, false, first);
    const WorldPt3 current = gSDK->GetToolPtCurrent3D();
    const VWFC::Math::VWPoint2D offset(current.x - first.x, current.y - first.y);

    const MCObjectHandle object = context->GetObject();
    VWFC::Definitions::sSystem circuit;
    // A circuit that fails to load gives an empty list, so the range test below rejects every
    // handle index.
    const std::vector<MCObjectHandle> connectors =
        LoadObjectCircuit(object, circuit) ? CircuitConnectors(circuit) : std::vector<MCObjectHandle>{};
    const int32_t handle = context->GetHandleIndex();
    CUndoSupport undo;
    // Recorded before the edit and the reset, so that undo has the earlier state; the connector is
    // recorded likewise before its tag changes.
    undo.AddBothSwapObject(object);
    if (handle >= 0 && size_t(handle) < connectors.size()) {
        undo.AddBothSwapObject(connectors[size_t(handle)]);
        VWFC::VWObjects::VWElectricalConnectorObj connector(connectors[size_t(handle)]);
        int32_t horizontal = 0;
        int32_t vertical = 0;
        VWFC::Math::VWPoint2D position;
        // Horizontal and vertical are read just to be written back unchanged, since the setter
        // takes all three values together.
        connector.GetCircuitTagInfo(horizontal, vertical, position);
        connector.SetCircuitTagInfo(horizontal, vertical,
                                    position + TagDragInConnector(connectors[size_t(handle)], offset));
    }
    gSDK->ResetObject(object);
    return true;
}

} // namespace Zeruzid
