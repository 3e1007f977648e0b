#pragma once
// The static tables of the four connector object types: the object definition, the parameter table and the
// choice table each connector definition builds its host framework base from. They are built once, when
// the module is loaded, and never change.

#include "components/ComponentParameterTable.h"

namespace Zeruzid {

extern const ComponentObjectTables kDuctConnectorTables;
extern const ComponentObjectTables kPipeConnectorTables;
extern const ComponentObjectTables kElectricalConnectorTables;
extern const ComponentObjectTables kCableCarrierConnectorTables;

} // namespace Zeruzid
