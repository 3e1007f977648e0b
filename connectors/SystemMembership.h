#pragma once
// The system membership of a connector object, kept on both sides: in the connector's parameters
// "__SystemIndex" (the system's id, -1 for none), "System" (its name) and "__Family", and as 'QVCO' lists
// (CMEPSystemConnected) linking the connector and the system's settings record both ways. The connector
// wrapper's own record (family, system index) is the wrapper's to update after AssignToSystem.

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"

namespace VWFC::VWObjects::SystemMembership {

inline constexpr const char* kSystemIndexParameter = "__SystemIndex";
inline constexpr const char* kSystemParameter = "System";
inline constexpr const char* kFamilyParameter = "__Family";

// "__SystemIndex" of a plug-in object that has the parameter; -1 for anything else.
int32_t GetAssignedSystemIndex(MCObjectHandle connector);
// A plug-in object whose "__SystemIndex" is not -1.
bool IsAssignedToSystem(MCObjectHandle connector);

// Links the connector and the system's settings record (made when missing) both ways, each recorded into
// the undo event that is open; nothing without a connector or a settings record.
void AttachToSystem(MCObjectHandle connector, MEP::eDiscipline discipline,
                    const Definitions::sSystem& system);
// The same, unlinking one entry on each side.
void DetachFromSystem(MCObjectHandle connector, MEP::eDiscipline discipline,
                      const Definitions::sSystem& system);

// Takes the connector out of the system it is assigned to (when that system still exists) and into this
// one: "__Family" and "__SystemIndex" take the system's family and id, and the two sides are linked. A
// system that is not valid only takes the connector out, as RemoveFromSystem does ("__Family" stays).
// True when the connector is now in the system: the wrapper's record then takes the system's family and
// id; otherwise its system index becomes -1 and its family stays.
bool AssignToSystem(MCObjectHandle connector, MEP::eDiscipline discipline,
                    const Definitions::sSystem& system);
// Unlinks the connector from the system it is assigned to (when that system still exists); "__SystemIndex"
// becomes -1 and "System" empty; "__Family" stays.
void RemoveFromSystem(MCObjectHandle connector, MEP::eDiscipline discipline);

// Empties the system: every member of its settings record's list leaves it (its own list unlinked and,
// while its "__SystemIndex" names the system, its system parameters cleared as RemoveFromSystem does) and
// the record's list, members that no longer resolve included, is written once, empty. Everything is
// recorded into the undo event that is open. Nothing for a system without an id.
void RemoveAllFromSystem(MEP::eDiscipline discipline, const Definitions::sSystem& system);

} // namespace VWFC::VWObjects::SystemMembership
