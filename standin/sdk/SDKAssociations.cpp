// Associations as either object lists them; they are made and removed by host request 3463
// (NumberedRequests.cpp).

#include "standin/application/Application.h"

namespace Standin {

int32_t HostSDK::GetNumAssociations(MCObjectHandle object) {
    return int32_t(Doc().AssociationsOf(object).size());
}

bool HostSDK::GetAssociation(MCObjectHandle object, int32_t index, int16_t& kind, MCObjectHandle& other) {
    const std::vector<Association> listed = Doc().AssociationsOf(object);
    if (index < 0 || size_t(index) >= listed.size())
        return false;
    kind = listed[size_t(index)].kind;
    other = listed[size_t(index)].other;
    return true;
}

} // namespace Standin
