/*
 * Of the two subscribed notifications only the application-started one has an effect: IsPending
 * answers true until it arrives and false from then on.
 */
#include "frame/IObjUpdateSupport_Updater.h"

namespace VazavaZerev::Extension {

void IObjUpdateSupport_Updater::Init(IObjUpdateSupportContext* context) {
    context->AcceptNotification(kNotification_ApplicationStarted);
    context->AcceptNotification(MakeOSType("WKSL"));
}

void IObjUpdateSupport_Updater::OnNotification(IObjUpdateSupportContext* context) {
    if (context->GetNotificationCode() == kNotification_ApplicationStarted)
        fPending = false;
}

} // namespace VazavaZerev::Extension
