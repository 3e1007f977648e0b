#include "electrical/CProviderSelectSimilar_Device.h"

namespace Zeruzid {

namespace {

using namespace MEP::Electrical;

bool IsDeviceKind(eDeviceType kind) {
    return kind >= kDeviceNone && kind <= kGenericElectricalDevice;
}

// Panels and data switches carry no name of their own to compare.
bool HasNoName(eDeviceType kind) {
    return IsPanel(kind) || kind == kDataSwitch;
}

} // namespace

TXStringArray CProviderSelectSimilar_Device::GetSubTypeParameters() {
    if (!IsDeviceKind(fDeviceType))
        return {};
    return {"Type", "CustomType"};
}

TXStringArray CProviderSelectSimilar_Device::GetRecordParameters() {
    if (!IsDeviceKind(fDeviceType))
        return {};
    if (HasNoName(fDeviceType))
        return {"Type", "CustomType"};
    return {"Type", "CustomType", "Name"};
}

} // namespace Zeruzid
