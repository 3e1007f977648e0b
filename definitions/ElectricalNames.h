#pragma once
// Texts of the electrical enumerations: the load-class types by fixed English texts, phases, phase
// configurations and circuit types from the string tables, and the resource sub-folder of each device kind.

#include "definitions/ElectricalTypes.h"
#include "host/TXString.h"

namespace MEP::Electrical {

// "Power", "Lighting", "Other"; empty for any other value.
TXString GetLoadClassifcationTypeName(eLoadClassType type);
// Empty for any value other than single and three phase.
TXString GetPhaseName(const ePhase& phase);
// The text of "none" for any value other than wye and delta.
TXString GetPhaseConfigurationName(const ePhaseConfiguration& configuration);
// The text of "none" for any value other than the four circuit types.
TXString GetCircuitTypeName(const eCircuitType& type);
// "/LightingFixture" and the like, to be appended to a resource folder; empty for kind 0 and unknown kinds.
TXString GetDeviceResourceFolderName(eDeviceType type);

} // namespace MEP::Electrical
