// The loads of the power panels: each panel sums the apparent loads on its power circuits, weighted by the
// demand factors of their load classifications, into its own primary power connector, fed panels first.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "definitions/ElectricalTypes.h"
#include "definitions/Families.h"
#include "definitions/LoadClassification.h"
#include "definitions/TableIndexes.h"
#include "electrical/CircuitConnectorRecords.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/PanelRecordBatch.h"
#include "electrical/VWPanelObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace VWFC::VWObjects {

namespace {

using MEP::Electrical::sConnectorData;
using MEP::Electrical::sDemandFactor;
using MEP::Electrical::sLoadClassification;
using VazavaZerev::Objects::IElectricalSystemSupport;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sSystem;

// The first primary connector of the power family among the object's electrical connectors; none
// otherwise.
const sConnectorData* PrimaryPowerConnector(const std::vector<sConnectorData>& connectors) {
    for (const sConnectorData& connector : connectors)
        if (connector.family == MEP::Electrical::kFamilyPower && connector.base.primary)
            return &connector;
    return nullptr;
}

// The circuit the connector is on when it carries load, else none.
std::optional<sSystem> PowerCircuit(const sConnectorData& connector) {
    sSystem circuit;
    if (connector.systemIndex < 0 ||
        !VWFC::Definitions::Systems::Get(MEP::kElectrical, uint32_t(connector.systemIndex), circuit) ||
        circuit.family != MEP::Electrical::kFamilyPower)
        return std::nullopt;
    return circuit;
}

// What one connector adds to the sums of the panel of its power circuit.
struct WeighedLoads {
    int32_t panelId = -1; // -1 when it is on no power circuit of a panel
    std::array<double, 3> loads{};
};

// Writes the three phase sums into a panel's primary connector, recorded in the open undo event first.
void WriteLoads(const sConnectorData& primary, const double (&loads)[3]) {
    const MCObjectHandle connector = primary.base.object;
    CUndoSupport().AddBothSwapObject(connector);
    VWElectricalConnectorObj(connector).SetLoads(loads[0], loads[1], loads[2]);
    gSDK->ResetObject(connector);
}

} // namespace

// The electrical tables the panels weigh their loads with, read once for a calculation.
struct VWPanelObj::LoadTables {
    std::vector<sLoadClassification> classifications = sLoadClassification::GetLoadClassifications();
    // The rows left out that a load names are told as weighed without.
    std::vector<sDemandFactor> factors = sDemandFactor::GetFactors(false);
    // The values out of range of the rows the file holds but `factors` leaves out; read when a load first
    // names a factor `factors` lacks.
    mutable std::optional<std::vector<sDemandFactor::sOutOfRange>> leftOut;
    // Those of them a load was weighed without, each once.
    mutable std::vector<sDemandFactor::sOutOfRange> weighedWithout;

    // The demand factor of the connector's load classification, in percent; 100 when the classification
    // or its factor is missing, noting a factor left out of the file.
    double DemandFactor(const sConnectorData& connector) const {
        const sLoadClassification classification = VWFC::Definitions::FindByIndex(
            static_cast<unsigned long>(connector.loadCategory), classifications);
        const sDemandFactor factor = classification.GetFactor(factors);
        if (factor.index == -1 && classification.demandFactor != -1)
            NoteLeftOut(classification.demandFactor);
        return factor.factor;
    }

    // Adds to the three phases the loads of the power circuit's connectors, each weighed by its demand
    // factor, in the order of its equipment and of each object's connectors.
    void AddCircuitLoads(IMEPSystemSupport& systems, const sSystem& circuit, double (&loads)[3]) const {
        for (const sConnectorData& connector : Zeruzid::CircuitConnectorRecords(
                 systems.GetSystemEquipment(MEP::kElectrical, circuit), circuit)) {
            const double factor = DemandFactor(connector);
            for (size_t phase = 0; phase < 3; ++phase)
                loads[phase] += factor * connector.apparentLoad[phase] / 100;
        }
    }

    // The connector's loads weighed by its demand factor, and the panel they count on.
    WeighedLoads Weigh(const sConnectorData& connector) const {
        WeighedLoads weighed;
        const std::optional<sSystem> circuit = PowerCircuit(connector);
        if (!circuit || circuit->panelId == -1)
            return weighed;
        weighed.panelId = circuit->panelId;
        const double factor = DemandFactor(connector);
        for (size_t phase = 0; phase < 3; ++phase)
            weighed.loads[phase] = factor * connector.apparentLoad[phase] / 100;
        return weighed;
    }

    void NoteLeftOut(int32_t index) const {
        if (!leftOut)
            leftOut = sDemandFactor::RowsOutOfRange();
        if (std::ranges::any_of(weighedWithout, [index](const sDemandFactor::sOutOfRange& row) {
                return row.index == index;
            }))
            return;
        for (const sDemandFactor::sOutOfRange& row : *leftOut)
            if (row.index == index)
                weighedWithout.push_back(row);
    }
};

bool VWPanelObj::RecordPanelsCounting(MCObjectHandle deleted, const std::vector<sConnectorData>& connectors) {
    PanelRecordBatch::Panels alone;
    PanelRecordBatch::Panels* const batch = PanelRecordBatch::Open();
    PanelRecordBatch::Panels& panels = batch ? *batch : alone;
    std::vector<int32_t> pending;
    for (const sConnectorData& connector : connectors)
        if (const std::optional<sSystem> circuit = PowerCircuit(connector); circuit && circuit->panelId != -1)
            pending.push_back(circuit->panelId);
    // Devices on circuits of no panel, the most common case, cost no search of the drawing; in a batch the
    // drawing is searched once, for the first device on a panel's circuit.
    if (!pending.empty() && !panels.found) {
        panels.byNumber = PanelsByNumber();
        panels.found = true;
    }
    // A feeding cycle ends at a panel already recorded.
    const bool counted = !pending.empty();
    while (!pending.empty()) {
        const auto panel = panels.byNumber.find(pending.back());
        pending.pop_back();
        if (panel == panels.byNumber.end() || panel->first == -1 ||
            !panels.recorded.insert(panel->second).second)
            continue;
        CUndoSupport().AddBothSwapObject(panel->second);
        std::vector<sConnectorData> own;
        VWMEPEquipmentObj(panel->second).GetConnectorsData(own, sSystem{});
        if (const sConnectorData* primary = PrimaryPowerConnector(own))
            if (const std::optional<sSystem> feeding = PowerCircuit(*primary))
                pending.push_back(feeding->panelId);
    }
    // Once deleted, the panel is no longer one to record.
    if (panels.found && MEP::Electrical::IsPanel(GetDeviceType(deleted)))
        panels.recorded.insert(deleted);
    return counted;
}

void VWPanelObj::CalculateLoads() {
    const LoadTables tables;
    SumLoads(tables, GetAssignedCircuits(fPanelID));
    sDemandFactor::TellOutOfRangeOnce(tables.weighedWithout);
}

void VWPanelObj::SumLoads(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits) {
    std::fill(std::begin(fLoads), std::end(fLoads), 0.0);
    if (VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport); systems)
        for (const sSystem& circuit : circuits)
            if (circuit.family == MEP::Electrical::kFamilyPower)
                tables.AddCircuitLoads(*systems, circuit, fLoads);

    std::vector<sConnectorData> own;
    GetConnectorsData(own, sSystem{});
    if (const sConnectorData* primary = PrimaryPowerConnector(own))
        WriteLoads(*primary, fLoads);
}

void VWPanelObj::CalculatePanels() {
    VCOMPtr<IElectricalSystemSupport> service(Zeruzid::IID_IElectricalSystemSupport);
    if (!service)
        return;
    std::vector<MEP::Electrical::sPanel> panels;
    IElectricalSystemSupport::THandles fed;
    const TCircuitsByPanel circuits = CircuitsByPanel();
    if (service->GetPanels(panels, fed, MEP::Electrical::kFamilyPower, circuits) !=
        IElectricalSystemSupport::kDone)
        return;
    const LoadTables tables;
    for (const MEP::Electrical::sPanel& panel : panels) {
        VWPanelObj wrapper(panel.handle);
        wrapper.SumLoads(tables, CircuitsOf(circuits, wrapper.fPanelID));
    }
    sDemandFactor::TellOutOfRangeOnce(tables.weighedWithout);
}

void VWPanelObj::MoveCircuitLoads(const sSystem& circuit, int32_t fromPanel, int32_t toPanel) {
    VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    if (!systems || circuit.family != MEP::Electrical::kFamilyPower || fromPanel == toPanel)
        return;
    const LoadTables tables;
    double loads[3] = {0, 0, 0};
    tables.AddCircuitLoads(*systems, circuit, loads);
    if (std::ranges::any_of(loads, [](double load) { return load != 0; })) {
        const std::map<int32_t, MCObjectHandle> panels = PanelsByNumber();
        const double taken[3] = {-loads[0], -loads[1], -loads[2]};
        if (!ShiftLoads(tables, panels, fromPanel, taken) || !ShiftLoads(tables, panels, toPanel, loads))
            CalculatePanels();
    }
    sDemandFactor::TellOutOfRangeOnce(tables.weighedWithout);
}

bool VWPanelObj::ShiftLoads(const LoadTables& tables, const std::map<int32_t, MCObjectHandle>& panels,
                            int32_t panelId, const double (&change)[3]) {
    double shift[3] = {change[0], change[1], change[2]};
    std::set<MCObjectHandle> passed;
    for (int32_t number = panelId; number != -1;) {
        const auto panel = panels.find(number);
        // Data panels hold no power circuits and sum no loads.
        if (panel == panels.end() || !MEP::Electrical::IsPowerPanel(GetDeviceType(panel->second)))
            return true;
        // Panels feeding one another: their sums depend on the order a calculation takes.
        if (!passed.insert(panel->second).second)
            return false;
        std::vector<sConnectorData> own;
        VWMEPEquipmentObj(panel->second).GetConnectorsData(own, sSystem{});
        const sConnectorData* primary = PrimaryPowerConnector(own);
        if (!primary)
            return true;
        // A balanced connector evens its phases out when regenerated: what it holds is no longer the sum.
        if (primary->loadBalance == 1)
            return false;
        double sums[3];
        for (size_t phase = 0; phase < 3; ++phase)
            sums[phase] = primary->apparentLoad[phase] + shift[phase];
        WriteLoads(*primary, sums);
        const std::optional<sSystem> feeding = PowerCircuit(*primary);
        if (!feeding)
            return true;
        const double factor = tables.DemandFactor(*primary);
        for (double& load : shift)
            load *= factor / 100;
        number = feeding->panelId;
    }
    return true;
}

void VWPanelObj::ConnectorLoadsChanged(MCObjectHandle device, const sConnectorData& before) {
    // A panel's own connector holds the sums a calculation writes.
    if (MEP::Electrical::IsPanel(GetDeviceType(device))) {
        PanelLoadsBatch::CalculatePanels();
        return;
    }
    const sConnectorData after = VWElectricalConnectorObj(before.base.object).GetConnectorData();
    const LoadTables tables;
    const WeighedLoads was = tables.Weigh(before), now = tables.Weigh(after);
    std::vector<std::pair<int32_t, std::array<double, 3>>> changes;
    if (was.panelId == now.panelId) {
        changes.emplace_back(now.panelId, std::array<double, 3>{});
        for (size_t phase = 0; phase < 3; ++phase)
            changes.back().second[phase] = now.loads[phase] - was.loads[phase];
    } else {
        changes.emplace_back(was.panelId, std::array<double, 3>{-was.loads[0], -was.loads[1], -was.loads[2]});
        changes.emplace_back(now.panelId, now.loads);
    }
    std::optional<std::map<int32_t, MCObjectHandle>> panels;
    for (const auto& [panelId, change] : changes) {
        if (panelId == -1 || std::ranges::all_of(change, [](double load) { return load == 0; }))
            continue;
        if (!panels)
            panels = PanelsByNumber();
        if (!ShiftLoads(tables, *panels, panelId, {change[0], change[1], change[2]})) {
            PanelLoadsBatch::CalculatePanels();
            break;
        }
    }
    sDemandFactor::TellOutOfRangeOnce(tables.weighedWithout);
}

} // namespace VWFC::VWObjects
