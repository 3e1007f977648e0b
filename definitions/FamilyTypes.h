#pragma once
// The family types of the three disciplines, the user's definitions within the fixed families. Each
// discipline keeps its types in one hidden record format ("FamilyTypes_Piping", "FamilyTypes_Ducting",
// "FamilyTypes_Electrical") as groups of five fields named from the type's id: "3" (name), "3_Abbreviation",
// "3_ClassIndex" (long), "3_CAT" (long, the family) and "3_CalculationMethod". Group k holds the type of id
// k; a removed type is blanked in place, so ids stay stable and are never used twice. A new format receives
// one type per family, named like the family, with its settings. Every write records its format into the
// undo event the caller has open.

#include "definitions/FamilyTypeSettings.h"
#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"

#include <vector>

namespace VWFC::Definitions {

struct sFamilyType {
    int32_t id = -1;
    TXString abbreviation; // also the stem of suggested system names
    int32_t family = -1;
    TXString name;
    int32_t classIndex = -1; // the class given to objects of this type; -1 for none
    // The friction-factor calculation method, as the text of its interface identifier (upper-case
    // 8-4-4-4-12 hexadecimal groups, no braces); empty when none is chosen.
    TXString calculationMethod;

    // A type is in use when it has a name and a family.
    bool IsInUse() const { return !name.IsEmpty() && family != -1; }

    // By name, letter case ignored.
    static bool compareBySystem(const sFamilyType& a, const sFamilyType& b);
};

class FamilyTypes {
public:
    // The discipline's format, or the object that bears its name whatever its kind; a format made now
    // receives the default types and their settings.
    static MCObjectHandle GetCreateRF_PipingFamilyTypes();
    static MCObjectHandle GetCreateRF_DuctingFamilyTypes();
    static MCObjectHandle GetCreateRF_ElectricalFamilyTypes();

    // The types in use, by family and within a family by name (letter case ignored); empty for another
    // discipline.
    static std::vector<sFamilyType> Get(const MEP::eDiscipline& discipline);
    static std::vector<sFamilyType> Get(const MEP::eDiscipline& discipline, int family);
    // The type in use of that id within that family, or a default record (id -1).
    static sFamilyType Get(const MEP::eDiscipline& discipline, const int& family, const int& id);
    // As Get, for a caller that only asks (a query script, a tool's feedback while the mouse moves): a
    // drawing without the discipline's format answers the types a new format receives and is left as it
    // is, with nothing made outside the undo event of an action.
    static std::vector<sFamilyType> Query(const MEP::eDiscipline& discipline);
    static std::vector<sFamilyType> Query(const MEP::eDiscipline& discipline, int family);
    static sFamilyType Query(const MEP::eDiscipline& discipline, int family, int id);
    static TXString GetName(const MEP::eDiscipline& discipline, const int& family, const int& id);
    static std::vector<TXString> GetNames(const std::vector<sFamilyType>& types);

    // Appends a group under the next id (the number of groups), which it writes into the record; nothing
    // without a name or a family, for another discipline or when the format is not a record format.
    static void Add(MEP::eDiscipline discipline, sFamilyType& type);
    // Rewrites the five fields of the group of the record's id.
    static void Edit(MEP::eDiscipline discipline, sFamilyType& type);
    // Blanks the group of the record's id: no name, abbreviation or calculation method, class and family -1.
    static void Remove(MEP::eDiscipline discipline, sFamilyType& type);

    // The settings format of a type, made with its default fields when missing; null for another
    // discipline.
    static MCObjectHandle GetCreateRF_Settings(const MEP::eDiscipline& discipline, const int& id);
    // Fill the record from the type's settings format and set its id; a type without one reads the values
    // a new format holds, and nothing is made. For id -1, or when the name belongs to an object that is not
    // a record format, the record keeps what it holds.
    static void GetSettings(int id, sFTSettings_Piping& settings);
    static void GetSettings(int id, sFTSettings_Ducting& settings);
    static void GetSettings(int id, sFTSettings_Electrical& settings);
    // Write the record into its settings format by position; nothing for id -1.
    static void Edit(sFTSettings_Piping& settings);
    static void Edit(sFTSettings_Ducting& settings);
    static void Edit(sFTSettings_Electrical& settings);
    // Delete the settings format of the record's id; nothing for id -1.
    static void Remove(sFTSettings_Piping& settings);
    static void Remove(sFTSettings_Ducting& settings);
    static void Remove(sFTSettings_Electrical& settings);
};

} // namespace VWFC::Definitions
