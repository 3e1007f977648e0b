#pragma once
// The circuit a circuit object draws and that circuit's connectors, as the circuit object's pane and cursor
// handles read them.

#include "definitions/Systems.h"
#include "host/HostTypes.h"

#include <vector>

namespace Zeruzid {

// The stored circuit the object's "SystemID" names; false, with the record left, when there is none.
bool LoadObjectCircuit(MCObjectHandle object, VWFC::Definitions::sSystem& circuit);
// The circuit's member connectors, in list order; empty without the systems service.
std::vector<MCObjectHandle> CircuitConnectors(const VWFC::Definitions::sSystem& circuit);

} // namespace Zeruzid
