// The kinds of electrical devices as far as the equipment needs them.

#include "electrical/VWDeviceObj.h"

#include <algorithm>
#include <array>

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kUndefinedFamily = 9;

// Device types 1 to 17, in order: the electrical family of their default connector.
constexpr std::array<int32_t, 17> kDefaultFamilies{0, 0, 0, 9, 7, 1, 4, 5, 3, 2, 8, 0, 0, 9, 9, 9, 0};

} // namespace

MEP::Electrical::eDeviceType VWDeviceObj::GetDeviceType(MCObjectHandle) {
    return MEP::Electrical::kDeviceNone;
}

size_t VWDeviceObj::GetDeviceCount(const std::vector<MCObjectHandle>& objects, int32_t family) {
    using namespace MEP::Electrical;
    constexpr int32_t kPowerFamily = 0;
    const auto uncounted = [family](eDeviceType type) {
        return family == kPowerFamily ? type == kElectricalSwitch || type == kJunctionBox
                                      : type == kDataSwitch;
    };
    return size_t(std::count_if(objects.begin(), objects.end(),
                                [&](MCObjectHandle object) { return !uncounted(GetDeviceType(object)); }));
}

void VWDeviceObj::ResetDeviceCircuits(const std::vector<MEP::Electrical::sConnectorData>&) {
    // circuit objects come with the electrical devices; until then there is no circuit to refresh
}

int32_t VWDeviceObj::DefaultElectricalFamily(int32_t deviceType) {
    if (deviceType < 1 || deviceType > int32_t(kDefaultFamilies.size()))
        return kUndefinedFamily;
    return kDefaultFamilies[size_t(deviceType - 1)];
}

} // namespace VWFC::VWObjects
