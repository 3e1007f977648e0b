#pragma once
// The families of the three disciplines: a fixed list per discipline, each named by the text of its key in
// string table "Global". The last value of each enumeration stands for an undefined family; only the pop-up
// pairs list it.

#include "definitions/MEPTypes.h"
#include "host/TXString.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace MEP::Piping {
enum eFamily : int32_t {
    kFamilyHydronicSupply = 0,
    kFamilyHydronicReturn = 1,
    kFamilySanitary = 2,
    kFamilyVent = 3,
    kFamilyDomesticHotWater = 4,
    kFamilyDomesticColdWater = 5,
    kFamilyFireProtectionWet = 6,
    kFamilyFireProtectionDry = 7,
    kFamilyFireProtectionPreAction = 8,
    kFamilyFireProtectionOther = 9,
    kFamilyOther = 10,
    kFamilyGas = 11,
    kFamilyUndefined = 12,
};
} // namespace MEP::Piping

namespace MEP::Ducting {
enum eFamily : int32_t {
    kFamilySupplyAir = 0,
    kFamilyReturnAir = 1,
    kFamilyExhaustAir = 2,
    kFamilyOther = 3,
    kFamilyUndefined = 4,
};
} // namespace MEP::Ducting

namespace MEP::Electrical {
enum eFamily : int32_t {
    kFamilyPower = 0,
    kFamilyData = 1,
    kFamilyTelephone = 2,
    kFamilySecurity = 3,
    kFamilyFireAlarm = 4,
    kFamilyNurse = 5,
    kFamilyControls = 6,
    kFamilyComs = 7,
    kFamilyOther = 8,
    kFamilyUndefined = 9,
};
} // namespace MEP::Electrical

namespace VWFC::Definitions {

struct sFamily {
    int32_t index = -1;
    TXString name;
};

class Families {
public:
    // The localized name; the undefined value is named too, any value outside the enumeration and any other
    // discipline give empty text.
    static TXString GetName(const MEP::eDiscipline& discipline, const int& family);
    static TXString GetPipeFamilyName(const MEP::Piping::eFamily& family);
    static TXString GetDuctFamilyName(const MEP::Ducting::eFamily& family);
    static TXString GetElectricalFamilyName(const MEP::Electrical::eFamily& family);

    // The defined families in value order (12 piping, 4 ducting, 9 electrical); empty for another discipline.
    static std::vector<sFamily> Get(MEP::eDiscipline discipline);
    static std::vector<TXString> GetNames(MEP::eDiscipline discipline);
    // (decimal value, name) for pop-up menus, the undefined family last.
    static std::vector<std::pair<TXString, TXString>> GetUnorderedMap(MEP::eDiscipline discipline);
    // The family of that value with its name; the name is empty outside the enumeration.
    static sFamily Get(const MEP::eDiscipline& discipline, const int& family);
    // The discipline's undefined family (piping 12, ducting 4, electrical 9); -1 for another discipline.
    static int32_t GetUndefined(MEP::eDiscipline discipline);
};

} // namespace VWFC::Definitions
