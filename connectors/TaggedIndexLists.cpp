/*
 * Moves several number lists between memory and one object's tagged data. Load fills the lists,
 * the other methods change or search them in memory, and Save replaces what is stored, so a change
 * not followed by Save is lost. Callers address a list by its position in the id vector, while
 * storage uses the id; GetPosition turns one into the other.
 */
#include "connectors/TaggedIndexLists.h"

#include "host/SDKTaggedData.h"
#include "host/VWObject.h"

#include <algorithm>

namespace VWFC::PluginSupport {

// The lists are sized from the member fIDs, which is declared before fLists and so is already
// filled; the parameter has been moved from by then.
CTaggedIndexLists::CTaggedIndexLists(MCObjectHandle holder, OSType tag, std::vector<int32_t> ids)
    : fContainer(holder, tag), fIDs(std::move(ids)), fLists(fIDs.size()) {}

int32_t CTaggedIndexLists::GetPosition(int32_t id) const {
    const auto found = std::ranges::find(fIDs, id);
    return found == fIDs.end() ? -1 : int32_t(found - fIDs.begin());
}

void CTaggedIndexLists::Load() {
    for (size_t position = 0; position < fIDs.size(); ++position) {
        const Tools::CTaggedDataTag entry =
            fContainer.GetTaggedData(fIDs[position], kTaggedValueType_InternalIndex);
        int32_t count = 0;
        // A count that cannot be read is taken as 0, which leaves the list empty.
        if (!entry.GetCount(count))
            count = 0;
        std::vector<int32_t>& list = fLists[position];
        list.clear();
        for (int32_t index = 0; index < count; ++index) {
            int32_t number = -1;
            // Dropped values leave no gap: stored 12, 0, 7 loads as 12, 7.
            if (entry.GetInt32(index, number) && number > 0)
                list.push_back(number);
        }
    }
}

void CTaggedIndexLists::Save(int32_t ownNumber) {
    // Everything goes first, so a list emptied in memory leaves no old entry behind.
    fContainer.RemoveAll();
    for (size_t position = 0; position < fIDs.size(); ++position) {
        const std::vector<int32_t>& list = fLists[position];
        if (list.empty() || !fContainer.CreateTaggedData(fIDs[position], kTaggedValueType_InternalIndex,
                                                         int32_t(list.size())))
            continue;
        Tools::CTaggedDataTag entry =
            fContainer.GetTaggedData(fIDs[position], kTaggedValueType_InternalIndex);
        for (size_t index = 0; index < list.size(); ++index)
            if (list[index] != ownNumber)
                entry.SetInt32(int32_t(index), list[index]);
    }
}

bool CTaggedIndexLists::Remove(size_t position, int32_t number) {
    std::vector<int32_t>& list = fLists[position];
    const auto found = std::ranges::find(list, number);
    if (found == list.end())
        return false;
    // Only one occurrence goes; a number listed twice stays listed once.
    list.erase(found);
    return true;
}

void CTaggedIndexLists::Clear() {
    for (std::vector<int32_t>& list : fLists)
        list.clear();
}

int32_t CTaggedIndexLists::FindList(int32_t number) const {
    for (size_t position = 0; position < fLists.size(); ++position)
        if (std::ranges::find(fLists[position], number) != fLists[position].end())
            return int32_t(position);
    return -1;
}

void CTaggedIndexLists::GetHandles(size_t position, std::vector<MCObjectHandle>& handles) const {
    // Handles are appended to what the caller passes in, so a caller that wants this list alone
    // clears the vector first.
    const std::vector<MCObjectHandle> found = VWObjects::VWObject::InternalIndexes2Handles(fLists[position]);
    handles.insert(handles.end(), found.begin(), found.end());
}

} // namespace VWFC::PluginSupport
