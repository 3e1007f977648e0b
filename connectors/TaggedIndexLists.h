#pragma once
// Lists of objects' reference numbers kept on one object as tagged data: under one tag, one entry of
// internal indexes per list, identified by the list's id. An empty list has no entry; the holder's own
// number is never written, and on reading every value of 0 or below, or that cannot be read, is dropped.
// The lists live in memory between Load and Save.

#include "host/CTaggedDataContainer.h"

#include <vector>

namespace VWFC::PluginSupport {

class CTaggedIndexLists {
public:
    CTaggedIndexLists(MCObjectHandle holder, OSType tag, std::vector<int32_t> ids);

    const std::vector<int32_t>& GetIDs() const { return fIDs; }
    // The position of the list of that id, or -1.
    int32_t GetPosition(int32_t id) const;
    std::vector<int32_t>& GetList(size_t position) { return fLists[position]; }
    const std::vector<int32_t>& GetList(size_t position) const { return fLists[position]; }

    // Replaces every list by its stored entry.
    void Load();
    // Removes everything stored under the tag, then writes each list that is not empty, every member but
    // `ownNumber`.
    void Save(int32_t ownNumber);

    // Removes the first occurrence of the number from the list; false when it is not there.
    bool Remove(size_t position, int32_t number);
    void Clear();
    // The position of the first list holding the number, or -1.
    int32_t FindList(int32_t number) const;
    // The objects of the list that still resolve, in list order.
    void GetHandles(size_t position, std::vector<MCObjectHandle>& handles) const;

private:
    VWFC::Tools::CTaggedDataContainer fContainer;
    std::vector<int32_t> fIDs;
    std::vector<std::vector<int32_t>> fLists;
};

} // namespace VWFC::PluginSupport
