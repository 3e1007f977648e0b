#pragma once
// The circuit a circuit object draws and that circuit's connectors, as the circuit object's pane and cursor
// handles read them, and where a member connector's own coordinates stand in plan.

#include "definitions/Systems.h"
#include "host/HostTypes.h"
#include "host/VWPoint2D.h"
#include "host/VWTransformMatrix.h"

#include <vector>

namespace Zeruzid {

// The stored circuit the object's "SystemID" names; false, with the record left, when there is none.
bool LoadObjectCircuit(MCObjectHandle object, VWFC::Definitions::sSystem& circuit);
// The circuit's member connectors, in list order; empty without the systems service.
std::vector<MCObjectHandle> CircuitConnectors(const VWFC::Definitions::sSystem& circuit);

// The matrix that places a connector's device's contents in plan: the device's own, or the identity for a
// connector whose owner is no plug-in object (none, or a symbol definition).
VWFC::Math::VWTransformMatrix DevicePlacement(MCObjectHandle device);
// A drag in plan as it moves the connector's circuit tag, whose position the connector stores in its own
// coordinates: turned (or mirrored) back through the device's placement and the connector's own within it,
// so that the tag follows the cursor however the device stands.
VWFC::Math::VWPoint2D TagDragInConnector(MCObjectHandle connector, const VWFC::Math::VWPoint2D& planDrag);

} // namespace Zeruzid
