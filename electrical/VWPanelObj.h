#pragma once
// Panels of the electrical design and the circuits assigned to them.

#include "definitions/Systems.h"
#include "host/HostTypes.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

// One panel: its object and what the panel's parameters say of it.
struct sPanel {
    MCObjectHandle handle = nullptr;
    TXString name;
    int32_t panelId = -1;
    bool limitCircuits = false;
    int32_t maxCircuits = -1;
    int32_t kind = 0; // 12 branch panel, 13 switchboard, 14 data panel, 0 none
    std::vector<VWFC::Definitions::sSystem> circuits;
};

} // namespace MEP::Electrical

namespace VWFC::VWObjects {

class VWPanelObj {
public:
    // The panels of the document for an electrical family (-1 for all). No panel object type is built
    // yet, so the list is empty until the panel objects land.
    static std::vector<MEP::Electrical::sPanel> GetPanels(uint32_t family);
    // The panel whose "PanelID" is the id, among all panels; an empty record (no object, no name, ID -1)
    // when there is none.
    static MEP::Electrical::sPanel GetPanel(int32_t panelId);
    // The electrical circuits whose panel ID is the given one, by place in the panel and then by number;
    // -1 gives the circuits that no panel holds.
    static VWFC::Definitions::TSystems GetAssignedCircuits(int32_t panelId);
};

} // namespace VWFC::VWObjects
