#include "electrical/CircuitRedrawBatch.h"

#include "electrical/VWCircuitObj.h"
#include "frame/UndoSupport.h"
#include "services/ProjectionManager.h"

#include <algorithm>
#include <map>

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kNoCircuit = -1;

// The batches open and the circuits noted in them: one command runs at a time.
struct OpenBatches {
    int depth = 0;
    std::vector<MEP::Electrical::sConnectorData> circuits;
};

OpenBatches& Open() {
    static OpenBatches open;
    return open;
}

bool SameCircuit(const MEP::Electrical::sConnectorData& a, const MEP::Electrical::sConnectorData& b) {
    return a.familyType == b.familyType && a.systemIndex == b.systemIndex;
}

// The circuit object of a circuit first noted, looked up as without a batch (in 2D plan) when its family
// type draws circuits: a missing one is made at the same moment, and the object is recorded before anything
// in the batch changes it. A family type that draws none makes no object: one its circuit still has is
// found and recorded when it is redrawn, so that a command over many such circuits searches the drawing
// once, not once a circuit.
void LookUp(const MEP::Electrical::sConnectorData& record) {
    if (!VWCircuitObj::CreatesCircuits(record.familyType))
        return;
    VWFC::Tools::ProjectionManager projection;
    projection.SwitchTo2DPlanView();
    if (const MCObjectHandle object = VWCircuitObj::GetCircuitObject(record.familyType, record.systemIndex))
        CUndoSupport().AddBothSwapObject(object);
    projection.Restore();
}

// The circuit objects of the noted circuits that are still in the drawing, found in one walk, redrawn in
// the order the circuits were noted. One that the command deleted (a circuit object deleted with its
// devices) is not made again.
void RedrawNoted(const std::vector<MEP::Electrical::sConnectorData>& circuits) {
    if (circuits.empty())
        return;
    std::map<int32_t, MCObjectHandle> objects;
    for (const MCObjectHandle object : VWCircuitObj::GetCircuitObjects())
        objects.emplace(VWCircuitObj::SystemIndexOf(object), object);
    VWFC::Tools::ProjectionManager projection;
    projection.SwitchTo2DPlanView();
    for (const MEP::Electrical::sConnectorData& circuit : circuits)
        if (const auto found = objects.find(circuit.systemIndex); found != objects.end())
            VWCircuitObj::Redraw(found->second);
    projection.Restore();
}

} // namespace

CircuitRedrawBatch::CircuitRedrawBatch() {
    ++Open().depth;
}

CircuitRedrawBatch::~CircuitRedrawBatch() {
    OpenBatches& open = Open();
    if (--open.depth > 0)
        return;
    const std::vector<MEP::Electrical::sConnectorData> circuits = std::move(open.circuits);
    open.circuits.clear();
    RedrawNoted(circuits);
}

bool CircuitRedrawBatch::Defer(const std::vector<MEP::Electrical::sConnectorData>& records) {
    OpenBatches& open = Open();
    if (open.depth == 0)
        return false;
    for (const MEP::Electrical::sConnectorData& record : records) {
        if (record.systemIndex == kNoCircuit ||
            std::ranges::any_of(open.circuits,
                                [&record](const auto& noted) { return SameCircuit(noted, record); }))
            continue;
        LookUp(record);
        MEP::Electrical::sConnectorData circuit;
        circuit.family = record.family;
        circuit.familyType = record.familyType;
        circuit.systemIndex = record.systemIndex;
        open.circuits.push_back(circuit);
    }
    return true;
}

} // namespace VWFC::VWObjects
