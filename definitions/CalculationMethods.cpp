#include "definitions/CalculationMethods.h"

#include "definitions/DefinitionsIdentifiers.h"

#include <algorithm>

namespace VWFC::Definitions {

namespace {

bool ServesWanted(const std::vector<int64_t>& served, const std::vector<MEP::eDiscipline>& wanted) {
    if (served.empty() || wanted.empty())
        return true;
    return std::any_of(served.begin(), served.end(), [&](int64_t discipline) {
        return std::find(wanted.begin(), wanted.end(), discipline) != wanted.end();
    });
}

} // namespace

bool CalculationMethods::Get(std::vector<sCalculationMethod>& methods, std::vector<MEP::eDiscipline> wanted) {
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_CalculationMethods)) {
        VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> method(iid);
        if (!method)
            continue;
        sCalculationMethod entry{method->GetName(),       method->GetDescription(), method->GetMaker(), iid,
                                 VWIIDToText(iid, false), method->OnDisciplines()};
        if (!entry.name.IsEmpty() && !iid.IsNull() && ServesWanted(entry.disciplines, wanted))
            methods.push_back(std::move(entry));
    }
    return !methods.empty();
}

VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> CalculationMethods::Find(const TXString& iidText) {
    VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> found;
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_CalculationMethods)) {
        if (iid.IsNull() || !TXString(VWIIDToText(iid, false).c_str()).EqualNoCase(iidText))
            continue;
        VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> method(iid);
        if (method && !method->GetName().IsEmpty())
            found = std::move(method);
    }
    return found;
}

} // namespace VWFC::Definitions
