// The system tools under the cursor: which object is highlighted in which colour, the cursor shown, and
// the click that adds the hovered equipment to the system or takes it out.

#include "connectors/CMEPSystemToolDef_EventSink.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/VWMEPConnectorObj.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/Alerts.h"
#include "services/UtilityView.h"

#include <algorithm>

namespace Zeruzid {

namespace {

using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::VWObjects::VWDeviceObj;
using VWFC::VWObjects::VWMEPConnectorObj;
using VWFC::VWObjects::VWMEPEquipmentObj;

// The connector kind that joins systems of the discipline.
MEP::eConnectorType ConnectorKind(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return MEP::kConnectorPipe;
    case MEP::kDucting:
        return MEP::kConnectorDuct;
    default:
        return MEP::kConnectorElectrical;
    }
}

bool IsEquipmentOrDevice(MCObjectHandle object) {
    MEP::eEquipmentType type{};
    return VWMEPEquipmentObj::GetEquipmentType(object, type) ||
           VWDeviceObj::GetDeviceType(object) != MEP::Electrical::kDeviceNone;
}

} // namespace

bool CMEPSystemToolDef_EventSink::IsMember(MCObjectHandle object) const {
    return std::ranges::find(fMembers, object) != fMembers.end();
}

bool CMEPSystemToolDef_EventSink::PassesMembershipTest(MCObjectHandle object) const {
    if (fMode == kRemoveEquipment)
        return IsMember(object);
    if (fMode == kAddEquipment)
        return !IsMember(object);
    return false;
}

bool CMEPSystemToolDef_EventSink::IsEquipmentName(MCObjectHandle object) const {
    if (!VWFC::VWObjects::VWParametricObj::IsParametricObject(object))
        return false;
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    int32_t kind = 0;
    return service && service->IsEquipmentObject(fDiscipline, object, kind);
}

bool CMEPSystemToolDef_EventSink::HasFreeConnector(MCObjectHandle object) const {
    std::vector<MCObjectHandle> connectors = VWMEPEquipmentObj(object).GetConnectors(fDiscipline);
    VWMEPConnectorObj::FilterConnectors(connectors, ConnectorKind(fDiscipline));
    return std::ranges::any_of(connectors, [](MCObjectHandle connector) {
        return VWMEPConnectorObj::GetAssignedSystemIndex(connector) == -1;
    });
}

TRGBColor CMEPSystemToolDef_EventSink::HoverColor(MCObjectHandle object) const {
    if (fMode == kRemoveEquipment)
        return Colors::Red();
    return IsEquipmentOrDevice(object) && HasFreeConnector(object) ? Colors::Green() : Colors::Yellow();
}

void CMEPSystemToolDef_EventSink::MouseMove() {
    if (!fActiveSystem.IsValid() || GetToolPointsCount() > 0)
        return;
    const MCObjectHandle object = gSDK->GetObjectUnderCursor();
    if (!object) {
        if (fHoveredEquipment) {
            gSDK->ClearToolHighlighting();
            fHoveredEquipment = nullptr;
        }
        return;
    }
    if (!PassesMembershipTest(object))
        return;
    fColors.SetHighlightColor(HoverColor(object));
    gSDK->ClearToolHighlighting();
    fHoveredEquipment = IsEquipmentName(object) ? object : nullptr;
    if (fHoveredEquipment)
        gSDK->HighlightObject(fHoveredEquipment);
}

TXString CMEPSystemToolDef_EventSink::GetCursorSpecifier() {
    if (!fActiveSystem.IsValid())
        return {};
    const MCObjectHandle object = gSDK->GetObjectUnderCursor();
    const bool target = object && PassesMembershipTest(object) && IsEquipmentName(object);
    return target && GetToolPointsCount() == 0 ? "Vazavazerev/Cursors/HandIndicating.png"
                                               : "Vazavazerev/Cursors/2DSelection_OnObject.png";
}

// A click acts on the hovered equipment only when it is the object clicked: hovering keeps the last
// equipment while the cursor rests on an object that fails the membership test. A duct or pipe system's
// join changes the equipment joined and the system's record alone, so the members' picture grows by it once
// the click's undo event has ended; an electrical click also draws the circuit again and may sum panels
// that are themselves members, and the picture is made again at the next redraw.
void CMEPSystemToolDef_EventSink::PointAdded() {
    if (!fHoveredEquipment || GetToolPointsCount() != 1 || gSDK->GetObjectUnderCursor() != fHoveredEquipment)
        return;
    FollowMembers();
    const uint64_t changesBefore = gSDK->GetDrawingChangeCount();
    bool joined = false;
    CUndoSupport undo(kUndoMethod, "Modify system equipment");
    const bool electrical = fDiscipline == MEP::kElectrical;
    // The panels' sums follow the loads the equipment puts on each, read before and after the click.
    VWFC::VWObjects::VWPanelObj::LoadsChange loads;
    if (electrical)
        loads.TakeObject(fHoveredEquipment);
    if (fMode == kRemoveEquipment) {
        std::erase(fMembers, fHoveredEquipment);
        VWMEPEquipmentObj::RemoveEquipmentFromSystem(fHoveredEquipment, fDiscipline, fActiveSystem);
    } else if (fMode == kAddEquipment) {
        const int32_t limit = MaxComponents();
        if (limit > 0 && GetDeviceCount() >= limit)
            VWFC::Definitions::Alerts::CircuitIsFull();
        else if (VWMEPEquipmentObj::AddEquipmentToSystem(fHoveredEquipment, fDiscipline, fActiveSystem)) {
            fMembers.push_back(fHoveredEquipment);
            joined = true;
        }
    }
    if (electrical) {
        ResetCircuit();
        loads.PutObject(fHoveredEquipment);
        VWFC::VWObjects::PanelLoadsBatch::Change(loads);
    }
    SelectAsMember(fHoveredEquipment);
    gSDK->RefreshModeBar();
    undo.Close();
    // The join changed the record as it changed the list: the list stays current without a second reading.
    if (joined && !electrical) {
        fPicture.Joined(fMembers, changesBefore);
        if (fMembersRead == changesBefore)
            fMembersRead = gSDK->GetDrawingChangeCount();
    }
}

// The members stand selected alone since the tool was set up or the system chosen: a join or a removal
// changes the selection of the equipment clicked only, and the undo event records it alone.
void CMEPSystemToolDef_EventSink::SelectAsMember(MCObjectHandle equipment) {
    CUndoSupport undo;
    undo.AddUndoDeselectObj(equipment);
    gSDK->SetSelected(equipment, IsMember(equipment));
    Utility::RefreshView();
}

void CMEPSystemToolDef_EventSink::ResetCircuit() {
    const MCObjectHandle circuit =
        VWFC::VWObjects::VWCircuitObj::GetCircuitObject(fActiveSystem.familyType, fActiveSystem.id);
    if (!circuit)
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(circuit);
    gSDK->ResetObject(circuit);
}

} // namespace Zeruzid
