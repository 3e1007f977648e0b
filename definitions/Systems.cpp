#include "definitions/Systems.h"

#include "definitions/ElectricalSettings.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDataSerializerSimple.h"
#include "services/UtilityRecords.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

namespace VWFC::Definitions {

namespace {

constexpr OSType kTag = MakeOSType("QVSD");

enum Group : int16_t {
    kId = 1,
    kName = 2,
    kNumber = 3,
    kFamily = 4,
    kFamilyType = 5,
    kPanelId = 6,
    kPanelOrder = 7,
    kAdditionalLoad = 8,
    kNumberOfPoles = 9,
    kVoltage = 10,
    kGroundWire = 11,
    kNeutralWire = 12,
};

GroupID Of(Group group) {
    return GroupID(int16_t(group), int16_t(-1));
}

// A circuit value that an older list lacks keeps its default; one that is stored must read.
template <class T>
bool ReadCircuitValue(const VWDataSerializerSimple& serializer, Group group, uint32_t index, T& value,
                      bool (VWDataSerializerSimple::*get)(GroupID, uint32_t, T&) const) {
    return !serializer.HasValue(Of(group), index) || (serializer.*get)(Of(group), index, value);
}

bool ReadEntry(MEP::eDiscipline discipline, const VWDataSerializerSimple& serializer, uint32_t index,
               sSystem& system) {
    const bool common = serializer.GetValueOutSint32(Of(kId), index, system.id) &&
                        serializer.GetValueOutTXString(Of(kName), index, system.name) &&
                        serializer.GetValueOutSint32(Of(kNumber), index, system.number) &&
                        serializer.GetValueOutSint32(Of(kFamily), index, system.family) &&
                        serializer.GetValueOutSint32(Of(kFamilyType), index, system.familyType);
    if (!common || discipline != MEP::kElectrical)
        return common;
    using S = VWDataSerializerSimple;
    const bool read =
        ReadCircuitValue(serializer, kPanelId, index, system.panelId, &S::GetValueOutSint32) &&
        ReadCircuitValue(serializer, kPanelOrder, index, system.panelOrder, &S::GetValueOutSint32) &&
        ReadCircuitValue(serializer, kAdditionalLoad, index, system.additionalLoad, &S::GetValueOutDouble) &&
        ReadCircuitValue(serializer, kNumberOfPoles, index, system.numberOfPoles, &S::GetValueOutUint64) &&
        ReadCircuitValue(serializer, kVoltage, index, system.voltage, &S::GetValueOutSint32) &&
        ReadCircuitValue(serializer, kGroundWire, index, system.groundWire, &S::GetValueOutBool) &&
        ReadCircuitValue(serializer, kNeutralWire, index, system.neutralWire, &S::GetValueOutBool);
    system.numberOfPoles = std::clamp(system.numberOfPoles, sSystem::kLeastPoles, sSystem::kMostPoles);
    return read;
}

// Where the entry with the id stands, found without reading the whole list, since every connector wrapper
// looks its system up. Ids are given one above the largest and the list only closes up when a system is
// removed, so an entry stands at the place of its id or before it by the entries removed before it: the
// search walks back from there, then on past it, reading the ids only. Ids are unique within a discipline;
// of twins in a damaged list it finds the one nearest before the place of the id.
std::optional<uint32_t> PlaceOf(const VWDataSerializerSimple& serializer, unsigned long id) {
    if (!serializer.HasValue(Of(kId), 0))
        return std::nullopt;
    // The last entry at or before the place of the id: the list reaches `last` and not `beyond`.
    uint32_t last = uint32_t(std::min<unsigned long>(id, std::numeric_limits<uint32_t>::max() - 1));
    if (!serializer.HasValue(Of(kId), last)) {
        uint32_t beyond = last;
        last = 0;
        while (beyond - last > 1) {
            const uint32_t middle = last + (beyond - last) / 2;
            (serializer.HasValue(Of(kId), middle) ? last : beyond) = middle;
        }
    }
    const auto holds = [&serializer, id](uint32_t index) {
        int32_t stored = -1;
        return serializer.GetValueOutSint32(Of(kId), index, stored) &&
               static_cast<unsigned long>(stored) == id;
    };
    for (uint32_t index = last + 1; index-- > 0;)
        if (holds(index))
            return index;
    for (uint32_t index = last + 1; serializer.HasValue(Of(kId), index); ++index)
        if (holds(index))
            return index;
    return std::nullopt;
}

// The stored entries' values of one field, with their places, in stored order, read without the other
// fields; an entry whose value cannot be read is left out, and a circuit value an older list lacks reads as
// `missing`. Numbering a new system and listing one panel's circuits read one or two fields of every system
// this way, a fraction of decoding the whole list.
template <class T>
std::vector<std::pair<uint32_t, T>> Field(const VWDataSerializerSimple& serializer, Group group, T missing,
                                          bool (VWDataSerializerSimple::*get)(GroupID, uint32_t, T&) const) {
    std::vector<std::pair<uint32_t, T>> values;
    for (uint32_t index = 0; serializer.HasValue(Of(kId), index); ++index) {
        T value = missing;
        if ((serializer.*get)(Of(group), index, value) ||
            (group >= kPanelId && !serializer.HasValue(Of(group), index)))
            values.emplace_back(index, value);
    }
    return values;
}

// Where a circuit stands among its panel's circuits: by place in the panel's order, equal places by number,
// equal numbers in stored order, as GetAssignedCircuits sorts the circuits GetOnPanel gives.
struct PanelPlace {
    int32_t panelOrder = -1;
    int32_t number = -1;
    uint32_t index = 0;
    auto operator<=>(const PanelPlace&) const = default;
};

// What one stored entry gives the list's summary: its number and family type where they read, and, when
// asked for, the panel ID that GetOnPanel finds a circuit under, with its place there, where the whole
// circuit reads.
struct Counted {
    std::optional<int32_t> number;
    std::optional<int32_t> familyType;
    std::optional<std::pair<int32_t, PanelPlace>> panel;
};

Counted CountedAt(MEP::eDiscipline discipline, const VWDataSerializerSimple& serializer, uint32_t index,
                  bool panel) {
    Counted counted;
    int32_t value = -1;
    if (serializer.GetValueOutSint32(Of(kNumber), index, value))
        counted.number = value;
    if (serializer.GetValueOutSint32(Of(kFamilyType), index, value))
        counted.familyType = value;
    sSystem circuit;
    if (panel && discipline == MEP::kElectrical && ReadEntry(MEP::kElectrical, serializer, index, circuit))
        counted.panel.emplace(circuit.panelId, PanelPlace{circuit.panelOrder, circuit.number, index});
    return counted;
}

// What appending, editing and numbering need of a discipline's whole stored list, so that each costs the
// same however many systems are stored: the entries up to the first without an id, the first place of
// each id (an id that does not read counting as -1, as an edit compares it), the numbers taken, alone and
// by family type, and the places of each panel's circuits in the panel's order, read at the first question
// for them. It is read once and kept
// with the version of the format's tagged data it was read at; a write of this file that found it current
// brings it up to date and keeps it, any other change of the format (another command's write, an undo, a
// script) moves the version, and the next use reads the list again.
class ListSummary {
public:
    ListSummary(MEP::eDiscipline discipline, MCObjectHandle format, const VWDataSerializerSimple& serializer)
        : fDiscipline(discipline), fFormat(format), fVersion(gSDK->GetTaggedDataVersion(format)) {
        for (; serializer.HasValue(Of(kId), fCount); ++fCount) {
            NotePlace(serializer, fCount);
            Note(CountedAt(discipline, serializer, fCount, false), +1);
        }
    }

    bool IsCurrent(MCObjectHandle format) const {
        return format == fFormat && gSDK->GetTaggedDataVersion(format) == fVersion;
    }

    uint32_t Count() const { return fCount; }
    // One more than the largest id that reads, 0 when none is above -1.
    int32_t FreeId() const { return fPlaces.empty() ? 0 : std::max(fPlaces.rbegin()->first, -1) + 1; }
    std::optional<uint32_t> PlaceOf(int32_t id) const {
        const auto found = fPlaces.find(id);
        return found != fPlaces.end() ? std::optional<uint32_t>(found->second) : std::nullopt;
    }
    // The smallest number from 1 that no entry takes; only entries of the family type when there is one.
    int32_t FreeNumber(std::optional<int32_t> familyType) const {
        const std::map<int32_t, int64_t>& taken = familyType ? ByType(*familyType) : fNumbers;
        int32_t number = 1;
        for (auto at = taken.lower_bound(1); at != taken.end() && at->first == number; ++at)
            ++number;
        return number;
    }
    // The places of the panel's circuits in the panel's order.
    const std::vector<PanelPlace>& OnPanel(int32_t panelId) {
        static const std::vector<PanelPlace> kNone;
        if (!fPanels) {
            fPanels.emplace();
            VWDataSerializerSimple serializer(fFormat, kTag);
            serializer.Load();
            for (uint32_t index = 0; index < fCount; ++index)
                if (const auto panel = CountedAt(fDiscipline, serializer, index, true).panel)
                    (*fPanels)[panel->first].push_back(panel->second);
            for (auto& [panel, places] : *fPanels)
                std::ranges::sort(places);
        }
        const auto found = fPanels->find(panelId);
        return found != fPanels->end() ? found->second : kNone;
    }
    bool CountsPanels() const { return fPanels.has_value(); }

    // Brings the summary up to date after this file wrote the entry at `index` on the stored list it was
    // read from, and keeps it at the format's new version: `before` is what the entry gave before the write,
    // nothing for an entry appended. An entry appended that joins the list to entries beyond it leaves the
    // summary at its old version, to be read again at its next use.
    void Rewritten(const VWDataSerializerSimple& stored, uint32_t index,
                   const std::optional<Counted>& before) {
        if (before) {
            Note(*before, -1);
        } else {
            if (index != fCount || stored.HasValue(Of(kId), index + 1))
                return;
            ++fCount;
            NotePlace(stored, index);
        }
        Note(CountedAt(fDiscipline, stored, index, CountsPanels()), +1);
        fVersion = gSDK->GetTaggedDataVersion(fFormat);
    }

private:
    void NotePlace(const VWDataSerializerSimple& serializer, uint32_t index) {
        int32_t id = -1;
        serializer.GetValueOutSint32(Of(kId), index, id);
        fPlaces.emplace(id, index);
    }

    void Note(const Counted& counted, int change) {
        const auto count = [change](std::map<int32_t, int64_t>& counts, int32_t key) {
            if ((counts[key] += change) == 0)
                counts.erase(key);
        };
        if (counted.number) {
            count(fNumbers, *counted.number);
            if (counted.familyType)
                count(fNumbersByType[*counted.familyType], *counted.number);
        }
        if (counted.panel && fPanels) {
            std::vector<PanelPlace>& places = (*fPanels)[counted.panel->first];
            const auto at = std::ranges::lower_bound(places, counted.panel->second);
            if (change > 0)
                places.insert(at, counted.panel->second);
            else if (at != places.end() && *at == counted.panel->second)
                places.erase(at);
        }
    }

    const std::map<int32_t, int64_t>& ByType(int32_t familyType) const {
        static const std::map<int32_t, int64_t> kNone;
        const auto found = fNumbersByType.find(familyType);
        return found != fNumbersByType.end() ? found->second : kNone;
    }

    MEP::eDiscipline fDiscipline;
    MCObjectHandle fFormat;
    uint64_t fVersion;
    uint32_t fCount = 0;
    std::map<int32_t, uint32_t> fPlaces;
    std::map<int32_t, int64_t> fNumbers;
    std::map<int32_t, std::map<int32_t, int64_t>> fNumbersByType;
    std::optional<std::map<int32_t, std::vector<PanelPlace>>> fPanels;
};

const char* FormatName(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "Systems_Piping";
    case MEP::kDucting:
        return "Systems_Ducting";
    case MEP::kElectrical:
        return "Systems_Electrical";
    default:
        return nullptr;
    }
}

// The discipline's format as a read finds it, without making one: a drawing without it holds no systems.
MCObjectHandle ExistingFormatOf(MEP::eDiscipline discipline) {
    const char* name = FormatName(discipline);
    return name ? Utility::ExistingFormat(name) : nullptr;
}

// The serializer of the discipline's stored systems, loaded; none without the format.
std::optional<VWDataSerializerSimple> StoredList(MEP::eDiscipline discipline) {
    MCObjectHandle format = ExistingFormatOf(discipline);
    if (!format)
        return std::nullopt;
    std::optional<VWDataSerializerSimple> serializer(std::in_place, format, kTag);
    serializer->Load();
    return serializer;
}

// The summary of the discipline's stored list on its format, read again when the format changed since it
// was read.
ListSummary& SummaryOf(MEP::eDiscipline discipline, MCObjectHandle format) {
    static std::map<MEP::eDiscipline, ListSummary> kept;
    auto found = kept.find(discipline);
    if (found == kept.end() || !found->second.IsCurrent(format)) {
        VWDataSerializerSimple serializer(format, kTag);
        serializer.Load();
        found = kept.insert_or_assign(discipline, ListSummary(discipline, format, serializer)).first;
    }
    return found->second;
}

// The summary of the discipline's stored list; none without the format.
ListSummary* StoredSummary(MEP::eDiscipline discipline) {
    MCObjectHandle format = ExistingFormatOf(discipline);
    return format ? &SummaryOf(discipline, format) : nullptr;
}

// "SSettings_Piping_4" and the like; empty for another discipline.
TXString SettingsFormatName(MEP::eDiscipline discipline, int32_t id) {
    switch (discipline) {
    case MEP::kPiping:
        return "SSettings_Piping_" + TXString::ToStringInt(id);
    case MEP::kDucting:
        return "SSettings_Ducting_" + TXString::ToStringInt(id);
    case MEP::kElectrical:
        return "SSettings_Electrical_" + TXString::ToStringInt(id);
    default:
        return {};
    }
}

// Runs the change on the serializer of the discipline's format, recorded before and after in the open undo
// event, and saves it.
template <class Change> void Write(MEP::eDiscipline discipline, Change change) {
    MCObjectHandle format = Systems::GetCreateRF_Systems(discipline);
    if (!format)
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    VWDataSerializerSimple serializer(format, kTag);
    change(serializer);
    serializer.Save(false);
}

// Writes the system as entry `index` of the list on the format, the end of the list or the first entry of
// the system's id, recorded as Write records it, and keeps the summary, read from the list just before,
// up to date; a summary that cannot be is read again at its next use.
void WriteEntry(MEP::eDiscipline discipline, MCObjectHandle format, uint32_t index, bool appended,
                const sSystem& system) {
    ListSummary& summary = SummaryOf(discipline, format);
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    VWDataSerializerSimple serializer(format, kTag);
    serializer.Load();
    const std::optional<Counted> before =
        appended ? std::nullopt
                 : std::optional<Counted>(CountedAt(discipline, serializer, index, summary.CountsPanels()));
    Systems::SetOnIndex(discipline, &serializer, index, &system);
    serializer.Save(false);
    summary.Rewritten(serializer, index, before);
}

void WriteAll(MEP::eDiscipline discipline, VWDataSerializerSimple& serializer, const TSystems& systems) {
    serializer.Clear();
    for (size_t index = 0; index < systems.size(); ++index)
        Systems::SetOnIndex(discipline, &serializer, index, &systems[index]);
}

} // namespace

bool sSystem::compareBySystemPanelOrder(const sSystem& a, const sSystem& b) {
    return a.panelOrder != b.panelOrder ? a.panelOrder < b.panelOrder : a.number < b.number;
}

bool sSystem::compareBySystem(const sSystem& a, const sSystem& b) {
    return CompareNoCase(a.name, b.name) < 0;
}

MCObjectHandle Systems::GetCreateRF_Systems(MEP::eDiscipline discipline) {
    const char* name = FormatName(discipline);
    return name ? Utility::GetFormat(name, false) : nullptr;
}

MCObjectHandle Systems::GetCreateRF_PipingSystems() {
    return GetCreateRF_Systems(MEP::kPiping);
}

MCObjectHandle Systems::GetCreateRF_DuctingSystems() {
    return GetCreateRF_Systems(MEP::kDucting);
}

MCObjectHandle Systems::GetCreateRF_ElectricalSystems() {
    return GetCreateRF_Systems(MEP::kElectrical);
}

TSystems Systems::Load_(MEP::eDiscipline discipline) {
    MCObjectHandle format = ExistingFormatOf(discipline);
    if (!format)
        return {};
    VWDataSerializerSimple serializer(format, kTag);
    serializer.Load();
    TSystems systems;
    for (uint32_t index = 0; serializer.HasValue(Of(kId), index); ++index) {
        sSystem system;
        if (!ReadEntry(discipline, serializer, index, system))
            break;
        systems.push_back(system);
    }
    return systems;
}

TSystems Systems::Get(MEP::eDiscipline discipline) {
    return Load_(discipline);
}

TSystems Systems::Get(MEP::eDiscipline discipline, unsigned long familyType) {
    TSystems systems = Load_(discipline);
    if (familyType != static_cast<unsigned long>(-1))
        std::erase_if(systems, [familyType](const sSystem& system) {
            return static_cast<unsigned long>(system.familyType) != familyType;
        });
    return systems;
}

bool Systems::Get(MEP::eDiscipline discipline, unsigned long id, sSystem& system) {
    MCObjectHandle format = ExistingFormatOf(discipline);
    if (!format)
        return false;
    VWDataSerializerSimple serializer(format, kTag);
    serializer.Load();
    const std::optional<uint32_t> index = PlaceOf(serializer, id);
    sSystem found;
    if (!index || !ReadEntry(discipline, serializer, *index, found))
        return false;
    system = found;
    return true;
}

std::vector<TXString> Systems::GetNames(MEP::eDiscipline discipline, unsigned long familyType) {
    std::vector<TXString> names;
    for (sSystemName& system : GetNamed(discipline))
        if (familyType == static_cast<unsigned long>(-1) ||
            static_cast<unsigned long>(system.familyType) == familyType)
            names.push_back(std::move(system.name));
    return names;
}

std::vector<sSystemName> Systems::GetNamed(MEP::eDiscipline discipline) {
    using S = VWDataSerializerSimple;
    std::vector<sSystemName> named;
    const std::optional<VWDataSerializerSimple> serializer = StoredList(discipline);
    if (!serializer)
        return named;
    for (const auto& [index, type] : Field(*serializer, kFamilyType, -1, &S::GetValueOutSint32)) {
        sSystemName system{-1, type, {}};
        if (serializer->GetValueOutTXString(Of(kName), index, system.name)) {
            serializer->GetValueOutSint32(Of(kId), index, system.id);
            named.push_back(std::move(system));
        }
    }
    return named;
}

TSystems Systems::GetOnPanel(int32_t panelId) {
    TSystems circuits;
    MCObjectHandle format = ExistingFormatOf(MEP::kElectrical);
    if (!format)
        return circuits;
    std::vector<PanelPlace> places = SummaryOf(MEP::kElectrical, format).OnPanel(panelId);
    std::ranges::sort(places, {}, &PanelPlace::index);
    VWDataSerializerSimple serializer(format, kTag);
    serializer.Load();
    for (const PanelPlace& place : places) {
        sSystem circuit;
        if (ReadEntry(MEP::kElectrical, serializer, place.index, circuit))
            circuits.push_back(circuit);
    }
    return circuits;
}

bool Systems::GetOnPanelAt(int32_t panelId, size_t position, sSystem& circuit) {
    MCObjectHandle format = ExistingFormatOf(MEP::kElectrical);
    if (!format)
        return false;
    const std::vector<PanelPlace>& places = SummaryOf(MEP::kElectrical, format).OnPanel(panelId);
    if (position >= places.size())
        return false;
    VWDataSerializerSimple serializer(format, kTag);
    serializer.Load();
    sSystem found;
    if (!ReadEntry(MEP::kElectrical, serializer, places[position].index, found))
        return false;
    circuit = found;
    return true;
}

size_t Systems::CountOnPanel(int32_t panelId) {
    ListSummary* stored = StoredSummary(MEP::kElectrical);
    return stored ? stored->OnPanel(panelId).size() : 0;
}

std::optional<uint64_t> Systems::PolesOutsideRange(unsigned long id) {
    MCObjectHandle format = ExistingFormatOf(MEP::kElectrical);
    if (!format)
        return std::nullopt;
    VWDataSerializerSimple serializer(format, kTag);
    serializer.Load();
    const std::optional<uint32_t> index = PlaceOf(serializer, id);
    uint64_t poles = sSystem::kLeastPoles;
    if (!index || !serializer.GetValueOutUint64(Of(kNumberOfPoles), *index, poles) ||
        (poles >= sSystem::kLeastPoles && poles <= sSystem::kMostPoles))
        return std::nullopt;
    return poles;
}

void Systems::Add_(MEP::eDiscipline discipline, sSystem& system, const TSystems&) {
    MCObjectHandle format = GetCreateRF_Systems(discipline);
    if (!format)
        return;
    if (system.id == -1) {
        ProvideSystemIndex(discipline, system, {});
        ProvideSystemNumber(discipline, system, {});
    }
    WriteEntry(discipline, format, SummaryOf(discipline, format).Count(), true, system);
}

void Systems::Edit_(MEP::eDiscipline discipline, sSystem& system) {
    MCObjectHandle format = GetCreateRF_Systems(discipline);
    if (!format)
        return;
    if (const std::optional<uint32_t> index = SummaryOf(discipline, format).PlaceOf(system.id))
        WriteEntry(discipline, format, *index, false, system);
    else
        Write(discipline, [](VWDataSerializerSimple&) {});
}

void Systems::Remove_(MEP::eDiscipline discipline, const sSystem& system) {
    Write(discipline, [&](VWDataSerializerSimple& serializer) {
        TSystems systems = Load_(discipline);
        const auto removed = std::ranges::find(systems, system.id, &sSystem::id);
        if (removed != systems.end())
            systems.erase(removed);
        WriteAll(discipline, serializer, systems);
    });
}

void Systems::Save_(MEP::eDiscipline discipline, const TSystems& systems) {
    Write(discipline, [&](VWDataSerializerSimple& serializer) { WriteAll(discipline, serializer, systems); });
}

void Systems::NumberInStoredOrder_(MEP::eDiscipline discipline) {
    TSystems systems = Load_(discipline);
    int32_t number = 0;
    for (sSystem& system : systems)
        system.number = ++number;
    Save_(discipline, systems);
}

void Systems::ProvideSystemIndex(const MEP::eDiscipline& discipline, sSystem& system, TSystems systems) {
    if (systems.empty()) {
        const ListSummary* stored = StoredSummary(discipline);
        system.id = stored ? stored->FreeId() : 0;
        return;
    }
    int32_t largest = -1;
    for (const sSystem& other : systems)
        largest = std::max(largest, other.id);
    system.id = largest + 1;
}

void Systems::ProvideSystemNumber(const MEP::eDiscipline& discipline, sSystem& system, TSystems systems) {
    if (systems.empty()) {
        const bool byFamilyType = ElectricalSettings().CircuitRange != 0;
        const ListSummary* stored = StoredSummary(discipline);
        system.number = !stored        ? 1
                        : byFamilyType ? stored->FreeNumber(system.familyType)
                                       : stored->FreeNumber(std::nullopt);
        return;
    }
    std::vector<int32_t> numbers;
    for (const sSystem& other : systems)
        numbers.push_back(other.number);
    std::ranges::sort(numbers);
    int32_t number = 1;
    for (const int32_t taken : numbers)
        if (taken == number)
            ++number;
    system.number = number;
}

void Systems::SetOnIndex(MEP::eDiscipline discipline, VWDataSerializerSimple* serializer, unsigned long index,
                         const sSystem* system) {
    if (!serializer || !system)
        return;
    const auto at = static_cast<uint32_t>(index);
    serializer->SetValueSint32(Of(kId), at, system->id);
    serializer->SetValueTXString(Of(kName), at, system->name);
    serializer->SetValueSint32(Of(kNumber), at, system->number);
    serializer->SetValueSint32(Of(kFamily), at, system->family);
    serializer->SetValueSint32(Of(kFamilyType), at, system->familyType);
    if (discipline != MEP::kElectrical)
        return;
    serializer->SetValueSint32(Of(kPanelId), at, system->panelId);
    serializer->SetValueSint32(Of(kPanelOrder), at, system->panelOrder);
    serializer->SetValueDouble(Of(kAdditionalLoad), at, system->additionalLoad);
    serializer->SetValueUint64(Of(kNumberOfPoles), at, system->numberOfPoles);
    serializer->SetValueSint32(Of(kVoltage), at, system->voltage);
    serializer->SetValueBool(Of(kGroundWire), at, system->groundWire);
    serializer->SetValueBool(Of(kNeutralWire), at, system->neutralWire);
}

MCObjectHandle Systems::GetCreateRF_SystemSettings(const MEP::eDiscipline& discipline, const int& id) {
    const TXString name = SettingsFormatName(discipline, id);
    return name.IsEmpty() ? nullptr : Utility::GetFormat(name, false);
}

MCObjectHandle Systems::ExistingSystemSettings(MEP::eDiscipline discipline, int32_t id) {
    return Utility::ExistingFormat(SettingsFormatName(discipline, id));
}

} // namespace VWFC::Definitions
