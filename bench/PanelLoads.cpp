// The loads of every power panel of a drawing of N devices on 100 panels: 10 switchboards feeding 9 branch
// panels each, the devices on circuits of 10 spread over the branch panels. One run orders the panels by
// feeding (every circuit of every panel read for the panels on it), then sums each panel's circuits device
// by device into its primary power connector. The panels stay 100, so the cost per device must stay flat as
// the devices grow; the circuits grow with them, so each connector's look-up of its circuit must not read
// every stored circuit.

#include "LoadedHost.h"
#include "connectors/SystemMembership.h"
#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using VWFC::Definitions::sSystem;

constexpr int kSwitchBoards = 10;
constexpr int kBranchesEach = 9;
constexpr int kCircuitSize = 10;
constexpr double kDeviceLoad = 100;
constexpr const char* kDeviceType = "QV_LightingFixture";

class PanelDrawing {
public:
    PanelDrawing(Standin::Application& app, int devices) : fApp(app) {
        for (const char* type : {"QV_SwitchBoard", "QV_BranchPanel", kDeviceType})
            fApp.ParametricTypes().EnsureType(type);
        for (int s = 0; s < kSwitchBoards; ++s) {
            fBoards.push_back(Panel("QV_SwitchBoard"));
            for (int b = 0; b < kBranchesEach; ++b) {
                fBranches.push_back(Panel("QV_BranchPanel"));
                Join(Primary(fBranches.back()), Circuit(fBoards.back()));
            }
        }
        for (int k = 0; k < devices; ++k) {
            if (k % kCircuitSize == 0)
                fCircuit = Circuit(fBranches[size_t(k / kCircuitSize) % fBranches.size()]);
            const MCObjectHandle device = fApp.Doc().CreateParametric(kDeviceType);
            Join(Connector(device, false), fCircuit);
        }
    }

    // The sum of the loads the switchboards' primary connectors show.
    double BoardsTotal() const {
        double total = 0;
        for (MCObjectHandle board : fBoards)
            total += VWFC::VWObjects::VWParametricObj(Primary(board)).GetParamReal("ApparentLoad_Phase1");
        return total;
    }

private:
    MCObjectHandle Panel(const char* type) {
        const MCObjectHandle panel = fApp.Doc().CreateParametric(type);
        VWFC::VWObjects::VWPanelObj numbered(panel);
        Connector(panel, true);
        return panel;
    }
    // A power connector in the object's profile group: the panel's primary one, or a device's with its load.
    MCObjectHandle Connector(MCObjectHandle object, bool primary) {
        MCObjectHandle group = fApp.SDK().GetCustomObjectProfileGroup(object);
        if (!group) {
            group = fApp.SDK().CreateGroup();
            fApp.SDK().SetCustomObjectProfileGroup(object, group);
        }
        const MCObjectHandle connector =
            fApp.SDK().CreateCustomObject("QV_ElectricalConnector", {0, 0, 0}, 0);
        VWFC::VWObjects::VWParametricObj parameters(connector);
        parameters.SetParamString("__Family", "0");
        parameters.SetParamBool("Primary", primary);
        if (!primary)
            parameters.SetParamReal("ApparentLoad_Phase1", kDeviceLoad);
        fApp.SDK().AddObjectToContainer(connector, group);
        return connector;
    }
    static MCObjectHandle Primary(MCObjectHandle panel) {
        return gSDK->FirstMemberObj(gSDK->GetCustomObjectProfileGroup(panel));
    }
    sSystem Circuit(MCObjectHandle panel) {
        sSystem circuit;
        circuit.name = TXString("C" + std::to_string(++fCircuits));
        circuit.family = 0;
        circuit.familyType = 0;
        circuit.panelId = VWFC::VWObjects::VWParametricObj(panel).GetParamLong("PanelID");
        VWFC::Definitions::Systems::Add_(MEP::kElectrical, circuit, {});
        return circuit;
    }
    static void Join(MCObjectHandle connector, const sSystem& circuit) {
        VWFC::VWObjects::SystemMembership::AssignToSystem(connector, MEP::kElectrical, circuit);
    }

    Standin::Application& fApp;
    std::vector<MCObjectHandle> fBoards;
    std::vector<MCObjectHandle> fBranches;
    sSystem fCircuit;
    int fCircuits = 0;
};

void CalculatePanels(benchmark::State& state) {
    LoadedHost host;
    const int devices = int(state.range(0));
    const PanelDrawing drawing(host.app, devices);
    for (auto _ : state)
        VWFC::VWObjects::VWPanelObj::CalculatePanels();
    if (drawing.BoardsTotal() != devices * kDeviceLoad)
        state.SkipWithError("the switchboards do not show every device's load");
    state.SetItemsProcessed(state.iterations() * devices);
}
BENCHMARK(CalculatePanels)->Name("PanelLoads")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
