#pragma once
// One side of system membership: on a connector, the settings record of the system it belongs to; on a
// system's settings record, its connectors. Stored under 'QVCO' as entry 0 of internal indexes (see
// CTaggedIndexLists). Made for one operation; Save records nothing for undo, its callers do. Made on a
// settings record whose list an open SystemMembersBatch keeps, it reads the batch's list.

#include "connectors/TaggedIndexLists.h"

#include <vector>

namespace VWFC::PluginSupport {

class CMEPSystemConnected {
public:
    static constexpr int32_t kTag = int32_t(MakeOSType("QVCO"));

    // Loads the list; the object gets a reference number when it has none.
    explicit CMEPSystemConnected(MCObjectHandle object);
    // The object given by its internal index, which is taken as the own number as it is.
    explicit CMEPSystemConnected(int32_t internalIndex);
    virtual ~CMEPSystemConnected();

    void Load() { fList.Load(); }
    void Save() { fList.Save(fOwnNumber); }
    // Appends without looking for the number first.
    void Attach(MCObjectHandle object);
    void Attach(int32_t internalIndex);
    // Removes the first occurrence; false when the number is not listed.
    bool Detach(MCObjectHandle object);
    bool Detach(int32_t internalIndex) { return fList.Remove(0, internalIndex); }
    void Clear() { fList.Clear(); }
    const std::vector<int32_t>& GetAttached() const { return fList.GetList(0); }
    // The listed objects that still resolve, in list order.
    void GetAttached(std::vector<MCObjectHandle>& handles) const;
    // True, with `found` set, when the number is listed; `found` is left alone otherwise.
    bool FindAttached(int32_t internalIndex, bool& found) const;
    int32_t GetInternalIndex() const { return fOwnNumber; }

private:
    CMEPSystemConnected(MCObjectHandle object, int32_t ownNumber);

    int32_t fOwnNumber;
    CTaggedIndexLists fList;
};

} // namespace VWFC::PluginSupport
