#pragma once
// A command that changes many devices of one circuit opens a batch around its work: while a batch is open,
// the circuits that devices ask to redraw (VWDeviceObj::ResetDeviceCircuits) are noted, each once, and
// redrawn when the outermost batch closes, in the order first asked for. A circuit of N devices is then
// drawn once for the command instead of once for every device, and ends up as it would have without the
// batch: its object is looked up when the circuit is first noted (made then when missing and its family
// type draws circuits, as without a batch) and recorded into the undo event that is open, and redrawn at
// the end when it is still in the drawing (a circuit object deleted with its devices stays deleted).
// Batches nest; a batch is opened and closed inside the command's undo event.

#include "connectors/ConnectorRecords.h"
#include "services/NestedBatch.h"

#include <vector>

namespace VWFC::VWObjects {

// What the batches keep: the circuits noted, in the order first asked for.
using NotedCircuits = std::vector<MEP::Electrical::sConnectorData>;

class CircuitRedrawBatch : public VWFC::PluginSupport::NestedBatch<CircuitRedrawBatch, NotedCircuits> {
public:
    // Whether a batch is open; then the records' circuits are noted for its end (each circuit once).
    static bool Defer(const std::vector<MEP::Electrical::sConnectorData>& records);

private:
    friend NestedBatch;
    static void Finish(NotedCircuits circuits);
};

} // namespace VWFC::VWObjects
