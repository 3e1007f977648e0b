#pragma once
// The flow transfer: passes the flow of one network element (a component or a duct or pipe connector) to
// the next one, recording each changed object in the undo event already open. Every member of the
// flow-transfer group, of this module or of another one, offers the interface; the component data transfer
// enumerates the group and calls the members that serve the discipline. This module's member serves
// ducting and piping and holds nothing but its reference count.

#include "host/VCOM.h"
#include "host/VCOMImpl.h"

#include <cstdint>
#include <vector>

namespace VWFC::VWObjects {
class VWMEPComponentObj;
class VWMEPConnectorObj;
} // namespace VWFC::VWObjects

namespace VazavaZerev::Math {

class IMEPTransferSupport_Abstract : public IVWUnknown {
public:
    // The MEP::eDiscipline numbers of the disciplines served; empty serves every discipline.
    virtual std::vector<int64_t> OnDisciplines() = 0;
    // One source and one target are normally given, the others null. `leg` is 0, or for a junction target
    // the connection index of the leg that takes the flow (its leg record at leg − 2).
    virtual void OnTransfer(VWFC::VWObjects::VWMEPComponentObj* fromComponent,
                            VWFC::VWObjects::VWMEPConnectorObj* fromConnector,
                            VWFC::VWObjects::VWMEPComponentObj* toComponent,
                            VWFC::VWObjects::VWMEPConnectorObj* toConnector, uint64_t leg) = 0;
};

// The first source and target pair present decides: component to component (the source's total flow
// becomes the target's incoming flow, or the flow of the junction leg), component to connector (an
// outgoing connector takes the component's incoming flow), connector to component, connector to connector
// (a target that is not outgoing takes the source's flow), or only a target (its incoming flow cleared).
// The source names the target in "OnPrevious"; both are recorded before they change. A connector of the
// pair that is not the duct or pipe connector of its discipline (an electrical or cable-carrier connector
// among them) changes nothing at all; a leg that does not exist, or a leg given for a target that is no
// junction of the source's discipline, leaves the target as it was.
class IMEPTransferSupport : public VCOMImmediateImpl<IMEPTransferSupport_Abstract> {
public:
    // Ducting, then piping.
    std::vector<int64_t> OnDisciplines() override;
    void OnTransfer(VWFC::VWObjects::VWMEPComponentObj* fromComponent,
                    VWFC::VWObjects::VWMEPConnectorObj* fromConnector,
                    VWFC::VWObjects::VWMEPComponentObj* toComponent,
                    VWFC::VWObjects::VWMEPConnectorObj* toConnector, uint64_t leg) override;
};

} // namespace VazavaZerev::Math
