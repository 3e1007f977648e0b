/*
 * Lays unsaved changes over the values stored on an object. Setters only fill the fWritten map,
 * and Clear only raises fCleared, which hides the stored values from reading. Read combines the
 * two layers, and the typed getters, HasValue and GetIndexes follow the same view. Save carries
 * the changes to the object and then empties the layer, while Load drops them.
 */
#include "host/VWDataSerializerSimple.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <algorithm>

namespace VWFC::Tools {

// Fetches nothing from the object; stored values are read one at a time when a getter asks for
// them.
bool VWDataSerializerSimple::Load() {
    fCleared = false;
    fWritten.clear();
    return fObject != nullptr;
}

bool VWDataSerializerSimple::Save(bool recordUndo) {
    if (!fObject)
        return false;
    if (recordUndo)
        gSDK->AddBeforeSwapObject(fObject);
    // The removal has to precede the writes, or it would take the new values with it. Both lie
    // between the two undo calls, so that the undo records span the whole change.
    if (fCleared)
        gSDK->RemoveTaggedData(fObject, fTag);
    bool saved = true;
    // The call stands left of the && so that one failed value does not keep the rest from being
    // written. The casts keep the bits: group 0xFFFF0001 goes out as -65535, and Read casts alike,
    // so both address the same value.
    for (const auto& [key, value] : fWritten)
        saved = gSDK->SetTaggedValue(fObject, fTag, int32_t(key.first), int32_t(key.second), value) && saved;
    if (recordUndo)
        gSDK->AddAfterSwapObject(fObject);
    // The pending changes end here even after a failure; for another attempt the caller has to set
    // the values again.
    fCleared = false;
    fWritten.clear();
    return saved;
}

// Values set after this call survive it: with 5 stored at index 0, Clear and then a 7 set at index
// 1 leave only the 7, both for reading now and after Save.
void VWDataSerializerSimple::Clear() {
    fCleared = true;
    fWritten.clear();
}

bool VWDataSerializerSimple::Read(GroupID group, uint32_t index, TVariableBlock& value) const {
    if (const auto written = fWritten.find({group.value, index}); written != fWritten.end()) {
        value = written->second;
        return true;
    }
    return fObject && !fCleared &&
           gSDK->GetTaggedValue(fObject, fTag, int32_t(group.value), int32_t(index), value);
}

bool VWDataSerializerSimple::HasValue(GroupID group, uint32_t index) const {
    TVariableBlock value;
    return Read(group, index, value);
}

std::vector<uint32_t> VWDataSerializerSimple::GetIndexes() const {
    std::vector<uint32_t> indexes;
    if (fObject && !fCleared)
        for (const int32_t index : gSDK->GetTaggedIndexes(fObject, fTag))
            indexes.push_back(uint32_t(index));
    for (const auto& [key, value] : fWritten)
        indexes.push_back(key.second);
    // Several groups may use one index, and unique merges only neighbours, so the sort comes
    // first. Stored indexes 0 and 2 with writes at 2 and 5 give 0, 2, 2, 5 and then 0, 2, 5.
    std::ranges::sort(indexes);
    const auto repeated = std::ranges::unique(indexes);
    indexes.erase(repeated.begin(), repeated.end());
    return indexes;
}

bool VWDataSerializerSimple::GetValueOutBool(GroupID group, uint32_t index, bool& value) const {
    TVariableBlock block;
    return Read(group, index, block) && block.GetBoolean(value);
}

bool VWDataSerializerSimple::GetValueOutSint16(GroupID group, uint32_t index, int16_t& value) const {
    TVariableBlock block;
    return Read(group, index, block) && block.GetInt16(value);
}

bool VWDataSerializerSimple::GetValueOutSint32(GroupID group, uint32_t index, int32_t& value) const {
    TVariableBlock block;
    return Read(group, index, block) && block.GetInt32(value);
}

bool VWDataSerializerSimple::GetValueOutDouble(GroupID group, uint32_t index, double& value) const {
    TVariableBlock block;
    return Read(group, index, block) && block.GetReal(value);
}

bool VWDataSerializerSimple::GetValueOutUint64(GroupID group, uint32_t index, uint64_t& value) const {
    TVariableBlock block;
    return Read(group, index, block) && block.GetUInt64(value);
}

bool VWDataSerializerSimple::GetValueOutTXString(GroupID group, uint32_t index, TXString& value) const {
    TVariableBlock block;
    // The type is checked here because GetTXString returns the text itself and not a success flag.
    if (!Read(group, index, block) || block.GetType() != TVariableBlock::kText)
        return false;
    value = block.GetTXString();
    return true;
}

void VWDataSerializerSimple::SetValueBool(GroupID group, uint32_t index, bool value) {
    // A later write to the same group and index replaces the earlier one, even when its type
    // differs.
    fWritten[{group.value, index}] = TVariableBlock(value);
}

void VWDataSerializerSimple::SetValueSint16(GroupID group, uint32_t index, int16_t value) {
    fWritten[{group.value, index}] = TVariableBlock(value);
}

void VWDataSerializerSimple::SetValueSint32(GroupID group, uint32_t index, int32_t value) {
    fWritten[{group.value, index}] = TVariableBlock(value);
}

void VWDataSerializerSimple::SetValueDouble(GroupID group, uint32_t index, double value) {
    fWritten[{group.value, index}] = TVariableBlock(value);
}

void VWDataSerializerSimple::SetValueUint64(GroupID group, uint32_t index, uint64_t value) {
    fWritten[{group.value, index}] = TVariableBlock(value);
}

void VWDataSerializerSimple::SetValueTXString(GroupID group, uint32_t index, const TXString& value) {
    fWritten[{group.value, index}] = TVariableBlock(value);
}

} // namespace VWFC::Tools
