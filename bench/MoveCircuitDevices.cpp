// The host's move command over every second lamp of one power circuit of 2N lamps made by "CreateSystem"
// (N lamps moved): each moved lamp is regenerated and asks for its circuit to be redrawn; the circuit object
// is drawn once, when the last lamp was moved, not once per lamp over all the circuit's lamps, so the cost
// per lamp moved must stay flat as the lamps moved and the circuit grow together. Each iteration starts from
// a new drawing (made outside the timing).

#include "DeviceCommands.h"
#include "SelectedLamps.h"
#include "standin/tools/SelectionEdits.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void MoveCircuitDevices(benchmark::State& state) {
    const int64_t moved = state.range(0);
    std::unique_ptr<LoadedHost> host;
    int regenerations = 0;
    TimeOnNewDrawings(
        state,
        [&] {
            regenerations = LampBench::NewCircuitOfLamps(host, 2 * moved);
            return EverySecondLamp(host->app.Doc(), TraversalOptions::AllSelected);
        },
        [&](const std::vector<HostObject*>& lamps) {
            Standin::MoveObjects(host->app, lamps, {0, 500, 0}, "Move");
        });
    if (regenerations < 0 || LampBench::CircuitRegenerations() != regenerations + 1)
        state.SkipWithError("the command did not draw the circuit object once");
    state.SetItemsProcessed(state.iterations() * moved);
}
BENCHMARK(MoveCircuitDevices)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
