#include "placeholders/IMEPPlaceholderSupport.h"

#include "services/UtilityReferenceNumbers.h"
#include "services/UtilityRequests.h"

namespace VazavaZerev::Objects {

// Receivers take the connector from GetNotifyDirectionResetHandle, so it is remembered before sending.
void IMEPPlaceholderSupport::NotifyNetworkDirectionReset(MCObjectHandle connector) {
    fDirectionResetHandle = connector;
    if (!connector)
        return;
    Utility::Notify(kNetworkDirectionReset, Utility::AssignOrGetRefNumber(connector));
}

} // namespace VazavaZerev::Objects
