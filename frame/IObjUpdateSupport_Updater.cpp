#include "frame/IObjUpdateSupport_Updater.h"

namespace VazavaZerev::Extension {

namespace {
constexpr OSType kApplicationStarted = MakeOSType("AppA");
}

void IObjUpdateSupport_Updater::Init(IObjUpdateSupportContext* context) {
    context->AcceptNotification(kApplicationStarted);
    context->AcceptNotification(MakeOSType("WKSL"));
}

void IObjUpdateSupport_Updater::OnNotification(IObjUpdateSupportContext* context) {
    if (context->GetNotificationCode() == kApplicationStarted)
        fPending = false;
}

} // namespace VazavaZerev::Extension
