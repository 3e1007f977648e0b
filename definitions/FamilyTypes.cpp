/*
 * Keeps the family types of piping, ducting and electrical as groups of five consecutive fields,
 * one record format per discipline, and reads them back as sorted lists. Get makes a lacking
 * format and fills it with one default type per family, while Query only looks for the format and
 * otherwise builds the same defaults in memory. For a format that exists both take one path:
 * groups become records, those not in use are dropped, the rest are sorted, and the list is read
 * again once the format changes. The overloads by family and id narrow that list. Add, Edit and
 * Remove record the format for undo before they write.
 */
#include "definitions/FamilyTypes.h"

#include "definitions/DefinitionFields.h"
#include "definitions/Families.h"
#include "definitions/RecordsReadOnce.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityRecords.h"

#include <algorithm>

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// Ids are the field count divided by this size, and loops step by it from group to group, so it
// must equal the number of fields AppendType adds.
constexpr int16_t kFamilyTypeGroupSize = 5; // name, abbreviation, class, family, calculation method

// The name of the discipline's format: piping, ducting or electrical.
const char* FormatName(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "FamilyTypes_Piping";
    case MEP::kDucting:
        return "FamilyTypes_Ducting";
    // Another discipline also gets the electrical name, so a caller that may hold one has to test
    // the discipline itself.
    default:
        return "FamilyTypes_Electrical";
    }
}

// Unlike FormatName, this gives null for another discipline, which is what stops Add, Edit and
// Remove there.
MCObjectHandle GetCreateRF_FamilyTypes(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return FamilyTypes::GetCreateRF_PipingFamilyTypes();
    case MEP::kDucting:
        return FamilyTypes::GetCreateRF_DuctingFamilyTypes();
    case MEP::kElectrical:
        return FamilyTypes::GetCreateRF_ElectricalFamilyTypes();
    default:
        return nullptr;
    }
}

// The fields are found by position alone, so their order here has to match AppendType, which
// creates them, and ReadTypes, which reads them.
void WriteGroup(VWRecordFormatObj& format, int16_t first, const sFamilyType& type) {
    format.SetParamString(first, type.name);
    format.SetParamString(int16_t(first + 1), type.abbreviation);
    format.SetParamLong(int16_t(first + 2), type.classIndex);
    format.SetParamLong(int16_t(first + 3), type.family);
    format.SetParamString(int16_t(first + 4), type.calculationMethod);
}

// Writes the type into every group whose first field is named with its id.
void WriteGroupsOf(VWRecordFormatObj& format, const sFamilyType& type) {
    // Only the first field of each group is compared. A record still at id -1 matches no group
    // that AppendType has named, so nothing is written for it.
    for (int16_t first = 0; first < format.GetParamCount(); first += kFamilyTypeGroupSize)
        if (format.GetParamName(first).atoi() == type.id)
            WriteGroup(format, first, type);
}

// Appends the five fields of the type under the next id and gives the record that id.
void AppendType(VWRecordFormatObj& format, sFamilyType& type) {
    // With 10 fields in the format the new id is 2, and the group becomes "2", "2_Abbreviation",
    // "2_ClassIndex", "2_CAT" and "2_CalculationMethod". A blanked group still counts.
    const int32_t id = format.GetParamCount() / kFamilyTypeGroupSize;
    const TXString stem = TXString::ToStringInt(id);
    format.AddParamString(stem, type.name, true);
    format.AddParamString(stem + "_Abbreviation", type.abbreviation, true);
    format.AddParamLong(stem + "_ClassIndex", type.classIndex, true);
    format.AddParamLong(stem + "_CAT", type.family, true);
    format.AddParamString(stem + "_CalculationMethod", type.calculationMethod, true);
    type.id = id;
}

// The settings of the default type of a family (whose id is the family's value).
void WriteDefaultSettings(MEP::eDiscipline discipline, int32_t id) {
    // Ducting takes neither branch, as its settings have no fields to fill.
    if (discipline == MEP::kPiping) {
        sFTSettings_Piping settings;
        settings.id = id;
        settings.fluidIndex = 1;
        // The numbers are row ids in the fluid data of a new drawing, where water's rows are
        // numbered from 1 in table order: row 9 is 70 °C, row 7 is 50 °C and row 2 is 5 °C. A
        // change to the order of that table changes what these ids mean.
        switch (id) {
        case MEP::Piping::kFamilyHydronicSupply:
            settings.fluidDataIndex = 9;
            break;
        case MEP::Piping::kFamilyHydronicReturn:
        case MEP::Piping::kFamilyDomesticHotWater:
            settings.fluidDataIndex = 7;
            break;
        default:
            settings.fluidDataIndex = 2;
            break;
        }
        settings.degreeOfFilling = id == MEP::Piping::kFamilySanitary ? 0.6 : 1.0;
        FamilyTypes::Edit(settings);
    } else if (discipline == MEP::kElectrical) {
        sFTSettings_Electrical settings;
        settings.id = id;
        settings.createCircuits = id != MEP::Electrical::kFamilyOther;
        switch (id) {
        case MEP::Electrical::kFamilyData:
        case MEP::Electrical::kFamilyTelephone:
        case MEP::Electrical::kFamilyNurse:
        case MEP::Electrical::kFamilyControls:
        case MEP::Electrical::kFamilyComs:
            settings.circuitType = MEP::Electrical::kCircuitStraight;
            break;
        case MEP::Electrical::kFamilySecurity:
        case MEP::Electrical::kFamilyFireAlarm:
            settings.circuitType = MEP::Electrical::kCircuitHidden;
            break;
        default:
            settings.circuitType = MEP::Electrical::kCircuitCurved;
            break;
        }
        FamilyTypes::Edit(settings);
    }
}

// One type per family, named like the family, each followed by its settings.
void WriteDefaultTypes(MCObjectHandle handle, MEP::eDiscipline discipline) {
    CUndoSupport undo;
    VWRecordFormatObj format(handle);
    for (const sFamily& family : Families::Get(discipline)) {
        sFamilyType type;
        type.name = family.name;
        type.family = family.index;
        AppendType(format, type);
        WriteDefaultSettings(discipline, type.id);
    }
    // Recorded after the last default group is in place, whereas Add, Edit and Remove record the
    // format before they write.
    undo.AddAfterSwapObject(handle);
}

// The types a new format of the discipline receives, as its groups read.
std::vector<sFamilyType> DefaultTypes(MEP::eDiscipline discipline) {
    std::vector<sFamilyType> types;
    for (const sFamily& family : Families::Get(discipline)) {
        sFamilyType& type = types.emplace_back();
        // The entry is already in the list, so the first family gets id 0 and the third id 2.
        // These are the ids AppendType gives when the format is really made, so an id obtained
        // through Query stays valid afterwards.
        type.id = int32_t(types.size()) - 1;
        type.name = family.name;
        type.family = family.index;
    }
    return types;
}

// The types in use, by family and within a family by name (letter case ignored).
std::vector<sFamilyType> TypesInUse(std::vector<sFamilyType> types) {
    std::erase_if(types, [](const sFamilyType& type) { return !type.IsInUse(); });
    // Family decides first and the name only within one family. The sort is stable, so names that
    // differ only in letter case stay in the order of their groups.
    std::ranges::stable_sort(types, [](const sFamilyType& a, const sFamilyType& b) {
        return a.family != b.family ? a.family < b.family : sFamilyType::compareBySystem(a, b);
    });
    return types;
}

// A class or family outside its limits is the one change a read makes: it is written back within them.
std::vector<sFamilyType> ReadTypes(VWRecordFormatObj format) {
    std::vector<sFamilyType> types;
    for (int16_t first = 0; first < format.GetParamCount(); first += kFamilyTypeGroupSize) {
        sFamilyType& type = types.emplace_back();
        type.id = format.GetParamName(first).atoi();
        type.name = format.GetParamString(first);
        type.abbreviation = format.GetParamString(int16_t(first + 1));
        type.classIndex = DefinitionFields::LongWithinLimitAt(format, int16_t(first + 2), -1, "_ClassIndex");
        type.family = DefinitionFields::LongWithinLimitAt(format, int16_t(first + 3), -1, "_CAT");
        type.calculationMethod = format.GetParamString(int16_t(first + 4));
    }
    return types;
}

std::vector<sFamilyType> OfFamily(std::vector<sFamilyType> types, int family) {
    std::erase_if(types, [family](const sFamilyType& type) { return type.family != family; });
    return types;
}

sFamilyType WithId(const std::vector<sFamilyType>& types, int id) {
    // The caller has already narrowed the list to one family, so an id that belongs to a type of
    // another family is not found and gives the default record.
    const auto found = std::ranges::find(types, id, &sFamilyType::id);
    return found == types.end() ? sFamilyType() : *found;
}

// The types in use that the discipline's format holds, read once per change of it (RecordsReadOnce).
std::vector<sFamilyType> TypesInUseOf(MEP::eDiscipline discipline, MCObjectHandle format) {
    // Get and Query share the entry kept under the format's name, so both see the same list for
    // the same format.
    return RecordsReadOnce::Of<std::vector<sFamilyType>>(FormatName(discipline), format, [format] {
        return TypesInUse(ReadTypes(VWRecordFormatObj(format)));
    });
}

MCObjectHandle GetCreateWithDefaults(const TXString& name, MEP::eDiscipline discipline) {
    bool created = false;
    MCObjectHandle format = Utility::GetFormat(created, name, false);
    // Defaults go in only when the format was made by this very call, so default types the user
    // has removed do not come back later.
    if (created)
        WriteDefaultTypes(format, discipline);
    return format;
}

} // namespace

bool sFamilyType::compareBySystem(const sFamilyType& a, const sFamilyType& b) {
    return CompareNoCase(a.name, b.name) < 0;
}

MCObjectHandle FamilyTypes::GetCreateRF_PipingFamilyTypes() {
    return GetCreateWithDefaults(FormatName(MEP::kPiping), MEP::kPiping);
}

MCObjectHandle FamilyTypes::GetCreateRF_DuctingFamilyTypes() {
    return GetCreateWithDefaults(FormatName(MEP::kDucting), MEP::kDucting);
}

MCObjectHandle FamilyTypes::GetCreateRF_ElectricalFamilyTypes() {
    return GetCreateWithDefaults(FormatName(MEP::kElectrical), MEP::kElectrical);
}

std::vector<sFamilyType> FamilyTypes::Get(const MEP::eDiscipline& discipline) {
    return TypesInUseOf(discipline, GetCreateRF_FamilyTypes(discipline));
}

std::vector<sFamilyType> FamilyTypes::Get(const MEP::eDiscipline& discipline, int family) {
    return OfFamily(Get(discipline), family);
}

sFamilyType FamilyTypes::Get(const MEP::eDiscipline& discipline, const int& family, const int& id) {
    return WithId(Get(discipline, family), id);
}

std::vector<sFamilyType> FamilyTypes::Query(const MEP::eDiscipline& discipline) {
    // Needed because FormatName answers the electrical name for every other value: without this
    // test an unknown discipline would be given the electrical types.
    if (discipline != MEP::kPiping && discipline != MEP::kDucting && discipline != MEP::kElectrical)
        return {};
    const MCObjectHandle format = gSDK->GetNamedObject(FormatName(discipline));
    // The defaults pass through TypesInUse as well, so their order is the one a read of the
    // finished format gives.
    return format ? TypesInUseOf(discipline, format) : TypesInUse(DefaultTypes(discipline));
}

std::vector<sFamilyType> FamilyTypes::Query(const MEP::eDiscipline& discipline, int family) {
    return OfFamily(Query(discipline), family);
}

sFamilyType FamilyTypes::Query(const MEP::eDiscipline& discipline, int family, int id) {
    return WithId(Query(discipline, family), id);
}

TXString FamilyTypes::GetName(const MEP::eDiscipline& discipline, const int& family, const int& id) {
    // A type that is removed, unknown or of another family comes back as a default record, so its
    // name is empty. This goes through Get and can therefore make the format.
    return Get(discipline, family, id).name;
}

std::vector<TXString> FamilyTypes::GetNames(const std::vector<sFamilyType>& types) {
    std::vector<TXString> names;
    for (const sFamilyType& type : types)
        names.push_back(type.name);
    return names;
}

void FamilyTypes::Add(MEP::eDiscipline discipline, sFamilyType& type) {
    // Such a group would be dropped by each read, yet would still use up an id.
    if (type.name.IsEmpty() || type.family == -1)
        return;
    VWRecordFormatObj format(GetCreateRF_FamilyTypes(discipline));
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    AppendType(format, type);
}

void FamilyTypes::Edit(MEP::eDiscipline discipline, sFamilyType& type) {
    VWRecordFormatObj format(GetCreateRF_FamilyTypes(discipline));
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    WriteGroupsOf(format, type);
}

void FamilyTypes::Remove(MEP::eDiscipline discipline, sFamilyType& type) {
    VWRecordFormatObj format(GetCreateRF_FamilyTypes(discipline));
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    // The blank record keeps only the id, which WriteGroupsOf needs to find the group. The fields
    // stay, so in a format of 20 fields with one type blanked the next id is still 4.
    sFamilyType blank;
    blank.id = type.id;
    WriteGroupsOf(format, blank);
}

} // namespace VWFC::Definitions
