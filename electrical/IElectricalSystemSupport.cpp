#include "electrical/IElectricalSystemSupport.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/Families.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "services/Alerts.h"

#include <algorithm>
#include <map>

namespace VazavaZerev::Objects {

namespace {

using MEP::Electrical::sPanel;
using VWFC::VWObjects::VWPanelObj;

constexpr int32_t kAllFamilies = -1;

bool Contains(const std::vector<MCObjectHandle>& handles, MCObjectHandle handle) {
    return std::ranges::find(handles, handle) != handles.end();
}

const sPanel* RecordOf(const std::vector<sPanel>& panels, MCObjectHandle handle) {
    const auto found = std::ranges::find(panels, handle, &sPanel::handle);
    return found == panels.end() ? nullptr : &*found;
}

// Whether a device of the kind is a panel that the family's listing holds and that can therefore be fed
// by another listed panel; no panel is fed under a family other than all, power and data.
bool IsFeedablePanel(MEP::Electrical::eDeviceType kind, int32_t family) {
    using namespace MEP::Electrical;
    const bool powerPanel = IsPowerPanel(kind);
    switch (family) {
    case kAllFamilies:
        return powerPanel || kind == kDataPanel;
    case kFamilyPower:
        return powerPanel;
    case kFamilyData:
        return kind == kDataPanel;
    default:
        return false;
    }
}

// Fills the lists of fed panels: a panel is fed by the first listed panel holding it on one of its circuits.
void FindFeeding(IElectricalSystemSupport& service, std::vector<sPanel>& panels,
                 IElectricalSystemSupport::THandles& fed, int32_t family,
                 const VWPanelObj::TCircuitsByPanel& circuits) {
    for (sPanel& panel : panels)
        for (const VWFC::Definitions::sSystem& circuit : VWPanelObj::CircuitsOf(circuits, panel.panelId))
            for (MCObjectHandle equipment : service.GetCircuitEquipment(circuit)) {
                if (!IsFeedablePanel(VWFC::VWObjects::VWDeviceObj::GetDeviceType(equipment), family) ||
                    Contains(fed, equipment))
                    continue;
                fed.push_back(equipment);
                panel.fedPanels.push_back(equipment);
            }
}

// The listed panels that no listed panel feeds, in list order.
std::vector<const sPanel*> Roots(const std::vector<sPanel>& panels, const std::vector<MCObjectHandle>& fed) {
    std::vector<const sPanel*> roots;
    for (const sPanel& panel : panels)
        if (!Contains(fed, panel.handle))
            roots.push_back(&panel);
    return roots;
}

} // namespace

int32_t IElectricalSystemSupport::GetPanels(std::vector<sPanel>& panels, THandles& fed, int32_t family) {
    return GetPanels(panels, fed, family, VWPanelObj::CircuitsByPanel());
}

int32_t IElectricalSystemSupport::GetPanels(std::vector<sPanel>& panels, THandles& fed, int32_t family,
                                            const VWPanelObj::TCircuitsByPanel& circuits) {
    panels = VWPanelObj::GetPanels(static_cast<uint32_t>(family));
    if (panels.empty())
        return kNoPanel;

    FindFeeding(*this, panels, fed, family, circuits);
    const std::vector<const sPanel*> roots = Roots(panels, fed);

    // A panel that no root reaches (one of a feeding cycle, or one on a circuit of its own) would never be
    // summed: the user is told, even when other panels are roots.
    THandles visited;
    bool circular = false;
    for (const sPanel* root : roots) {
        visited.push_back(root->handle);
        circular = !VerifyHandles(panels, *root, visited) || circular;
    }
    const bool unreached = std::ranges::any_of(
        panels, [&visited](const sPanel& panel) { return !Contains(visited, panel.handle); });
    if (circular || unreached)
        VWFC::Definitions::Alerts::CircularChain();

    std::vector<sPanel> ordered;
    for (const sPanel* root : roots) {
        ordered.insert(ordered.begin(), *root);
        InsertOutgoingPanels(panels, *root, ordered);
    }
    panels = std::move(ordered);
    return kDone;
}

bool IElectricalSystemSupport::VerifyHandles(const std::vector<sPanel>& panels, const sPanel& panel,
                                             THandles& visited) {
    bool once = true;
    for (MCObjectHandle handle : panel.fedPanels) {
        if (Contains(visited, handle)) {
            once = false;
            continue;
        }
        visited.push_back(handle);
        if (const sPanel* fed = RecordOf(panels, handle))
            once = VerifyHandles(panels, *fed, visited) && once;
    }
    return once;
}

void IElectricalSystemSupport::InsertOutgoingPanels(const std::vector<sPanel>& panels, const sPanel& panel,
                                                    std::vector<sPanel>& ordered) {
    for (MCObjectHandle handle : panel.fedPanels)
        if (const sPanel* fed = RecordOf(panels, handle)) {
            ordered.insert(ordered.begin(), *fed);
            InsertOutgoingPanels(panels, *fed, ordered);
        }
}

IElectricalSystemSupport::THandles IElectricalSystemSupport::GetCircuitEquipment(const sSystem& circuit) {
    if (!circuit.IsValid())
        return {};
    VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    return systems ? systems->GetSystemEquipment(MEP::kElectrical, circuit) : THandles{};
}

VWFC::Definitions::TSystems IElectricalSystemSupport::GetPanelCircuits(int32_t panelId) {
    return VWPanelObj::GetAssignedCircuits(panelId);
}

int32_t IElectricalSystemSupport::AssignCircuitToPanel(const sSystem& circuit, int32_t panelId) {
    if (!circuit.IsValid())
        return kInvalidCircuit;
    if (panelId != -1) {
        // The circuit counts when it is on that panel already: a full panel refuses it again.
        const sPanel panel = VWPanelObj::GetPanel(panelId);
        if (panel.limitCircuits &&
            int64_t(VWFC::Definitions::Systems::CountOnPanel(panelId)) >= panel.maxCircuits) {
            VWFC::Definitions::Alerts::PanelIsMaxed();
            return kPanelFull;
        }
    }
    sSystem assigned = circuit;
    assigned.panelId = panelId;
    VWFC::Definitions::Systems::Edit_(MEP::kElectrical, assigned);
    return kDone;
}

IElectricalSystemSupport::TSymbolCount
IElectricalSystemSupport::GetUniqueCircuitEquipment(const sSystem& circuit) {
    std::map<TXString, int64_t> counts;
    for (MCObjectHandle equipment : GetCircuitEquipment(circuit))
        ++counts[VWFC::VWObjects::VWMEPEquipmentObj(equipment).GetSymbolName()];
    return {counts.begin(), counts.end()};
}

} // namespace VazavaZerev::Objects
