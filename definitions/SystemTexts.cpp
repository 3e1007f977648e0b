// The texts of systems: their display text and suggested names.

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Systems.h"
#include "host/TXResStr.h"

#include <algorithm>
#include <optional>

namespace VWFC::Definitions {

namespace {

TXString UpperLabel(const char* key) {
    TXString label = TXResStr("Global", key);
    return label.MakeUpper();
}

// The family type a name is suggested after: one with a name and a family.
std::optional<sFamilyType> NamingType(MEP::eDiscipline discipline, const sSystem& system) {
    sFamilyType type = FamilyTypes::Get(discipline, system.family, system.familyType);
    if (type.name.IsEmpty() || type.family == -1)
        return std::nullopt;
    return type;
}

// The count n of a name "stem n" (the stem without regard to case, n in decimal without leading zeros); none
// for another name. Read in place, since a suggestion looks at every name of the family type.
std::optional<int64_t> CountAfter(const TXString& prefix, const TXString& name) {
    const std::u16string& text = name.GetU16();
    const size_t stem = prefix.GetLength();
    // Eighteen digits hold any count a drawing can reach without overflow.
    constexpr size_t kMostDigits = 18;
    if (text.size() <= stem || text.size() - stem > kMostDigits ||
        (text[stem] == u'0' && text.size() > stem + 1))
        return std::nullopt;
    int64_t count = 0;
    for (size_t i = stem; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        count = count * 10 + (text[i] - u'0');
    }
    if (!name.BeginsWithNoCase(prefix))
        return std::nullopt;
    return count;
}

// The stem, a blank and the first count from 1 that no name takes. The counts taken are gathered once, so
// that suggesting a name among many systems of one family type does not compare every candidate with every
// name.
TXString FirstFreeName(const sFamilyType& type, const std::vector<TXString>& names) {
    const TXString prefix = (type.abbreviation.IsEmpty() ? type.name : type.abbreviation) + " ";
    std::vector<int64_t> taken;
    for (const TXString& name : names)
        if (const std::optional<int64_t> count = CountAfter(prefix, name))
            taken.push_back(*count);
    std::ranges::sort(taken);
    int64_t count = 1;
    for (const int64_t other : taken)
        if (other == count)
            ++count;
    return prefix + TXString::ToStringInt(count);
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
    const std::optional<sFamilyType> type = NamingType(discipline, system);
    if (!type)
        return false;
    system.name = FirstFreeName(*type, GetNames(discipline, static_cast<unsigned long>(system.familyType)));
    return true;
}

bool Systems::SuggestName(const MEP::eDiscipline& discipline, sSystem& system,
                          const std::vector<TXString>& namesOfFamilyType) {
    const std::optional<sFamilyType> type = NamingType(discipline, system);
    if (!type)
        return false;
    system.name = FirstFreeName(*type, namesOfFamilyType);
    return true;
}

} // namespace VWFC::Definitions
