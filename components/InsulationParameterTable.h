#pragma once
// The static tables of the insulation ("QV_Insulation") and lining ("QV_Lining") object types: the same
// parameter and choice table for both, each with its own universal and localized name. Built once, when
// the module is loaded.

#include "components/ComponentParameterTable.h"

namespace Zeruzid {

extern const ComponentObjectTables kInsulationObjectTables;
extern const ComponentObjectTables kLiningObjectTables;

} // namespace Zeruzid
