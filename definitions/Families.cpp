/*
 * Answers questions about families from three constant key lists, one per discipline, in which the
 * position of a key is the number of its family. KeysOf picks the list, NameOf checks the number
 * and fetches the text, and the public methods build single names, lists or menu pairs from these.
 * An unknown discipline gets an empty list, so the methods that use KeysOf need no case of their
 * own for it.
 */
#include "definitions/Families.h"

#include "host/TXResStr.h"

#include <span>

namespace VWFC::Definitions {

namespace {

// Keys of "Global" by enumeration value; the last key of each list is the undefined family.
constexpr const char* kPipeKeys[] = {"PipeFamily_HydronicSupply",
                                     "PipeFamily_HydronicReturn",
                                     "PipeFamily_Sanitary",
                                     "PipeFamily_Vent",
                                     "PipeFamily_DomesticHotWater",
                                     "PipeFamily_DomesticColdWater",
                                     "PipeFamily_FireProtectionWet",
                                     "PipeFamily_FireProtectionDry",
                                     "PipeFamily_FireProtectionPreAction",
                                     "PipeFamily_FireProtectionOther",
                                     "PipeFamily_Other",
                                     "PipeFamily_Gas",
                                     "FamilyType_Undefined"};
// The positions must follow the ducting enumeration: "DuctFamily_Other" stands at 3 and the
// undefined family at 4. A key inserted in the middle would shift the names of the families after
// it.
constexpr const char* kDuctKeys[] = {"DuctFamily_SupplyAir", "DuctFamily_ReturnAir", "DuctFamily_ExhaustAir",
                                     "DuctFamily_Other", "FamilyType_Undefined"};
constexpr const char* kElectricalKeys[] = {"ElectricalFamily_Power",     "ElectricalFamily_Data",
                                           "ElectricalFamily_Telephone", "ElectricalFamily_Security",
                                           "ElectricalFamily_FireAlarm", "ElectricalFamily_Nurse",
                                           "ElectricalFamily_Controls",  "ElectricalFamily_Coms",
                                           "ElectricalFamily_Other",     "FamilyType_Undefined"};

std::span<const char* const> KeysOf(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return kPipeKeys;
    case MEP::kDucting:
        return kDuctKeys;
    case MEP::kElectrical:
        return kElectricalKeys;
    default:
        return {};
    }
}

TXString NameOf(std::span<const char* const> keys, int family) {
    // The undefined family passes this test: ducting has five keys, so 4 is named and 5 gives
    // empty text.
    if (family < 0 || static_cast<size_t>(family) >= keys.size())
        return {};
    return TXResStr("Global", keys[static_cast<size_t>(family)]);
}

// The defined families: every value but the undefined one.
int DefinedCount(MEP::eDiscipline discipline) {
    const auto keys = KeysOf(discipline);
    // The 13 piping keys give 12 defined families. Without the test for an empty list, an unknown
    // discipline would give -1.
    return keys.empty() ? 0 : static_cast<int>(keys.size()) - 1;
}

} // namespace

TXString Families::GetName(const MEP::eDiscipline& discipline, const int& family) {
    return NameOf(KeysOf(discipline), family);
}

// The type of the argument fixes the discipline, so the list is used directly; the number is still
// checked in NameOf, because a cast can bring in a value outside the enumeration.
TXString Families::GetPipeFamilyName(const MEP::Piping::eFamily& family) {
    return NameOf(kPipeKeys, family);
}

TXString Families::GetDuctFamilyName(const MEP::Ducting::eFamily& family) {
    return NameOf(kDuctKeys, family);
}

TXString Families::GetElectricalFamilyName(const MEP::Electrical::eFamily& family) {
    return NameOf(kElectricalKeys, family);
}

// The inner call is the overload with two arguments, which joins the number and its name.
std::vector<sFamily> Families::Get(MEP::eDiscipline discipline) {
    std::vector<sFamily> families;
    for (int family = 0; family < DefinedCount(discipline); ++family)
        families.push_back(Get(discipline, family));
    return families;
}

std::vector<TXString> Families::GetNames(MEP::eDiscipline discipline) {
    std::vector<TXString> names;
    for (const sFamily& family : Get(discipline))
        names.push_back(family.name);
    return names;
}

// Runs over the keys themselves and not over DefinedCount, which is how the undefined family gets
// in. The result is a vector, so the order is kept: ducting starts with "0" and ends with "4".
std::vector<std::pair<TXString, TXString>> Families::GetUnorderedMap(MEP::eDiscipline discipline) {
    const auto keys = KeysOf(discipline);
    std::vector<std::pair<TXString, TXString>> pairs;
    for (size_t family = 0; family < keys.size(); ++family)
        pairs.emplace_back(TXString::ToStringInt(static_cast<int64_t>(family)),
                           TXResStr("Global", keys[family]));
    return pairs;
}

// The number is kept even when it has no name: ducting family 7 gives index 7 with empty text.
sFamily Families::Get(const MEP::eDiscipline& discipline, const int& family) {
    return {family, GetName(discipline, family)};
}

// Taken from the enumerations, not from the key lists, so the two must agree: the value has to
// equal the number of keys less one, as 12 does for the 13 piping keys.
int32_t Families::GetUndefined(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return MEP::Piping::kFamilyUndefined;
    case MEP::kDucting:
        return MEP::Ducting::kFamilyUndefined;
    case MEP::kElectrical:
        return MEP::Electrical::kFamilyUndefined;
    case MEP::kDisciplineNone:
        break;
    }
    return -1;
}

} // namespace VWFC::Definitions
