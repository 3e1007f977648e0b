// Associations as either object lists them; they are made and removed by host request 3463
// (NumberedRequests.cpp).

#include "standin/application/Application.h"

namespace Standin {

int32_t HostSDK::GetNumAssociations(MCObjectHandle object) {
    return Doc().NumAssociations(object);
}

bool HostSDK::GetAssociation(MCObjectHandle object, int32_t index, int16_t& kind, MCObjectHandle& other) {
    Association listed;
    if (!Doc().AssociationAt(object, index, listed))
        return false;
    kind = listed.kind;
    other = listed.other;
    return true;
}

} // namespace Standin
