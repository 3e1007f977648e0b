// Tagged data: typed values on objects and record formats by tag, group and index.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"

#include "host/SDKTaggedData.h"

#include <algorithm>
#include <optional>

namespace Standin {

namespace {

// The zero an unwritten value of the type reads as; none for a type the host does not know.
std::optional<TVariableBlock> ZeroOf(int16_t valueType) {
    // The zero also fixes the block type of an entry: CreateTaggedEntry refuses a value type that
    // has none, and the entry's getter and setter compare block types against it. Internal indexes
    // share the signed 32-bit block, so both value types take the same kind of value.
    switch (valueType) {
    case kTaggedValueType_Int32:
    case kTaggedValueType_InternalIndex:
        return TVariableBlock(int32_t{0});
    case kTaggedValueType_Real:
        return TVariableBlock(0.0);
    case kTaggedValueType_SInt8:
        return TVariableBlock(int8_t{0});
    case kTaggedValueType_UInt32:
        return TVariableBlock(uint32_t{0});
    default:
        return std::nullopt;
    }
}

// The entry of that id and type; null when the object has none.
TaggedEntry* EntryOf(HostObject* object, OSType tag, int32_t id, int16_t valueType) {
    if (!object)
        return nullptr;
    const auto found = object->taggedEntries.find({tag, id});
    // The key holds only tag and id, so the value type is compared separately. Asking for an
    // existing entry under another value type therefore answers null, the same as no entry.
    return found != object->taggedEntries.end() && found->second.valueType == valueType ? &found->second
                                                                                        : nullptr;
}

} // namespace

bool HostSDK::GetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                             TVariableBlock& value) {
    if (!object)
        return false;
    const auto values = object->tagged.find(tag);
    if (values == object->tagged.end())
        return false;
    const TVariableBlock* found = values->second.ValueAt({group, index});
    if (!found)
        return false;
    value = *found;
    return true;
}

bool HostSDK::SetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                             const TVariableBlock& value) {
    if (!object || !IsFinite(value))
        return false;
    // The first write under a tag creates its set of values, and a second write to the same group
    // and index replaces the earlier one.
    object->tagged[tag][{group, index}] = value;
    object->taggedVersion = NewVersion();
    return true;
}

int32_t HostSDK::GetTaggedValueCount(MCObjectHandle object, OSType tag, int32_t group) {
    if (!object)
        return 0;
    const auto values = object->tagged.find(tag);
    if (values == object->tagged.end())
        return 0;
    // Counts the unbroken run of indexes from 0, not all values of the group: with indexes 0, 1
    // and 3 stored the answer is 2. GetTaggedIndexes also reports those behind a gap.
    int32_t count = 0;
    while (values->second.count({group, count}))
        ++count;
    return count;
}

std::vector<int32_t> HostSDK::GetTaggedIndexes(MCObjectHandle object, OSType tag) {
    std::vector<int32_t> indexes;
    if (!object)
        return indexes;
    const auto values = object->tagged.find(tag);
    if (values == object->tagged.end())
        return indexes;
    // An index comes up once for each group that holds it, so the list can repeat: keys (0, 2),
    // (1, 0) and (1, 2) give 2, 0, 2 and end as 0, 2. Sorting has to come first, since unique
    // drops only neighbouring repeats.
    for (const auto& [key, value] : values->second)
        indexes.push_back(key.second);
    std::ranges::sort(indexes);
    const auto repeated = std::ranges::unique(indexes);
    indexes.erase(repeated.begin(), repeated.end());
    return indexes;
}

void HostSDK::RemoveTaggedData(MCObjectHandle object, OSType tag) {
    if (!object)
        return;
    object->tagged.erase(tag);
    // Entries are keyed by tag and id, so each id under the tag goes and those of other tags stay.
    // The version below is renewed even when there was nothing to remove.
    std::erase_if(object->taggedEntries, [tag](const auto& entry) { return entry.first.first == tag; });
    object->taggedVersion = NewVersion();
}

uint64_t HostSDK::GetTaggedDataVersion(MCObjectHandle object) {
    return object ? object->taggedVersion : 0;
}

bool HostSDK::CreateTaggedEntry(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                int32_t count) {
    if (!object || !ZeroOf(valueType) || count < 0 || count > TaggedEntry::kMaxCount)
        return false;
    TaggedEntry& entry = object->taggedEntries[{tag, id}];
    // Creating an entry again under the same tag and id starts it over: value type and count are
    // replaced and the written values are dropped, even if the earlier entry had another type.
    entry = TaggedEntry{valueType, count, {}};
    entry.values.reserve(size_t(count)); // written in one go, as a rewritten list is
    object->taggedVersion = NewVersion();
    return true;
}

bool HostSDK::GetTaggedEntryCount(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                  int32_t& count) {
    // The count is written only when the entry is found; otherwise the caller's variable keeps
    // what it held.
    const TaggedEntry* entry = EntryOf(object, tag, id, valueType);
    if (entry)
        count = entry->count;
    return entry != nullptr;
}

bool HostSDK::GetTaggedEntryValue(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                  int32_t index, TVariableBlock& value) {
    const TaggedEntry* entry = EntryOf(object, tag, id, valueType);
    if (!entry || index < 0 || index >= entry->count)
        return false;
    // The dereference relies on CreateTaggedEntry admitting only value types that have a zero.
    const TVariableBlock zero = *ZeroOf(valueType);
    // The values reach only as far as the highest index written, while the count is what was asked
    // for at creation. With a count of 5 and only index 2 written, indexes 3 and 4 lie past the
    // end and read as zero, as does any slot still holding an empty block.
    const bool written = size_t(index) < entry->values.size() &&
                         entry->values[size_t(index)].GetType() != TVariableBlock::kEmpty;
    const TVariableBlock& stored = written ? entry->values[size_t(index)] : zero;
    if (stored.GetType() != zero.GetType())
        return false;
    value = stored;
    return true;
}

bool HostSDK::SetTaggedEntryValue(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                  int32_t index, const TVariableBlock& value) {
    TaggedEntry* entry = EntryOf(object, tag, id, valueType);
    // The entry is tested first, so the zero's type is read only for a value type that a found
    // entry has. A block of another type is refused, not converted.
    if (!entry || index < 0 || index >= entry->count || value.GetType() != ZeroOf(valueType)->GetType() ||
        !IsFinite(value))
        return false;
    // Grows just far enough for this index: writing index 2 first makes three slots. The entry's
    // count does not change.
    if (entry->values.size() <= size_t(index))
        entry->values.resize(size_t(index) + 1);
    entry->values[size_t(index)] = value;
    object->taggedVersion = NewVersion();
    return true;
}

} // namespace Standin
