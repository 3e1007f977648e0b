#pragma once
// Several lists of objects attached to one drawing object, told apart by sub-tags and stored in the
// object as tagged data under one tag (see CTaggedIndexLists). Attached objects are recorded by their
// internal index. Made for one operation: its lists change in memory until Save.

#include "connectors/TaggedIndexLists.h"
#include "host/VWParametricObj.h"

#include <memory>
#include <vector>

namespace VWFC::PluginSupport {

class CBaseAssociation : public VWObjects::VWParametricObj {
public:
    // One stored association between two drawing objects.
    struct sConnection {
        MCObjectHandle first = nullptr;
        MCObjectHandle second = nullptr;
    };

    // Loads the owner's lists; the owner gets a reference number when it has none.
    CBaseAssociation(MCObjectHandle owner, int32_t tag, const std::vector<int32_t>& subTags);
    // The owner given by its internal index, which is taken as the own number as it is.
    CBaseAssociation(int32_t internalIndex, int32_t tag, const std::vector<int32_t>& subTags);
    ~CBaseAssociation();

    int32_t GetInternalIndex() const { return fOwnNumber; }
    void Load();
    // Records the owner into the undo event that is open, then writes the lists over whatever the tag held.
    void Save();

    // Appends without looking for the number first; nothing for a foreign sub-tag.
    void Attach(MCObjectHandle object, int32_t subTag);
    void Attach(int32_t internalIndex, int32_t subTag);
    // Removes the first occurrence; false for a foreign sub-tag or a number not in the list.
    bool Detach(MCObjectHandle object, int32_t subTag);
    bool Detach(int32_t internalIndex, int32_t subTag);
    void Clear();

    // Looks in the lists in sub-tag order; the first list holding the number decides: `inSubTag` tells
    // whether it is the given sub-tag's, and when it is not, `subTag` becomes the one where it was found.
    bool FindAttached(int32_t internalIndex, bool& inSubTag, int32_t& subTag) const;
    // The sub-tag's list; for a foreign sub-tag the host's critical alert "Base association corrupt", and
    // the first sub-tag's list (an empty one without sub-tags).
    std::vector<int32_t>& GetAttached(int32_t subTag);
    // A copy; empty for a foreign sub-tag.
    std::vector<int32_t> GetAttached_Copy(int32_t subTag) const;
    // The attached objects that still resolve, in list order; empty for a foreign sub-tag.
    void GetAttached(std::vector<MCObjectHandle>& handles, int32_t subTag) const;
    int32_t GetTagIndex(int32_t subTag) const;

private:
    CBaseAssociation(MCObjectHandle owner, int32_t tag, const std::vector<int32_t>& subTags,
                     int32_t ownNumber);

    int32_t fOwnNumber;
    std::unique_ptr<CTaggedIndexLists> fLists;
    std::vector<int32_t> fNoList; // what GetAttached answers when there are no sub-tags at all
};

} // namespace VWFC::PluginSupport
