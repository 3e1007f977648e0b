/*
 * Asks the host for the interfaces of the sizing-method group, queries each for its texts and
 * restrictions, and appends those that suit a discipline and the wanted values. Offered decides on
 * the restrictions, while Get drops entries without a name or identifier.
 */
#include "definitions/SizingMethods.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "host/VCOMImpl.h"

#include <algorithm>

namespace VWFC::Definitions {

namespace {

bool Offered(const std::vector<sSizingRestriction>& restrictions, MEP::eDiscipline discipline,
             const std::vector<uint64_t>& wanted) {
    if (restrictions.empty())
        return true;
    return std::any_of(restrictions.begin(), restrictions.end(), [&](const sSizingRestriction& restriction) {
        if (restriction.discipline != discipline)
            return false;
        if (restriction.values.empty() || wanted.empty())
            return true;
        // One shared value is enough: restriction values 3 and 7 against wanted values 7 and 9
        // match at 7. The order of either list does not matter.
        return std::find_first_of(restriction.values.begin(), restriction.values.end(), wanted.begin(),
                                  wanted.end()) != restriction.values.end();
    });
}

} // namespace

bool SizingMethods::Get(std::vector<sSizingMethod>& methods, const MEP::eDiscipline& discipline,
                        std::vector<uint64_t> wanted) {
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_SizingMethods)) {
        VCOMPtr<VazavaZerev::Extension::IHvan_MEP_Dimensioning> method(iid);
        // An identifier that yields no such interface is passed over, and the search goes on.
        if (!method)
            continue;
        sSizingMethod entry{method->GetName(), method->GetDescription(), method->GetMaker(), iid,
                            method->GetRestrictions()};
        if (!entry.name.IsEmpty() && !iid.IsNull() && Offered(entry.restrictions, discipline, wanted))
            methods.push_back(std::move(entry));
    }
    return !methods.empty();
}

} // namespace VWFC::Definitions
