#pragma once
// The electrical connector records that carry a circuit's load. The systems service names an equipment
// object once for each of its connectors on the circuit, and each of those names would give all of the
// object's records on the circuit again: an object is asked once, however often it is named, so that every
// connector on the circuit counts once, in a panel's sums and in the panel dialog's circuit loads alike.

#include "connectors/ConnectorRecords.h"
#include "definitions/Systems.h"
#include "host/HostTypes.h"

#include <vector>

namespace Zeruzid {

// The records, on the circuit, of the objects of the equipment list, in the order the objects are first
// named and the connectors within each object; empty for an empty list.
std::vector<MEP::Electrical::sConnectorData>
CircuitConnectorRecords(const std::vector<MCObjectHandle>& equipment,
                        const VWFC::Definitions::sSystem& circuit);

} // namespace Zeruzid
