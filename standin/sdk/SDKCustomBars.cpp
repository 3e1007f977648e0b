// Custom data bars, kept by the application's screen interaction (ScreenInteraction.h); every call is also
// written to the call log.

#include "standin/application/Application.h"

namespace Standin {

CustomBarRefID HostSDK::CustomBarCreate(size_t fieldCount) {
    Log("CustomBarCreate(" + std::to_string(fieldCount) + ")");
    return fApp.Screen().CreateBar(fieldCount);
}

bool HostSDK::CustomBarSetField(CustomBarRefID bar, size_t index, const CustomBarField& field) {
    return fApp.Screen().SetBarField(bar, index, field);
}

bool HostSDK::CustomBarInstall(CustomBarRefID bar) {
    Log("CustomBarInstall(" + std::to_string(bar) + ")");
    return fApp.Screen().InstallBar(bar);
}

bool HostSDK::CustomBarRelease(CustomBarRefID bar) {
    Log("CustomBarRelease(" + std::to_string(bar) + ")");
    return fApp.Screen().ReleaseBar(bar);
}

} // namespace Standin
