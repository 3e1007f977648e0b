/*
 * Passes each request on with the stored object and tag, keeping no entries itself.
 */
#include "host/CTaggedDataContainer.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

CTaggedDataTag CTaggedDataContainer::GetTaggedData(int32_t id, int16_t valueType) const {
    // Asks the host nothing, so this succeeds for an entry that has yet to be created.
    return CTaggedDataTag(fObject, fTag, id, valueType);
}

bool CTaggedDataContainer::CreateTaggedData(int32_t id, int16_t valueType, int32_t count) {
    return gSDK->CreateTaggedEntry(fObject, fTag, id, valueType, count);
}

void CTaggedDataContainer::RemoveAll() {
    gSDK->RemoveTaggedData(fObject, fTag);
}

} // namespace VWFC::Tools
