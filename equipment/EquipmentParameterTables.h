#pragma once
// The static tables of the five point-placed equipment object types (mechanical equipment, air terminal,
// duct and pipe accessories, plumbing fixture): the object definition, the parameter table and the choice
// table each definition builds its host framework base from. They are built once, when the module is
// loaded, and never change.

#include "components/ComponentParameterTable.h"

namespace Zeruzid {

extern const ComponentObjectTables kMechanicalEquipmentTables;
extern const ComponentObjectTables kDuctAirTerminalTables;
extern const ComponentObjectTables kDuctAccessoryTables;
extern const ComponentObjectTables kPipeAccessoryTables;
extern const ComponentObjectTables kPlumbingFixtureTables;

} // namespace Zeruzid
