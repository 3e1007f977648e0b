/*
 * Turns an object handle into a short-lived placeholder wrapper, and stored reference numbers back
 * into object handles.
 */
#include "placeholders/PlaceholderLookups.h"

#include "services/UtilityReferenceNumbers.h"

namespace VWFC::VWObjects {

std::unique_ptr<VWMEPPlaceholderObj> LightPlaceholder(MCObjectHandle object) {
    // The factory needs both variables, but their values are dropped here.
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    return std::unique_ptr<VWMEPPlaceholderObj>(
        VWMEPPlaceholderObj::NEW_GetMEPPlaceholderPointer(object, discipline, componentType, true));
}

std::vector<MCObjectHandle>
ListedPartners(MCObjectHandle object, std::span<const VWFC::PluginSupport::CMEPAssociation::eTags> tags) {
    const VWFC::PluginSupport::CMEPAssociation store(object);
    std::vector<MCObjectHandle> partners;
    // Nothing is merged: an object listed under two of the tags appears twice in the result.
    for (const auto tag : tags)
        for (const int32_t number : store.GetAttached(tag))
            if (const MCObjectHandle partner = Utility::GetObjectByRefNumber(number))
                partners.push_back(partner);
    return partners;
}

} // namespace VWFC::VWObjects
