// The loads of every power panel of a drawing of N devices on 100 panels: 10 switchboards feeding 9 branch
// panels each, the devices on circuits of 10 spread over the branch panels. One run orders the panels by
// feeding (every circuit of every panel read for the panels on it), then sums each panel's circuits device
// by device into its primary power connector. The panels stay 100, so the cost per device must stay flat as
// the devices grow; the circuits grow with them, so each connector's look-up of its circuit must not read
// every stored circuit.

#include "LoadedHost.h"
#include "PanelDrawing.h"

#include <benchmark/benchmark.h>

namespace {

using PanelBench::kDeviceLoad;
using PanelBench::PanelDrawing;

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
