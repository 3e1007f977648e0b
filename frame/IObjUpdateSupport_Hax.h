#pragma once
// An object-update support that subscribes the state changes of the equipment and electrical object types
// and does nothing with them. It is not registered with the host.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Hax : public VCOMImpl<IObjUpdateSupport> {
public:
    // Subscribes the electrical devices and panels, "QV_Radiator", "QV_AirTerminal" and "QV_DuctAccessory".
    void Init(IObjUpdateSupportContext* context) override;
};

} // namespace VazavaZerev::Extension
