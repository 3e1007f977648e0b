// The texts of systems: their display text and suggested names.

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Systems.h"
#include "host/TXResStr.h"

#include <algorithm>

namespace VWFC::Definitions {

namespace {

TXString UpperLabel(const char* key) {
    TXString label = TXResStr("Global", key);
    return label.MakeUpper();
}

} // namespace

TXString Systems::GetSelectionPrompt(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return TXResStr("ManagePipeSystems", "SelectSystem");
    case MEP::kDucting:
        return TXResStr("ManageDuctSystems", "SelectSystem");
    case MEP::kElectrical:
        return TXResStr("MEPSystem", "SelectkDis_Electrical");
    default:
        return {};
    }
}

TXString Systems::GetSystemString(const MEP::eDiscipline& discipline, sSystem& system) {
    if (!system.IsValid())
        return GetSelectionPrompt(discipline);
    return UpperLabel("param_System") + ": " + system.name + " | " + UpperLabel("param_FamilyType") + ": " +
           FamilyTypes::GetName(discipline, system.family, system.familyType) + " | " +
           UpperLabel("param_Family") + ": " + Families::GetName(discipline, system.family);
}

bool Systems::SuggestName(const MEP::eDiscipline& discipline, sSystem& system) {
    const sFamilyType type = FamilyTypes::Get(discipline, system.family, system.familyType);
    if (type.name.IsEmpty() || type.family == -1)
        return false;
    const TXString stem = type.abbreviation.IsEmpty() ? type.name : type.abbreviation;
    const TSystems sameType = Get(discipline, static_cast<unsigned long>(system.familyType));
    for (int64_t count = 1;; ++count) {
        const TXString candidate = stem + " " + TXString::ToStringInt(count);
        const bool taken = std::ranges::any_of(
            sameType, [&](const sSystem& other) { return other.name.EqualNoCase(candidate); });
        if (!taken) {
            system.name = candidate;
            return true;
        }
    }
}

} // namespace VWFC::Definitions
