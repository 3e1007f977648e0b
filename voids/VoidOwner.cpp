/*
 * Looks owners up by identifier, adds missing ones to the document and forms the text that shows
 * them.
 */
#include "voids/VoidOwner.h"

#include "host/ISDK.h"
#include "voids/VoidSettings.h"

#include <algorithm>

namespace VWFC::Definitions {

sOwner sOwner::GetOwner(std::vector<sOwner>& owners, TXString key) {
    if (key.IsEmpty())
        key = gSDK->GetSerialNumber();
    // Returns a copy, so changes to it do not reach the list.
    if (const auto owner = std::ranges::find(owners, key, &sOwner::identifier); owner != owners.end())
        return *owner;
    owners.push_back({key, key, ""});
    // Replaces the stored owners with this list, so the caller must pass the document's complete
    // list, or the others are lost.
    CVoidSettings::SetOwners(owners);
    return owners.back();
}

bool sOwner::GetOwnerName(const std::vector<sOwner>& owners, const TXString& key, TXString& name) {
    const auto owner = std::ranges::find(owners, key, &sOwner::identifier);
    if (owner == owners.end())
        return false;
    name = owner->name;
    return true;
}

TXString sOwner::GetDisplayName() const {
    if (!name.IsEmpty() && !company.IsEmpty())
        return company + " (" + name + ")";
    if (!name.IsEmpty())
        return name;
    return company.IsEmpty() ? identifier : company;
}

} // namespace VWFC::Definitions
