/*
 * Finds the calculation methods among the interfaces registered in one group, either as a list
 * with their descriptions or singly by identifier text. Both ways go through the group on each
 * call and keep nothing between calls, so a caller that wants to reuse the list must store it.
 */
#include "definitions/CalculationMethods.h"

#include "definitions/DefinitionsIdentifiers.h"

#include <algorithm>
#include <optional>
#include <string>

namespace VWFC::Definitions {

namespace {

// An empty list on either side means no restriction: a method that names no discipline serves any,
// and a caller that names none gets all. Otherwise one shared discipline is enough.
bool ServesWanted(const std::vector<int64_t>& served, const std::vector<MEP::eDiscipline>& wanted) {
    if (served.empty() || wanted.empty())
        return true;
    return std::any_of(served.begin(), served.end(), [&](int64_t discipline) {
        return std::find(wanted.begin(), wanted.end(), discipline) != wanted.end();
    });
}

} // namespace

bool CalculationMethods::Get(std::vector<sCalculationMethod>& methods, std::vector<MEP::eDiscipline> wanted) {
    // Entries are appended and `methods` is not cleared first, so the result is also true when the
    // caller passed a filled list and nothing was added.
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_CalculationMethods)) {
        VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> method(iid);
        if (!method)
            continue;
        sCalculationMethod entry{method->GetName(),       method->GetDescription(), method->GetMaker(), iid,
                                 VWIIDToText(iid, false), method->OnDisciplines()};
        // An entry without a name is left out, and Find likewise passes over a method whose name
        // is empty.
        if (!entry.name.IsEmpty() && !iid.IsNull() && ServesWanted(entry.disciplines, wanted))
            methods.push_back(std::move(entry));
    }
    return !methods.empty();
}

// The text is read once as an identifier and compared with each registered one: the text Get lists is the
// identifier's 36 characters without braces, which are read in either letter case.
VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> CalculationMethods::Find(const TXString& iidText) {
    VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> found;
    constexpr size_t kTextWithoutBraces = 36;
    const std::string text = iidText.GetStdString();
    // Text in braces has 38 characters and is turned down by its length before any parsing.
    const std::optional<VWIID> wanted =
        text.size() == kTextWithoutBraces ? VWIIDFromText(text) : std::nullopt;
    if (!wanted || wanted->IsNull())
        return found;
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_CalculationMethods)) {
        if (iid != *wanted)
            continue;
        VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> method(iid);
        if (method && !method->GetName().IsEmpty())
            found = std::move(method);
    }
    return found;
}

} // namespace VWFC::Definitions
