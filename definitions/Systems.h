#pragma once
// The systems of each discipline (circuits in the electrical discipline), kept as tagged data "QVSD" on one
// hidden record format per discipline: "Systems_Piping", "Systems_Ducting", "Systems_Electrical". Each
// field of a system is one group of the serializer (group number in the low half of the group id, 0xFFFF in
// the high half) and entry i of every group belongs to the i-th stored system: 1 id, 2 name, 3 number,
// 4 family, 5 family type, and for circuits 6 panel id, 7 panel order, 8 additional load, 9 number of
// poles, 10 voltage, 11 ground wire, 12 neutral wire. A list is written whole and read up to the first entry
// that cannot be read; circuits stored without groups 6 to 12 read with their defaults. Every operation
// reads the drawing afresh, reading only the fields it needs, but for what appending, editing and numbering
// need of the whole list (its length, the largest id, the place of each id, the numbers taken, the places
// of each panel's circuits in the panel's order): that is kept for each discipline while the format's tagged
// data keeps its version, so that one panel's circuits, or one of them, are decoded without the others, and
// every write records the format into the undo event the caller has open.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"

#include <optional>
#include <vector>

namespace VWFC::Tools {
class VWDataSerializerSimple;
}

namespace VWFC::Definitions {

struct sSystem {
    int32_t id = -1;         // unique within the discipline; -1 until stored
    int32_t family = -1;     // family of the discipline
    int32_t familyType = -1; // id of the family type
    int32_t number = -1;     // the system or circuit number, from 1
    TXString name;
    // Circuits only.
    int32_t panelId = -1;        // "PanelID" of the panel the circuit is assigned to; -1 for none
    int32_t panelOrder = -1;     // place in the order of its panel
    double additionalLoad = 0.0; // apparent power, VA
    uint64_t numberOfPoles = 1;  // hot wires, kLeastPoles to kMostPoles
    int32_t voltage = -1;        // index of the voltage definition
    bool groundWire = true;
    bool neutralWire = true;

    // A circuit's hot wires; a list read with another number takes the nearest of these.
    static constexpr uint64_t kLeastPoles = 1;
    static constexpr uint64_t kMostPoles = 3;

    // A system with a name, a family and a family type; anything else stands for no system.
    bool IsValid() const { return !name.IsEmpty() && family != -1 && familyType != -1; }

    static bool compareBySystemNumber(const sSystem& a, const sSystem& b) { return a.number < b.number; }
    // By place in the panel, equal places by number.
    static bool compareBySystemPanelOrder(const sSystem& a, const sSystem& b);
    // By name, letter case ignored.
    static bool compareBySystem(const sSystem& a, const sSystem& b);
};

using TSystems = std::vector<sSystem>;

// What names a stored system: enough to list systems by name and tell whether a name is taken.
struct sSystemName {
    int32_t id = -1;
    int32_t familyType = -1;
    TXString name;
};

class Systems {
public:
    // The discipline's format, or the object that bears its name whatever its kind; null for another
    // discipline.
    static MCObjectHandle GetCreateRF_Systems(MEP::eDiscipline discipline);
    static MCObjectHandle GetCreateRF_PipingSystems();
    static MCObjectHandle GetCreateRF_DuctingSystems();
    static MCObjectHandle GetCreateRF_ElectricalSystems();

    // The stored systems in stored order; empty when the format cannot be had. A read makes no format: the
    // first write makes it, in the undo event of the action that writes.
    static TSystems Load_(MEP::eDiscipline discipline);
    static TSystems Get(MEP::eDiscipline discipline);
    // Those whose family type, widened with its sign, is the argument; -1 gives all.
    static TSystems Get(MEP::eDiscipline discipline, unsigned long familyType);
    // The stored system whose id, widened with its sign, is the argument, found without reading the whole
    // list (of twins in a damaged list, the one nearest before the place of the id); false and `system`
    // untouched when there is none.
    static bool Get(MEP::eDiscipline discipline, unsigned long id, sSystem& system);

    // The names of the stored systems whose family type, widened with its sign, is the argument (-1: all),
    // in stored order, read without their other fields.
    static std::vector<TXString> GetNames(MEP::eDiscipline discipline, unsigned long familyType);
    // The id, family type and name of every stored system, in stored order, read without the other fields.
    static std::vector<sSystemName> GetNamed(MEP::eDiscipline discipline);
    // The stored circuits whose panel ID is the argument (-1: those of no panel), in stored order; the others
    // are not read.
    static TSystems GetOnPanel(int32_t panelId);
    // The circuit at the position (from 0) of GetOnPanel's circuits in the panel's order (by place in the
    // panel, equal places by number, then in stored order), decoded alone; false and `circuit` untouched
    // when the panel has no circuit there.
    static bool GetOnPanelAt(int32_t panelId, size_t position, sSystem& circuit);
    // The number of circuits GetOnPanel gives.
    static size_t CountOnPanel(int32_t panelId);

    // The number of poles stored for the circuit of the id when it lies outside kLeastPoles to kMostPoles,
    // which every read takes as the nearest of them; none when it lies within or there is no such circuit.
    static std::optional<uint64_t> PolesOutsideRange(unsigned long id);

    // Stores the system at the end of the list; a system without an id first gets an id and a number from
    // the stored systems, written into the record. The list is not read.
    static void Add_(MEP::eDiscipline discipline, sSystem& system, const TSystems& systems);
    // Overwrites the first stored system of the record's id with all fields of the record.
    static void Edit_(MEP::eDiscipline discipline, sSystem& system);
    // Removes the first stored system of the record's id; the others close up and keep ids and numbers.
    static void Remove_(MEP::eDiscipline discipline, const sSystem& system);
    // Replaces the stored list.
    static void Save_(MEP::eDiscipline discipline, const TSystems& systems);
    // Numbers the stored systems 1, 2, 3 ... in stored order, the list written once.
    static void NumberInStoredOrder_(MEP::eDiscipline discipline);

    // One more than the largest id of the list, 0 when none is above -1; an empty list stands for the
    // stored systems.
    static void ProvideSystemIndex(const MEP::eDiscipline& discipline, sSystem& system, TSystems systems);
    // The smallest number from 1 that no system of the list has; an empty list stands for the stored
    // systems, only those of the system's family type while the electrical settings' "CircuitRange" is
    // not 0.
    static void ProvideSystemNumber(const MEP::eDiscipline& discipline, sSystem& system, TSystems systems);
    // Writes the system as entry `index` of its groups; nothing without a serializer or a system.
    static void SetOnIndex(MEP::eDiscipline discipline, VWFC::Tools::VWDataSerializerSimple* serializer,
                           unsigned long index, const sSystem* system);

    // The discipline's prompt to choose a system; empty for another discipline.
    static TXString GetSelectionPrompt(MEP::eDiscipline discipline);
    // "SYSTEM: name | FAMILY TYPE: type | FAMILY: family" for a valid system, else the discipline's prompt
    // to choose one (empty for another discipline).
    static TXString GetSystemString(const MEP::eDiscipline& discipline, sSystem& system);
    // Names the system after its family type's abbreviation (or name) and the first free count: "HW 1",
    // "HW 2" ... among the systems of that family type. False, with nothing changed, without a family type.
    static bool SuggestName(const MEP::eDiscipline& discipline, sSystem& system);
    // The same among the names of the systems of the system's family type as the caller read them.
    static bool SuggestName(const MEP::eDiscipline& discipline, sSystem& system,
                            const std::vector<TXString>& namesOfFamilyType);

    // "SSettings_Piping_4" and the like, made when missing; null for another discipline.
    static MCObjectHandle GetCreateRF_SystemSettings(const MEP::eDiscipline& discipline, const int& id);
    // The system's settings format as a read finds it, without making one: null when the drawing has none
    // (no member was ever linked to the system) or for another discipline.
    static MCObjectHandle ExistingSystemSettings(MEP::eDiscipline discipline, int32_t id);
};

} // namespace VWFC::Definitions
