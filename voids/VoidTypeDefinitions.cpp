/*
 * Pairs object type names with the providers that answer for them and looks up an object's
 * provider. GetIID searches only the list it is given, so Get has to fill that list first.
 */
#include "voids/VoidTypeDefinitions.h"

#include "host/ISDK.h"
#include "host/VCOMImpl.h"
#include "voids/VoidTypeDefinition.h"
#include "voids/VoidsIdentifiers.h"

#include <algorithm>

namespace VWFC::Definitions {

bool CVoidTypeDefinitions::Get(std::vector<sVoidTypeDefinition>& list) {
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_VoidTypeDefinitions)) {
        if (iid.IsNull())
            continue;
        const VCOMPtr<VazavaZerev::Extension::IHvan_VoidTypeDefinition> provider(iid);
        if (!provider)
            continue;
        const TXStringArray names = provider->GetObjectNames();
        // Duplicate names are kept. When two providers name the same type, GetIID finds the entry
        // added earlier.
        for (const TXString& name : names)
            if (!name.IsEmpty())
                list.push_back({name, iid});
    }
    return !list.empty();
}

bool CVoidTypeDefinitions::GetIID(const std::vector<sVoidTypeDefinition>& list, const MCObjectHandle& object,
                                  VWIID& provider) {
    // Reset first, so that neither false return leaves an identifier from a previous lookup in the
    // caller's variable.
    provider = VWIID{};
    if (!object || gSDK->GetObjectType(object) != ObjectKinds::Parametric)
        return false;
    const TXString name = gSDK->GetParametricName(object);
    const auto found = std::ranges::find(list, name, &sVoidTypeDefinition::objectName);
    if (found == list.end())
        return false;
    provider = found->provider;
    return true;
}

} // namespace VWFC::Definitions
