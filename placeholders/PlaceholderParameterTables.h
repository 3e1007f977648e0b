#pragma once
// The static tables of the three routing placeholder types: the object definition, the parameter table and
// the choice table each placeholder definition builds its host framework base from. They are built once,
// when the module is loaded, and never change.

#include "components/ComponentParameterTable.h"

namespace Zeruzid {

extern const ComponentObjectTables kPipePlaceholderTables;
extern const ComponentObjectTables kDuctPlaceholderTables;
extern const ComponentObjectTables kCableCarrierPlaceholderTables;

} // namespace Zeruzid
