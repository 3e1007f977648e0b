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

// Moves every `step`-th lamp of a circuit of `lamps` lamps by 500 mm; `moved` lamps in all.
void MoveLampsOfOneCircuit(benchmark::State& state, int64_t lamps, int step, int64_t moved) {
    std::unique_ptr<LoadedHost> host;
    int regenerations = 0;
    TimeOnNewDrawings(
        state,
        [&] {
            regenerations = LampBench::NewCircuitOfLamps(host, lamps);
            return EveryNthLamp(host->app.Doc(), TraversalOptions::AllSelected, step);
        },
        [&](const std::vector<HostObject*>& lamps) {
            Standin::MoveObjects(host->app, lamps, {0, 500, 0}, "Move");
        });
    if (regenerations < 0 || LampBench::CircuitRegenerations() != regenerations + 1)
        state.SkipWithError("the command did not draw the circuit object once");
    state.SetItemsProcessed(state.iterations() * moved);
}

void MoveCircuitDevices(benchmark::State& state) {
    MoveLampsOfOneCircuit(state, 2 * state.range(0), 2, state.range(0));
}
BENCHMARK(MoveCircuitDevices)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A tenth of a circuit's lamps moved: the circuit's own redraw, which joins every lamp to its nearest
// neighbour, weighs more against the lamps moved, so its cost a lamp of the circuit must stay flat too.
void MoveTenthOfCircuitDevices(benchmark::State& state) {
    MoveLampsOfOneCircuit(state, state.range(0), 10, state.range(0) / 10);
}
BENCHMARK(MoveTenthOfCircuitDevices)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
