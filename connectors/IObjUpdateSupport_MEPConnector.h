#pragma once
// The update support of the four connector object types: a new connector gets its one custom control
// point at (0, 0, 0); a changed parameter that leaves its limits (a size of 0 or beyond a building's
// largest, a negative flow, a power factor beyond -1 to 1, a minimum flow above the maximum) gets its former
// value back with an alert; and a change of a connector's "FlowDirection" asks the placeholder service,
// when there is one, to tell the placeholders attached to the connector.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

#include <array>

namespace VazavaZerev::Extension {

class IObjUpdateSupport_MEPConnector : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_MEPConnector() = default;

    // Subscribes the state changes of "QV_DuctConnector", "QV_PipeConnector", "QV_ElectricalConnector" and
    // "QV_CableCarrierConnector", keeping their type identifiers; no notification.
    void Init(IObjUpdateSupportContext* context) override;
    // 0: the control point; 3: the limits, then the flow direction's notice; anything else: nothing.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;

private:
    std::array<int16_t, 4> fTypeIDs{-1, -1, -1, -1};
};

} // namespace VazavaZerev::Extension
