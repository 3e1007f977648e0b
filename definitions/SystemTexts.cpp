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

// The first count from 1 that no name takes: a name "stem n" (the stem without regard to case, n in decimal
// without leading zeros) takes n. The counts taken are gathered once, so that suggesting a name among many
// systems of one family type does not compare every candidate with every name.
bool Systems::SuggestName(const MEP::eDiscipline& discipline, sSystem& system) {
    const sFamilyType type = FamilyTypes::Get(discipline, system.family, system.familyType);
    if (type.name.IsEmpty() || type.family == -1)
        return false;
    const TXString prefix = (type.abbreviation.IsEmpty() ? type.name : type.abbreviation) + " ";
    std::vector<int64_t> taken;
    for (const TXString& name : GetNames(discipline, static_cast<unsigned long>(system.familyType))) {
        const TXString count = name.Mid(prefix.GetLength());
        if (name.GetLength() > prefix.GetLength() && name.Left(prefix.GetLength()).EqualNoCase(prefix) &&
            count.IsInteger() && TXString::ToStringInt(count.atoi64()) == count)
            taken.push_back(count.atoi64());
    }
    std::ranges::sort(taken);
    int64_t count = 1;
    for (const int64_t other : taken)
        if (other == count)
            ++count;
    system.name = prefix + TXString::ToStringInt(count);
    return true;
}

} // namespace VWFC::Definitions
