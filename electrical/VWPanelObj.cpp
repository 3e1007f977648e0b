#include "electrical/VWPanelObj.h"

#include <algorithm>

namespace VWFC::VWObjects {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::Definitions::TSystems;

std::vector<MEP::Electrical::sPanel> VWPanelObj::GetPanels(uint32_t) {
    return {};
}

MEP::Electrical::sPanel VWPanelObj::GetPanel(int32_t panelId) {
    for (MEP::Electrical::sPanel& panel : GetPanels(uint32_t(-1)))
        if (panel.panelId == panelId)
            return panel;
    return {};
}

TSystems VWPanelObj::GetAssignedCircuits(int32_t panelId) {
    TSystems circuits;
    for (const sSystem& system : Systems::Get(MEP::kElectrical))
        if (system.panelId == panelId)
            circuits.push_back(system);
    std::stable_sort(circuits.begin(), circuits.end(), &sSystem::compareBySystemPanelOrder);
    return circuits;
}

} // namespace VWFC::VWObjects
