#include "placeholders/VWMEPPlaceholderObj.h"

namespace VWFC::VWObjects {

bool VWMEPPlaceholderObj::GetType(MCObjectHandle, MEP::eDiscipline&) {
    return false;
}

std::vector<VWFC::Math::VWPoint3D> VWMEPPlaceholderObj::GetConnectionSpots(MCObjectHandle) {
    return {};
}

} // namespace VWFC::VWObjects
