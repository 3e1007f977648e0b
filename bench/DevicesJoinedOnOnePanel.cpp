// N power circuits of 10 lighting fixtures on one branch panel "BP1", which a switchboard feeds through its
// primary connector, the panels summed, and one free fixture of 100 VA beside each circuit. Each circuit in
// turn is made the electrical system tool's circuit (the tool chosen on it, outside the timing), and its free
// fixture is joined with one click, the cursor moved onto it first: the panel's sums and the switchboard's
// take the fixture's load. A join costs the fixture and the panels it feeds, not every circuit of the panel,
// so the cost per join must stay flat as the circuits on the panel grow. Each iteration starts from a new
// drawing (made outside the timing).

#include "GridDevices.h"
#include "LoadedHost.h"
#include "PanelDrawing.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using PanelBench::kCircuitSize;
using PanelBench::kDeviceLoad;
using VWFC::Definitions::sSystem;

constexpr const char* kCircuitTool = "qf_ElectricalSystem Tool";

// The drawing of one switchboard feeding its branch panels, N circuits on the first of them, every panel
// summed, and the free fixtures, one a circuit, off the grid of the circuits' fixtures.
struct CircuitsOnOnePanel {
    CircuitsOnOnePanel(Standin::Application& app, int circuits)
        : drawing(app, circuits * kCircuitSize, 1, 1),
          circuits(VWFC::Definitions::Systems::Get(MEP::kElectrical)) {
        std::erase_if(this->circuits,
                      [&](const sSystem& circuit) { return circuit.panelId != drawing.BranchId(0); });
        for (int k = 0; k < circuits; ++k) {
            const GridDeviceObjects free = GridDevice(app, PanelBench::kDeviceType, 10000 + k);
            VWFC::VWObjects::VWParametricObj(free.connector).SetParamReal("ApparentLoad_Phase1", kDeviceLoad);
            fixtures.push_back(free.device);
        }
        VWFC::VWObjects::VWPanelObj::CalculatePanels();
    }
    PanelBench::PanelDrawing drawing;
    VWFC::Definitions::TSystems circuits;
    std::vector<MCObjectHandle> fixtures;
};

// Called with the timing paused; times the clicks alone, and the drawing is gone when it returns.
void JoinOneFixtureToEachCircuit(benchmark::State& state, int count) {
    LoadedHost host;
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    const CircuitsOnOnePanel drawing(host.app, count);
    if (drawing.circuits.size() != size_t(count))
        state.SkipWithError("the circuits are not on the branch panel");
    for (size_t k = 0; k < drawing.circuits.size(); ++k) {
        service->SetActiveSystem(MEP::kElectrical, drawing.circuits[k]);
        host.app.ChooseTool(kCircuitTool);
        state.ResumeTiming();
        host.app.Tools().SetObjectUnderCursor(drawing.fixtures[k]);
        host.app.ToolMoveCursor({0, 0, 0});
        host.app.ToolClick({0, 0, 0});
        state.PauseTiming();
        host.app.ReleaseTool();
    }
    if (drawing.drawing.BoardsTotal() != double(count) * (kCircuitSize + 1) * kDeviceLoad)
        state.SkipWithError("the switchboard does not show every fixture joined");
}

void DevicesJoinedOnOnePanel(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        JoinOneFixtureToEachCircuit(state, count);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(DevicesJoinedOnOnePanel)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
