#pragma once
// The static tables of the sixteen electrical device and panel object types: the object definition, the
// parameter table and the choice table each definition builds its host framework base from. Five table
// shapes serve them (the device table of eleven kinds, the switch, the branch panel and switchboard, the
// data panel and the generic device), all picked from one list of rows; every choice table holds the
// symbol alignment list 135, the switch's also its type list 129. Built once, when the module is loaded,
// and never changed.

#include "components/ComponentParameterTable.h"
#include "definitions/ElectricalTypes.h"

namespace Zeruzid {

// The tables of a kind that has an object type (1 to 3 and 5 to 17); nullptr for kind 4 and any other.
const ComponentObjectTables* FindElectricalDeviceTables(MEP::Electrical::eDeviceType kind);

} // namespace Zeruzid
