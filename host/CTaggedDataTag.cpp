/*
 * Reads and writes single values of one host entry. The typed methods all go through the private
 * Get and Set, which carry the value in a variable block and add the entry's address: object, tag,
 * id and value type.
 */
#include "host/CTaggedDataTag.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

bool CTaggedDataTag::GetCount(int32_t& count) const {
    return gSDK->GetTaggedEntryCount(fObject, fTag, fID, fValueType, count);
}

bool CTaggedDataTag::Get(int32_t index, TVariableBlock& block) const {
    // fValueType goes along unchanged whichever typed method was called, so the caller has to pair
    // the two.
    return gSDK->GetTaggedEntryValue(fObject, fTag, fID, fValueType, index, block);
}

bool CTaggedDataTag::Set(int32_t index, const TVariableBlock& block) {
    return gSDK->SetTaggedEntryValue(fObject, fTag, fID, fValueType, index, block);
}

bool CTaggedDataTag::GetInt32(int32_t index, int32_t& value) const {
    TVariableBlock block;
    // The block is read only after the host has filled it; true needs both steps to succeed.
    return Get(index, block) && block.GetInt32(value);
}

bool CTaggedDataTag::SetInt32(int32_t index, int32_t value) {
    return Set(index, TVariableBlock(value));
}

bool CTaggedDataTag::GetReal(int32_t index, double& value) const {
    TVariableBlock block;
    return Get(index, block) && block.GetReal(value);
}

bool CTaggedDataTag::SetReal(int32_t index, double value) {
    return Set(index, TVariableBlock(value));
}

bool CTaggedDataTag::GetInt8(int32_t index, int8_t& value) const {
    TVariableBlock block;
    return Get(index, block) && block.GetInt8(value);
}

bool CTaggedDataTag::SetInt8(int32_t index, int8_t value) {
    // The block is built from the int8_t itself, since the argument's type decides which
    // constructor runs.
    return Set(index, TVariableBlock(value));
}

bool CTaggedDataTag::GetUInt32(int32_t index, uint32_t& value) const {
    TVariableBlock block;
    return Get(index, block) && block.GetUInt32(value);
}

bool CTaggedDataTag::SetUInt32(int32_t index, uint32_t value) {
    return Set(index, TVariableBlock(value));
}

} // namespace VWFC::Tools
