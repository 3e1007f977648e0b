#pragma once
// Connectors associated with a connector, in two lists stored under 'QVCA' (see CTaggedIndexLists): list 0
// (entry 0) the connectors associated towards this one, list 1 (entry 1) those it is associated towards.
// A list is chosen by a flag: true list 0, false list 1. Save records nothing for undo.

#include "connectors/TaggedIndexLists.h"
#include "host/VWParametricObj.h"

#include <vector>

namespace VWFC::PluginSupport {

class CConnectorAssociation : public VWObjects::VWParametricObj {
public:
    static constexpr int32_t kTag = int32_t(MakeOSType("QVCA"));

    // Loads both lists; the connector gets a reference number when it has none.
    explicit CConnectorAssociation(MCObjectHandle connector);
    // The connector given by its internal index, which is taken as the own number as it is.
    explicit CConnectorAssociation(int32_t internalIndex);
    ~CConnectorAssociation();

    void Load() { fLists.Load(); }
    void Save() { fLists.Save(fOwnNumber); }
    // Appends without looking for the number first.
    void Attach(MCObjectHandle object, bool listZero);
    void Attach(int32_t internalIndex, bool listZero);
    // Removes the first occurrence from the chosen list; false when it is not there.
    bool Detach(MCObjectHandle object, bool listZero);
    bool Detach(int32_t internalIndex, bool listZero);
    void Clear() { fLists.Clear(); }
    // Looks in list 0, then in list 1; `inListZero` tells where, and is left alone when the number is not
    // listed.
    bool FindAttached(int32_t internalIndex, bool& inListZero) const;
    const std::vector<int32_t>& GetAttached(bool listZero) const {
        return fLists.GetList(Position(listZero));
    }
    // The listed connectors that still resolve, in list order.
    void GetAttached(std::vector<MCObjectHandle>& handles, bool listZero) const;
    int32_t GetInternalIndex() const { return fOwnNumber; }

private:
    CConnectorAssociation(MCObjectHandle connector, int32_t ownNumber);
    static size_t Position(bool listZero) { return listZero ? 0 : 1; }

    int32_t fOwnNumber;
    CTaggedIndexLists fLists;
};

} // namespace VWFC::PluginSupport
