// Panel numbers, panel records and the panel listings. The loads: VWPanelLoads.cpp.

#include "electrical/VWPanelObj.h"

#include "definitions/DistributionSystem.h"
#include "definitions/Families.h"
#include "host/ISDK.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace VWFC::VWObjects {

using MEP::Electrical::sPanel;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::Definitions::TSystems;

namespace {

// Converted to unsigned, -1 becomes the largest uint32_t, so a circuit family of -1 cast in
// GetPanels compares equal to this.
constexpr uint32_t kAllFamilies = uint32_t(-1);
constexpr int32_t kUnnumberedPanel = -1;

// The panel kinds, in the order the panels' universal names are searched for.
constexpr std::array<MEP::Electrical::eDeviceType, 3> kPanelKinds{
    MEP::Electrical::kDataPanel, MEP::Electrical::kBranchPanel, MEP::Electrical::kSwitchBoard};

// Power circuits belong to branch panels and switchboards, the circuits of every other family to data
// panels; -1 stands for every family.
bool TakesFamily(const sPanel& panel, uint32_t family) {
    if (family == kAllFamilies)
        return true;
    // Only data panels are singled out, so a record of kind kDeviceNone counts with the branch
    // panels and switchboards.
    const bool dataPanel = panel.kind == MEP::Electrical::kDataPanel;
    return family == uint32_t(MEP::Electrical::kFamilyPower) ? !dataPanel : dataPanel;
}

std::vector<sPanel> PanelsTaking(std::vector<sPanel> panels, uint32_t family) {
    // Erasing keeps the order of the panels that stay, so the result is still in search order.
    std::erase_if(panels, [family](const sPanel& panel) { return !TakesFamily(panel, family); });
    return panels;
}

// Whether the distribution systems define the circuit's voltage for its number of poles: line to ground for
// one pole, line to line for two or three.
bool HasDefinedVoltage(const sSystem& circuit) {
    std::vector<MEP::Electrical::sVoltageDefinition> lineToGround, lineToLine;
    MEP::Electrical::sDistributionSystem::GetVoltages(lineToGround, lineToLine);
    // Any pole count other than 1 is looked up line to line: a three-pole circuit whose voltage
    // index stands only in the line to ground list has no defined voltage.
    const auto& voltages = circuit.numberOfPoles == 1 ? lineToGround : lineToLine;
    return std::ranges::any_of(voltages, [&circuit](const MEP::Electrical::sVoltageDefinition& voltage) {
        return voltage.index == circuit.voltage;
    });
}

TXStringArray PanelNames() {
    TXStringArray names;
    for (MEP::Electrical::eDeviceType kind : kPanelKinds)
        names.Append(VWDeviceObj::GetDeviceParametricName(kind));
    return names;
}

} // namespace

std::vector<MCObjectHandle> VWPanelObj::SearchPanels() {
    return gSDK->FindPluginObjects(TraversalOptions::AllDrawing, PanelNames(), {}, {});
}

std::map<int32_t, MCObjectHandle> VWPanelObj::PanelsByNumber() {
    std::map<int32_t, MCObjectHandle> panels;
    // emplace leaves an existing key alone, which keeps the first panel of a shared number.
    // Unnumbered panels all hold -1, so at most one of them is in the map.
    for (const MCObjectHandle panel : SearchPanels())
        panels.emplace(VWParametricObj(panel).GetParamLong("PanelID"), panel);
    return panels;
}

std::vector<sPanel> VWPanelObj::AllPanels() {
    std::vector<sPanel> panels;
    // Each wrapper writes its new number before the next is built, so unnumbered panels get
    // different ones: beside panels 1 and 4, two of them become 5 and 6.
    for (MCObjectHandle object : SearchPanels())
        panels.push_back(VWPanelObj(object).GetData());
    return panels;
}

VWPanelObj::VWPanelObj(MCObjectHandle object) : VWDeviceObj(object) {
    fPanelID = GetParamLong("PanelID");
    fLimitCircuits = GetParamBool("LimitCircuits");
    fMaxCircuits = GetParamLong("MaxCircuits");
    fPanelName = GetParamString("PanelName");
    // A value below 1 is corrected here without a report; ReadWithinLimit handles the upper end. A
    // stored 0 becomes 1, a stored 1500 becomes 1000.
    if (fMaxCircuits < 1) {
        fMaxCircuits = 1;
        SetParamLong("MaxCircuits", fMaxCircuits);
    } else {
        fMaxCircuits = int32_t(VWFC::PluginSupport::ReadWithinLimit(*this, kMaxCircuitsLimit));
    }
    // A number already given must stay, because circuits find their panel by it.
    if (fPanelID != -1)
        return;
    fPanelID = NextNumber(SearchPanels(), "PanelID");
    SetParamLong("PanelID", fPanelID);
}

sPanel VWPanelObj::GetData() const {
    sPanel panel;
    panel.handle = fObject;
    panel.name = fPanelName;
    panel.panelId = fPanelID;
    panel.limitCircuits = fLimitCircuits;
    panel.maxCircuits = fMaxCircuits;
    // The kind is asked of the object now, while the other values are those read when the wrapper
    // was built.
    const MEP::Electrical::eDeviceType kind = GetDeviceType(fObject);
    panel.kind =
        std::ranges::find(kPanelKinds, kind) != kPanelKinds.end() ? kind : MEP::Electrical::kDeviceNone;
    return panel;
}

void VWPanelObj::RemovePanelID() {
    fPanelID = -1;
    SetParamLong("PanelID", fPanelID);
}

TSystems VWPanelObj::GetAssignedCircuits(int32_t panelId) {
    TSystems circuits = Systems::GetOnPanel(panelId);
    std::stable_sort(circuits.begin(), circuits.end(), &sSystem::compareBySystemPanelOrder);
    return circuits;
}

VWPanelObj::TCircuitsByPanel VWPanelObj::CircuitsByPanel() {
    TCircuitsByPanel grouped;
    // The records are moved, not copied, into their groups; circuits without a panel gather under
    // -1.
    for (sSystem& circuit : Systems::Get(MEP::kElectrical))
        grouped[circuit.panelId].push_back(std::move(circuit));
    for (auto& [panelId, circuits] : grouped)
        std::stable_sort(circuits.begin(), circuits.end(), &sSystem::compareBySystemPanelOrder);
    return grouped;
}

const TSystems& VWPanelObj::CircuitsOf(const TCircuitsByPanel& circuits, int32_t panelId) {
    // A reference is returned, so the empty result has to outlive the call. A found list belongs
    // to the caller's grouping and lasts only as long as that does.
    static const TSystems none;
    const auto found = circuits.find(panelId);
    return found == circuits.end() ? none : found->second;
}

std::vector<sPanel> VWPanelObj::GetPanels(uint32_t family) {
    return PanelsTaking(AllPanels(), family);
}

std::vector<sPanel> VWPanelObj::GetPanels(const sSystem& circuit) {
    // Reading the panels comes before the voltage test, so unnumbered panels get their numbers
    // even when the result is empty.
    std::vector<sPanel> panels = AllPanels();
    if (circuit.family == MEP::Electrical::kFamilyPower && !HasDefinedVoltage(circuit))
        return {};
    return PanelsTaking(std::move(panels), uint32_t(circuit.family));
}

MCObjectHandle VWPanelObj::PanelNumbered(int32_t panelId) {
    // Every unnumbered panel holds -1, so a search for it would return an arbitrary one of them.
    if (panelId == kUnnumberedPanel)
        return nullptr;
    const std::vector<MCObjectHandle> found = gSDK->FindPluginObjects(
        TraversalOptions::AllDrawing, PanelNames(), "PanelID", {TXString(std::to_string(panelId))});
    return found.empty() ? nullptr : found.front();
}

sPanel VWPanelObj::GetPanel(int32_t panelId) {
    const MCObjectHandle panel = PanelNumbered(panelId);
    return panel ? VWPanelObj(panel).GetData() : sPanel{};
}

} // namespace VWFC::VWObjects
