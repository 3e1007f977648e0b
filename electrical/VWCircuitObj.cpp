#include "electrical/VWCircuitObj.h"

#include "host/ISDK.h"
#include "host/VWParametricObj.h"

namespace VWFC::VWObjects {

MCObjectHandle VWCircuitObj::GetCircuitObject(int32_t, int32_t) {
    // circuit objects come with the electrical circuits; until then no circuit has one
    return nullptr;
}

MCObjectHandle VWCircuitObj::Create(int32_t systemId) {
    if (!gSDK->GetActiveLayer())
        return nullptr;
    const MCObjectHandle object = gSDK->CreateCustomObject("QV_ElectricalCircuit", {0, 0, 0}, 0);
    if (!object)
        return nullptr;
    VWParametricObj(object).SetParamLong("SystemID", systemId);
    gSDK->SetSelected(object, false);
    gSDK->ResetObject(object);
    return object;
}

} // namespace VWFC::VWObjects
