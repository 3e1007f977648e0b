#include "host/CTaggedDataTag.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

bool CTaggedDataTag::GetCount(int32_t& count) const {
    return gSDK->GetTaggedEntryCount(fObject, fTag, fID, fValueType, count);
}

bool CTaggedDataTag::GetInt32(int32_t index, int32_t& value) const {
    TVariableBlock block;
    return gSDK->GetTaggedEntryValue(fObject, fTag, fID, fValueType, index, block) && block.GetInt32(value);
}

bool CTaggedDataTag::SetInt32(int32_t index, int32_t value) {
    return gSDK->SetTaggedEntryValue(fObject, fTag, fID, fValueType, index, TVariableBlock(value));
}

} // namespace VWFC::Tools
