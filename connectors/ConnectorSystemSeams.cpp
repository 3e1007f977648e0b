// The seam between the connector wrapper and the system-membership store: the store's 'QVCO' lists of
// the connector and of the system's settings record are written here. Until the store is joined, joining
// and leaving a system change the connector's parameters only.

#include "connectors/VWMEPConnectorObj.h"

namespace VWFC::VWObjects {

void VWMEPConnectorObj::AttachToSystem(MCObjectHandle, MEP::eDiscipline, const VWFC::Definitions::sSystem&) {}

void VWMEPConnectorObj::DetachFromSystem(MCObjectHandle, MEP::eDiscipline,
                                         const VWFC::Definitions::sSystem&) {}

} // namespace VWFC::VWObjects
