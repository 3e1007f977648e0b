#pragma once
// The circuit object of an electrical circuit: the "QV_ElectricalCircuit" object that draws the circuit over
// its devices. Every circuit has at most one; it is made on demand when the circuit's family type has
// "CreateCircuits" set. Nothing is cached: every lookup walks the drawing.

#include "host/HostTypes.h"
#include "host/VWParametricObj.h"

#include <cstdint>
#include <vector>

namespace VWFC::VWObjects {

class VWCircuitObj : public VWParametricObj {
public:
    // Reads "SystemID", "RefreshControlpoints" and "AutoAlignTag" where the object has them.
    explicit VWCircuitObj(MCObjectHandle object);

    int32_t GetSystemIndex() const { return fSystemIndex; }
    void SetSystemIndex(int32_t systemId);
    // True makes the next regeneration put the object's control points back on its devices.
    void SetRefreshControlpoints(bool refresh);

    // The circuit objects of the drawing, in the host's traversal order.
    static std::vector<MCObjectHandle> GetCircuitObjects();
    // The circuit object of the circuit with that system id: the first one naming it, else a new one when
    // the family type has "CreateCircuits" set; null for system id -1 (without searching) and otherwise.
    static MCObjectHandle GetCircuitObject(int32_t familyType, int32_t systemId);
    // A new circuit object of the circuit at the origin of the active layer, "SystemID" set, not selected,
    // and reset; null when there is no active layer or the host makes no such object.
    static MCObjectHandle Create(int32_t systemId);
    // Under the undo event that is open and in 2D plan: with no ids, every circuit object is reset; with
    // ids, the objects of those circuits are reset when their family type draws circuits and deleted when
    // it does not. Objects of other circuits stay untouched.
    static void ResetAll(const std::vector<int32_t>& systemIds);

private:
    int32_t fSystemIndex = -1;
    bool fRefreshControlpoints = false;
    bool fAutoAlignTag = false;
};

} // namespace VWFC::VWObjects
