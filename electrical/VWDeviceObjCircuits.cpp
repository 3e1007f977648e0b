// The circuits a device's connectors belong to: their circuit objects redrawn when the connectors change,
// and the device taken out of its systems before it is deleted, the panels counting its loads recorded and
// summed without it.

#include "electrical/VWDeviceObj.h"

#include "connectors/VWMEPConnectorObj.h"
#include "electrical/CircuitRedrawBatch.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWPanelObj.h"
#include "services/ProjectionManager.h"

#include <memory>

namespace VWFC::VWObjects {

// Circuit objects draw in plan: they are regenerated in the 2D plan projection, whatever the user looks at.
void VWDeviceObj::ResetDeviceCircuits(const std::vector<MEP::Electrical::sConnectorData>& records) {
    if (records.empty() || CircuitRedrawBatch::Defer(records))
        return;
    VWFC::Tools::ProjectionManager projection;
    projection.SwitchTo2DPlanView();
    for (const MEP::Electrical::sConnectorData& record : records)
        if (const MCObjectHandle circuit =
                VWCircuitObj::GetCircuitObject(record.familyType, record.systemIndex))
            VWCircuitObj::Redraw(circuit);
    projection.Restore();
}

void VWDeviceObj::OnObjectDeleteBefore(MCObjectHandle object) {
    if (!object)
        return;
    const VWMEPEquipmentObj device(object);
    std::vector<MEP::Electrical::sConnectorData> records;
    device.GetConnectorsData(records, VWFC::Definitions::sSystem{});
    const bool counted = VWPanelObj::RecordPanelsCounting(object, records);
    for (const MCObjectHandle connector : device.GetConnectors(MEP::kDisciplineNone)) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        VWMEPConnectorObj::GetType(connector, discipline);
        VWFC::Definitions::sSystem system;
        if (!VWMEPConnectorObj::FindSystem(discipline, VWMEPConnectorObj::GetAssignedSystemIndex(connector),
                                           system))
            continue;
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        if (wrapper)
            wrapper->RemoveFromSystem();
    }
    ResetDeviceCircuits(records);
    // Out of its circuits, the device no longer counts in the sums (the host's delete command sums the
    // panels once, when its last object is gone).
    if (counted)
        PanelLoadsBatch::CalculatePanels();
}

} // namespace VWFC::VWObjects
