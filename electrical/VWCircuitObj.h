#pragma once
// The circuit object of an electrical circuit: the object that draws the circuit over its devices.

#include "host/HostTypes.h"

#include <cstdint>

namespace VWFC::VWObjects {

class VWCircuitObj {
public:
    // The circuit object of the circuit with that system id and family type; none for system id -1. No
    // circuit object type is built yet, so there is none for any circuit until the circuit objects land.
    static MCObjectHandle GetCircuitObject(int32_t familyType, int32_t systemId);
    // A new circuit object of the circuit at the origin of the active layer, "SystemID" set, not selected,
    // and reset; null when there is no active layer or the host makes no such object (as long as the
    // module registers no circuit object type).
    static MCObjectHandle Create(int32_t systemId);
};

} // namespace VWFC::VWObjects
