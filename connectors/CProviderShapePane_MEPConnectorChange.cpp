// The connector pane's reactions to the user's edits, after every row has seen the edit: taking the
// connector out of its system and making it the primary connector of its kind on its equipment. What they
// change is recorded into the edit's undo event, which the host holds open.

#include "connectors/CProviderShapePane_MEPConnector.h"

#include "connectors/VWElectricalConnectorObj.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/CGenericParamProvider.h"

#include <memory>
#include <vector>

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::VWObjects::VWMEPConnectorObj;

bool CProviderShapePane_MEPConnector::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                     bool& changeAccepted) {
    changeAccepted = true;
    if (!fObject)
        return true;
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    if (fWidgets.IsWidget(change.fWidgetID, "ButtonRemoveFromSystem")) {
        needsReset = true;
        RemoveFromSystem();
    }
    if (fWidgets.IsWidget(change.fWidgetID, "Primary") && VWMEPConnectorObj::IsParametricObject(fObject) &&
        !VWFC::Tools::CGenericParamProvider(fObject).GetParamBool("Primary"))
        VWFC::VWObjects::VWMEPEquipmentObj::SetPrimaryConnector(fObject); // the user is switching it on
    return true;
}

// An electrical connector's former circuit is drawn again without it: its record, still holding the system
// id, goes to the circuits' refresh.
void CProviderShapePane_MEPConnector::RemoveFromSystem() {
    const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(fObject));
    if (!wrapper)
        return;
    const auto* electrical = dynamic_cast<const VWFC::VWObjects::VWElectricalConnectorObj*>(wrapper.get());
    if (!electrical) {
        wrapper->RemoveFromSystem();
        return;
    }
    const std::vector formerCircuit{electrical->GetConnectorData()};
    wrapper->RemoveFromSystem();
    VWFC::VWObjects::VWDeviceObj::ResetDeviceCircuits(formerCircuit);
}

} // namespace Zeruzid
