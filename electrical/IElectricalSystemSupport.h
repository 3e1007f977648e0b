#pragma once
// The electrical systems service: questions about panels and circuits as a whole. Which panels exist and in
// which order loads must be summed (a panel before the panel that feeds it), which circuits a panel holds,
// which equipment a circuit holds, how many objects of each symbol a circuit shows, and whether a circuit
// may be assigned to a panel. It keeps nothing between calls: every answer is read from the drawing.
// Callers reach it by its identifier for one operation and release it at once.

#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "host/HostTypes.h"
#include "host/VCOMImpl.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace VazavaZerev::Objects {

class IElectricalSystemSupport : public VCOMImmediateImpl<IVWUnknown> {
public:
    using sSystem = VWFC::Definitions::sSystem;
    using sPanel = MEP::Electrical::sPanel;
    using THandles = std::vector<MCObjectHandle>;
    using TSymbolCount = std::vector<std::pair<TXString, int64_t>>;

    // Result codes.
    static constexpr int32_t kDone = 0;
    static constexpr int32_t kPanelFull = 1;
    static constexpr int32_t kNoPanel = 2;
    static constexpr int32_t kInvalidCircuit = 15;

    IElectricalSystemSupport() = default;

    // The panels of the family (-1 all, 0 power, 1 data) with each one's fed panels, ordered so that every
    // panel stands before the panel feeding it; `fed` gets the panels that another listed panel feeds, in
    // the order found. A panel is fed by the first panel met that holds it on a circuit. Panels no
    // unfed panel reaches (a feeding cycle, a panel on its own circuit) are left out, with the
    // circular-chain alert. kNoPanel, nothing else touched, when the drawing has no panel of the family.
    int32_t GetPanels(std::vector<sPanel>& panels, THandles& fed, int32_t family);
    // The same, with the circuits of every panel read once by the caller (VWPanelObj::CircuitsByPanel).
    int32_t GetPanels(std::vector<sPanel>& panels, THandles& fed, int32_t family,
                      const VWFC::VWObjects::VWPanelObj::TCircuitsByPanel& circuits);
    // The equipment of the circuit, once per member connector, in the circuit's order; empty for an
    // invalid circuit.
    THandles GetCircuitEquipment(const sSystem& circuit);
    // The circuits of the panel, in panel order.
    VWFC::Definitions::TSystems GetPanelCircuits(int32_t panelId);
    // Stores the panel ID in the circuit (its panel ID -1 takes it off any panel). kInvalidCircuit for a
    // circuit without name, family or family type; kPanelFull, after the panel-full alert and nothing
    // stored, when the panel limits its circuits and holds its maximum (the circuit itself counted).
    int32_t AssignCircuitToPanel(const sSystem& circuit, int32_t panelId);
    // The displayed symbol names of the circuit's equipment with the number of entries showing each, by
    // name.
    TSymbolCount GetUniqueCircuitEquipment(const sSystem& circuit);

private:
    // The walks of GetPanels over the feeding tree.
    static bool VerifyHandles(const std::vector<sPanel>& panels, const sPanel& panel, THandles& visited);
    static void InsertOutgoingPanels(const std::vector<sPanel>& panels, const sPanel& panel,
                                     std::vector<sPanel>& ordered);
};

} // namespace VazavaZerev::Objects
