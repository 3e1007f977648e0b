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
#include "host/TXResStr.h"
#include "services/UtilityContents.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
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

// The stored circuit of the index when it carries load, else none.
std::optional<sSystem> PowerCircuit(int32_t systemIndex) {
    sSystem circuit;
    if (systemIndex < 0 ||
        !VWFC::Definitions::Systems::Get(MEP::kElectrical, uint32_t(systemIndex), circuit) ||
        circuit.family != MEP::Electrical::kFamilyPower)
        return std::nullopt;
    return circuit;
}

// The panel whose power circuit the primary connector is on; none when it is on no such circuit.
MCObjectHandle FeedingPanel(const sConnectorData& primary) {
    const std::optional<sSystem> feeding = PowerCircuit(primary.systemIndex);
    return feeding ? VWFC::VWObjects::VWPanelObj::PanelNumbered(feeding->panelId) : nullptr;
}

MCObjectHandle FeedingPanel(MCObjectHandle panel) {
    std::vector<sConnectorData> own;
    VWMEPEquipmentObj(panel).GetConnectorsData(own, sSystem{});
    const sConnectorData* primary = PrimaryPowerConnector(own);
    return primary ? FeedingPanel(*primary) : nullptr;
}

// How many panels feed the panel one above another, each counted once along a feeding cycle.
size_t FeedingDepth(MCObjectHandle panel) {
    std::set<MCObjectHandle> passed{panel};
    size_t depth = 0;
    for (MCObjectHandle above = FeedingPanel(panel); above && passed.insert(above).second;
         above = FeedingPanel(above))
        ++depth;
    return depth;
}

// Writes the three phase sums into a panel's primary connector, recorded in the open undo event first.
void WriteLoads(const sConnectorData& primary, std::span<const double, 3> loads) {
    const MCObjectHandle connector = primary.base.object;
    CUndoSupport().AddBothSwapObject(connector);
    VWElectricalConnectorObj(connector).SetLoads(loads[0], loads[1], loads[2]);
    gSDK->ResetObject(connector);
}

} // namespace

// The electrical tables the panels weigh their loads with, read once for a calculation, with the reader's
// report on the demand factors it could not read.
struct VWPanelObj::LoadTables {
    sLoadClassification::sTable classes = sLoadClassification::GetTable();
    sDemandFactor::sTable factors = sDemandFactor::GetTable();
    // The classifications whose own row or factor could not be read or is missing, by index, each with
    // the line that tells it: their loads count at 100 %.
    mutable std::map<int32_t, TXString> countedInFull;

    // The demand factor of the connector's load classification, in percent; 100 when the classification
    // names none, or when its own row or the factor it names could not be read or is missing, which is
    // noted.
    double DemandFactor(const sConnectorData& connector) const {
        const sLoadClassification classification = VWFC::Definitions::FindByIndex(
            static_cast<unsigned long>(connector.loadCategory), classes.classifications);
        if (classification.index == -1 && connector.loadCategory != -1 &&
            classes.Unread(connector.loadCategory) && !countedInFull.contains(connector.loadCategory))
            countedInFull.emplace(
                connector.loadCategory,
                FillResourceText(TXResStr("MEPSettings", "FactorCountsInFull"),
                                 FillResourceText(TXResStr("MEPSettings", "ClassNumbered"),
                                                  TXString::ToStringInt(connector.loadCategory))) +
                    ": " + classes.Missing(connector.loadCategory));
        const sDemandFactor factor = classification.GetFactor(factors.factors);
        if (factor.index == -1 && classification.demandFactor != -1 &&
            !countedInFull.contains(classification.index))
            countedInFull.emplace(
                classification.index,
                FillResourceText(TXResStr("MEPSettings", "FactorCountsInFull"), classification.name) + ": " +
                    factors.Missing(classification.demandFactor));
        return factor.factor;
    }

    // The classifications counted at 100 %, told once while the files stay as they are.
    void Tell() const {
        std::vector<TXString> lines;
        for (const auto& [index, line] : countedInFull)
            lines.push_back(line);
        sDemandFactor::TellCountedInFullOnce(lines);
    }

    // Adds to the three phases the loads of the connectors, each weighed by its demand factor, in order.
    void AddLoads(const std::vector<sConnectorData>& connectors, std::span<double, 3> loads) const {
        for (const sConnectorData& connector : connectors) {
            const double factor = DemandFactor(connector);
            for (size_t phase = 0; phase < 3; ++phase)
                loads[phase] += factor * connector.apparentLoad[phase] / 100;
        }
    }
    // Those of the power circuit's connectors, in the order of its equipment and of each object's
    // connectors.
    void AddCircuitLoads(IMEPSystemSupport& systems, const sSystem& circuit,
                         std::span<double, 3> loads) const {
        AddLoads(
            Zeruzid::CircuitConnectorRecords(systems.GetSystemEquipment(MEP::kElectrical, circuit), circuit),
            loads);
    }
};

bool VWPanelObj::RecordPanelsCounting(MCObjectHandle deleted, const std::vector<sConnectorData>& connectors) {
    PanelRecordBatch::Panels alone;
    PanelRecordBatch::Panels* const batch = PanelRecordBatch::Open();
    PanelRecordBatch::Panels& panels = batch ? *batch : alone;
    std::vector<int32_t> pending;
    for (const sConnectorData& connector : connectors)
        if (const std::optional<sSystem> circuit = PowerCircuit(connector.systemIndex);
            circuit && circuit->panelId != -1)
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
            if (const std::optional<sSystem> feeding = PowerCircuit(primary->systemIndex))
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
    tables.Tell();
}

void VWPanelObj::AddCircuitLoads(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits) {
    std::fill(std::begin(fLoads), std::end(fLoads), 0.0);
    if (VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport); systems)
        for (const sSystem& circuit : circuits)
            if (circuit.family == MEP::Electrical::kFamilyPower)
                tables.AddCircuitLoads(*systems, circuit, fLoads);
}

void VWPanelObj::SumLoads(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits) {
    AddCircuitLoads(tables, circuits);
    std::vector<sConnectorData> own;
    GetConnectorsData(own, sSystem{});
    if (const sConnectorData* primary = PrimaryPowerConnector(own))
        WriteLoads(*primary, fLoads);
}

// The panel's own connector gets its sums as they are, not as the difference added to what it held, so
// that the panel shows what a calculation of every panel gives to the last digit; only the panels above
// are shifted.
bool VWPanelObj::Recount(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits,
                         const std::set<MCObjectHandle>& later) {
    AddCircuitLoads(tables, circuits);
    std::vector<sConnectorData> own;
    GetConnectorsData(own, sSystem{});
    const sConnectorData* primary = PrimaryPowerConnector(own);
    if (!primary)
        return true;
    if (primary->loadBalance == 1)
        return false;
    std::array<double, 3> change;
    for (size_t phase = 0; phase < 3; ++phase)
        change[phase] = fLoads[phase] - primary->apparentLoad[phase];
    if (std::ranges::all_of(change, [](double load) { return load == 0; }))
        return true;
    WriteLoads(*primary, fLoads);
    const MCObjectHandle feeding = FeedingPanel(*primary);
    if (!feeding || later.contains(feeding))
        return true;
    const double factor = tables.DemandFactor(*primary);
    for (double& load : change)
        load *= factor / 100;
    return ShiftLoads(tables, feeding, change, {fObject});
}

void VWPanelObj::RecountPanels(const std::set<int32_t>& panelIds) {
    // The power panels, those fed by more panels above them first.
    std::vector<std::pair<size_t, MCObjectHandle>> ordered;
    for (const int32_t panelId : panelIds)
        if (const MCObjectHandle panel = PanelNumbered(panelId);
            panel && MEP::Electrical::IsPowerPanel(GetDeviceType(panel)))
            ordered.emplace_back(FeedingDepth(panel), panel);
    std::ranges::stable_sort(ordered, std::greater<>{}, &std::pair<size_t, MCObjectHandle>::first);
    std::set<MCObjectHandle> later;
    for (const auto& panel : ordered)
        later.insert(panel.second);

    const LoadTables tables;
    // One panel reads its own circuits; several read every circuit once.
    std::optional<TCircuitsByPanel> grouped;
    if (ordered.size() > 1)
        grouped = CircuitsByPanel();
    const bool shifted = std::ranges::all_of(ordered, [&](const auto& noted) {
        later.erase(noted.second);
        VWPanelObj panel(noted.second);
        return panel.Recount(
            tables, grouped ? CircuitsOf(*grouped, panel.fPanelID) : GetAssignedCircuits(panel.fPanelID),
            later);
    });
    if (!shifted)
        PanelLoadsBatch::CalculatePanels();
    tables.Tell();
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
    tables.Tell();
}

VWPanelObj::LoadsChange::LoadsChange() = default;

VWPanelObj::LoadsChange::~LoadsChange() = default;

void VWPanelObj::LoadsChange::TakeObject(MCObjectHandle object) {
    AddObject(object, -1);
}

void VWPanelObj::LoadsChange::PutObject(MCObjectHandle object) {
    AddObject(object, 1);
}

void VWPanelObj::LoadsChange::TakeConnector(const sConnectorData& connector) {
    AddConnector(connector, -1);
}

void VWPanelObj::LoadsChange::PutConnector(const sConnectorData& connector) {
    AddConnector(connector, 1);
}

void VWPanelObj::LoadsChange::AddObject(MCObjectHandle object, double sign) {
    std::vector<sConnectorData> own;
    VWMEPEquipmentObj(object).GetConnectorsData(own, sSystem{});
    for (const sConnectorData& connector : own)
        AddConnector(connector, sign);
}

// A calculation counts the connector among the records of its circuit's members when it is of the
// circuit's family type (CircuitConnectorRecords).
void VWPanelObj::LoadsChange::AddConnector(const sConnectorData& connector, double sign) {
    const std::optional<sSystem> circuit = PowerCircuit(connector.systemIndex);
    if (!circuit || circuit->panelId == -1 || connector.familyType != circuit->familyType)
        return;
    TPhases loads{};
    Tables().AddLoads({connector}, loads);
    Add(circuit->panelId, loads, sign);
}

void VWPanelObj::LoadsChange::MoveCircuit(const sSystem& circuit, int32_t fromPanel, int32_t toPanel) {
    VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    if (!systems || circuit.family != MEP::Electrical::kFamilyPower || fromPanel == toPanel)
        return;
    TPhases loads{};
    Tables().AddCircuitLoads(*systems, circuit, loads);
    Add(fromPanel, loads, -1);
    Add(toPanel, loads, 1);
}

void VWPanelObj::LoadsChange::Add(int32_t panelId, const TPhases& loads, double sign) {
    if (panelId == -1)
        return;
    TPhases& change = fChange[panelId];
    for (size_t phase = 0; phase < 3; ++phase)
        change[phase] += sign * loads[phase];
}

const VWPanelObj::LoadTables& VWPanelObj::LoadsChange::Tables() {
    if (!fTables)
        fTables = std::make_unique<const LoadTables>();
    return *fTables;
}

void VWPanelObj::LoadsChange::Apply() {
    std::erase_if(fChange, [](const auto& panel) {
        return std::ranges::all_of(panel.second, [](double load) { return load == 0; });
    });
    if (!std::ranges::all_of(fChange, [this](const auto& panel) {
            return ShiftLoads(Tables(), PanelNumbered(panel.first), panel.second);
        }))
        PanelLoadsBatch::CalculatePanels();
    if (fTables)
        fTables->Tell();
    fChange.clear();
}

bool VWPanelObj::ShiftLoads(const LoadTables& tables, MCObjectHandle panel,
                            const std::array<double, 3>& change, std::set<MCObjectHandle> passed) {
    std::array<double, 3> shift = change;
    // Data panels hold no power circuits and sum no loads.
    while (panel && MEP::Electrical::IsPowerPanel(GetDeviceType(panel))) {
        // Panels feeding one another: their sums depend on the order a calculation takes.
        if (!passed.insert(panel).second)
            return false;
        std::vector<sConnectorData> own;
        VWMEPEquipmentObj(panel).GetConnectorsData(own, sSystem{});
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
        const MCObjectHandle feeding = FeedingPanel(*primary);
        if (!feeding)
            return true;
        const double factor = tables.DemandFactor(*primary);
        for (double& load : shift)
            load *= factor / 100;
        panel = feeding;
    }
    return true;
}

void VWPanelObj::ConnectorLoadsChanged(MCObjectHandle device, const sConnectorData& before) {
    // A panel's own connector holds the sums a calculation writes.
    if (MEP::Electrical::IsPanel(GetDeviceType(device))) {
        PanelLoadsBatch::CalculatePanels();
        return;
    }
    LoadsChange change;
    change.TakeConnector(before);
    change.PutConnector(VWElectricalConnectorObj(before.base.object).GetConnectorData());
    change.Apply();
}

void VWPanelObj::ConnectorEdited(MCObjectHandle connector) {
    sConnectorData edited = VWElectricalConnectorObj(connector).GetConnectorData();
    if (edited.loadBalance == 1) {
        gSDK->ResetObject(connector);
        edited = VWElectricalConnectorObj(connector).GetConnectorData();
    }
    if (const std::optional<sSystem> circuit = PowerCircuit(edited.systemIndex))
        PanelLoadsBatch::Recount(circuit->panelId);
    const MCObjectHandle owner = Utility::GetEnclosingParametric(connector);
    if (edited.base.primary && owner && MEP::Electrical::IsPowerPanel(GetDeviceType(owner)))
        PanelLoadsBatch::Recount(VWParametricObj(owner).GetParamLong("PanelID"));
}

} // namespace VWFC::VWObjects
