// Regenerating a circuit diagram of the power panels of a drawing of N devices on 100 panels: 10 switchboards
// feeding 9 branch panels each, the devices on circuits of 10 spread over the branch panels. One run orders
// the panels by feeding, reads each panel's circuits and counts the symbols of each circuit's devices. The
// panels stay 100 while the circuits grow with the devices, so the cost per device must stay flat: no
// circuit may read every stored circuit or every device of the drawing.

#include "LoadedHost.h"
#include "PanelDrawing.h"

#include <benchmark/benchmark.h>

namespace {

using PanelBench::kCircuitSize;
using PanelBench::PanelDrawing;

void RegenerateCircuitDiagram(benchmark::State& state) {
    LoadedHost host;
    const int devices = int(state.range(0));
    const PanelDrawing drawing(host.app, devices);
    const MCObjectHandle diagram = host.app.ParametricTypes().Create("QV_CircuitDiagram");
    VWFC::VWObjects::VWParametricObj(diagram).SetParamString("Width", "1000");
    for (auto _ : state)
        host.app.SDK().ResetObject(diagram);
    // A label per circuit: the fixtures' and the branch panels' circuits.
    int labels = 0;
    for (MCObjectHandle member = gSDK->FirstMemberObj(diagram); member; member = gSDK->NextObject(member))
        labels += gSDK->GetObjectType(member) == ObjectKinds::Text;
    const int circuits = devices / kCircuitSize + PanelBench::kSwitchBoards * PanelBench::kBranchesEach;
    if (labels < circuits)
        state.SkipWithError("the diagram does not show every circuit");
    state.SetItemsProcessed(state.iterations() * devices);
}
BENCHMARK(RegenerateCircuitDiagram)
    ->Name("CircuitDiagram")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
