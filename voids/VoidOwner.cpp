#include "voids/VoidOwner.h"

#include <algorithm>

namespace VWFC::Definitions {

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
