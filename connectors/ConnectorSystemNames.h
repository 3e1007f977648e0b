#pragma once
// The texts with which the panes name a connector's system: the system's name and the name of its family
// type, both of the stored system of the discipline that the connector's system id names.

#include "definitions/MEPTypes.h"
#include "host/TXString.h"

#include <cstdint>

namespace VWFC::VWObjects {

// The system's family-type name for `familyType`, else its name; empty for -1 and for an id that no system
// of the discipline has.
TXString ConnectorSystemText(MEP::eDiscipline discipline, int32_t systemIndex, bool familyType);

} // namespace VWFC::VWObjects
