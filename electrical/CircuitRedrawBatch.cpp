#include "electrical/CircuitRedrawBatch.h"

#include "electrical/VWCircuitObj.h"
#include "frame/UndoSupport.h"
#include "services/ProjectionManager.h"

#include <algorithm>
#include <map>

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kNoCircuit = -1;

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

} // namespace

// The circuit objects of the noted circuits that are still in the drawing, found in one question to the
// host, redrawn in the order the circuits were noted. One that the command deleted (a circuit object
// deleted with its devices) is not made again.
void CircuitRedrawBatch::Finish(NotedCircuits circuits) {
    if (circuits.empty())
        return;
    std::vector<int32_t> systemIds;
    for (const MEP::Electrical::sConnectorData& circuit : circuits)
        systemIds.push_back(circuit.systemIndex);
    const std::map<int32_t, MCObjectHandle> objects = VWCircuitObj::FindCircuitObjects(systemIds);
    VWFC::Tools::ProjectionManager projection;
    projection.SwitchTo2DPlanView();
    for (const MEP::Electrical::sConnectorData& circuit : circuits)
        if (const auto found = objects.find(circuit.systemIndex); found != objects.end())
            VWCircuitObj::Redraw(found->second);
    projection.Restore();
}

bool CircuitRedrawBatch::Defer(const std::vector<MEP::Electrical::sConnectorData>& records) {
    NotedCircuits* noted = Open();
    if (!noted)
        return false;
    for (const MEP::Electrical::sConnectorData& record : records) {
        if (record.systemIndex == kNoCircuit || std::ranges::any_of(*noted, [&record](const auto& circuit) {
                return SameCircuit(circuit, record);
            }))
            continue;
        LookUp(record);
        MEP::Electrical::sConnectorData circuit;
        circuit.family = record.family;
        circuit.familyType = record.familyType;
        circuit.systemIndex = record.systemIndex;
        noted->push_back(circuit);
    }
    return true;
}

} // namespace VWFC::VWObjects
