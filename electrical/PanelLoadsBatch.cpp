#include "electrical/PanelLoadsBatch.h"

#include "electrical/VWPanelObj.h"

namespace VWFC::VWObjects {

void PanelLoadsBatch::CalculatePanels() {
    if (bool* due = Open())
        *due = true;
    else
        VWPanelObj::CalculatePanels();
}

void PanelLoadsBatch::MoveCircuit(const VWFC::Definitions::sSystem& circuit, int32_t fromPanel,
                                  int32_t toPanel) {
    if (bool* due = Open())
        *due = true;
    else
        VWPanelObj::MoveCircuitLoads(circuit, fromPanel, toPanel);
}

void PanelLoadsBatch::Finish(bool due) {
    if (due)
        VWPanelObj::CalculatePanels();
}

} // namespace VWFC::VWObjects
