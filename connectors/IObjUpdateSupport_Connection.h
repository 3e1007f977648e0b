#pragma once
// The update support of the connection lines: it subscribes the line and the spot types for states and for
// internal states, and hands every state of a line (either kind) to the line's wrapper (VWConnectedObj::
// OnState). States of spots are ignored. The module does not register it.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Connection : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_Connection() = default;

    void Init(IObjUpdateSupportContext* context) override;
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
    void OnStateInternal(IObjUpdateSupportContext* context, const ObjectState& state) override;

private:
    int16_t fLineType = -1;
};

} // namespace VazavaZerev::Extension
