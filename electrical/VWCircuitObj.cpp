#include "electrical/VWCircuitObj.h"

namespace VWFC::VWObjects {

MCObjectHandle VWCircuitObj::GetCircuitObject(int32_t, int32_t) {
    // circuit objects come with the electrical circuits; until then no circuit has one
    return nullptr;
}

} // namespace VWFC::VWObjects
