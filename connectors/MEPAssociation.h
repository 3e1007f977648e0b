#pragma once
// Which objects a routing placeholder is connected to, and where: at its start, at its end or on its body.
// A connector that placeholders meet keeps the same lists of them. Stored under 'QVME' with the sub-tags
// of eTags; each partner is saved by the code that changes it.

#include "connectors/BaseAssociation.h"

#include <vector>

namespace VWFC::PluginSupport {

class CMEPAssociation {
public:
    enum eTags : int32_t {
        kAtStart = 0, // the placeholder's first connection spot
        kAtEnd = 1,   // its second connection spot
        kOnBody = 2,  // another placeholder meets it between its ends
    };
    static constexpr int32_t kTag = int32_t(MakeOSType("QVME"));

    explicit CMEPAssociation(MCObjectHandle object);
    explicit CMEPAssociation(int32_t internalIndex);
    virtual ~CMEPAssociation();

    static std::vector<int32_t> GetAvailableTags();

    int32_t GetInternalIndex() const { return fAssociation.GetInternalIndex(); }
    void Save() { fAssociation.Save(); }
    void Attach(MCObjectHandle object, eTags tag) { fAssociation.Attach(object, tag); }
    void Attach(int32_t internalIndex, eTags tag) { fAssociation.Attach(internalIndex, tag); }
    bool Detach(MCObjectHandle object, eTags tag) { return fAssociation.Detach(object, tag); }
    bool Detach(int32_t internalIndex, eTags tag) { return fAssociation.Detach(internalIndex, tag); }
    void Clear() { fAssociation.Clear(); }
    std::vector<int32_t> GetAttached(eTags tag) const { return fAssociation.GetAttached_Copy(tag); }
    // As CBaseAssociation::FindAttached: `tag` becomes the tag where the object was found when that is
    // another one.
    bool FindAttached(int32_t internalIndex, bool& inTag, eTags& tag) const;
    bool ContainsConnection(eTags tag) const { return !GetAttached(tag).empty(); }
    bool ContainsConnection() const;
    // Takes this object out of every partner's lists (one occurrence per listing here, each partner saved),
    // then empties and saves its own.
    void ClearConnections();

private:
    CBaseAssociation fAssociation;
};

} // namespace VWFC::PluginSupport
