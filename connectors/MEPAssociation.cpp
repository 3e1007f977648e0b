/*
 * Keeps an object's connections in three tagged lists by passing typed tags to a CBaseAssociation.
 * A connection can be listed on both sides, so ClearConnections opens each partner by its number
 * and detaches there before it empties this side.
 */
#include "connectors/MEPAssociation.h"

#include <algorithm>

namespace VWFC::PluginSupport {

CMEPAssociation::CMEPAssociation(MCObjectHandle object) : fAssociation(object, kTag, GetAvailableTags()) {}

CMEPAssociation::CMEPAssociation(int32_t internalIndex)
    : fAssociation(internalIndex, kTag, GetAvailableTags()) {}

CMEPAssociation::~CMEPAssociation() = default;

std::vector<int32_t> CMEPAssociation::GetAvailableTags() {
    return {kAtStart, kAtEnd, kOnBody};
}

bool CMEPAssociation::FindAttached(int32_t internalIndex, bool& inTag, eTags& tag) const {
    int32_t subTag = tag;
    const bool found = fAssociation.FindAttached(internalIndex, inTag, subTag);
    tag = eTags(subTag);
    return found;
}

bool CMEPAssociation::ContainsConnection() const {
    return std::ranges::any_of(GetAvailableTags(),
                               [this](int32_t tag) { return ContainsConnection(eTags(tag)); });
}

void CMEPAssociation::ClearConnections() {
    for (int32_t tag : GetAvailableTags())
        for (int32_t partnerNumber : GetAttached(eTags(tag))) {
            CMEPAssociation partner(partnerNumber);
            bool inTag = false;
            // kAtStart is only where the search begins: a partner that lists this object on its
            // body gives foundIn back as kOnBody, and Detach then uses that tag.
            eTags foundIn = kAtStart;
            if (partner.FindAttached(GetInternalIndex(), inTag, foundIn)) {
                partner.Detach(GetInternalIndex(), foundIn);
                partner.Save();
            }
        }
    Clear();
    Save();
}

} // namespace VWFC::PluginSupport
