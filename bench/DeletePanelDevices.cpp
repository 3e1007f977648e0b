// The host's delete command over every second fixture of a drawing of N fixtures on 100 panels
// (PanelDrawing.h: 10 switchboards feeding 9 branch panels each, the fixtures on circuits of 10 spread over
// the branch panels). Each fixture records the panels counting its load, up the feeding chain, before it
// goes; the panels are found by number once for the command, not by a walk of the drawing for every
// fixture, and each is recorded once; the panels are summed once, when the last fixture is gone, so the cost
// per fixture must stay flat as the drawing grows. Each
// iteration starts from a new drawing (made outside the timing).

#include "DeviceCommands.h"
#include "LoadedHost.h"
#include "PanelDrawing.h"
#include "standin/tools/SelectionEdits.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using PanelBench::kDeviceLoad;
using PanelBench::PanelDrawing;

void DeletePanelDevices(benchmark::State& state) {
    const int devices = int(state.range(0));
    std::unique_ptr<LoadedHost> host;
    std::unique_ptr<PanelDrawing> drawing;
    TimeOnNewDrawings(
        state,
        [&] {
            drawing.reset();
            host = std::make_unique<LoadedHost>();
            drawing = std::make_unique<PanelDrawing>(host->app, devices);
            return EveryNthLamp(host->app.Doc(), TraversalOptions::AllDrawing, 2);
        },
        [&](const std::vector<HostObject*>& deleted) {
            Standin::DeleteObjects(host->app, deleted, "Delete");
        });
    if (drawing->BoardsTotal() != (devices - (devices + 1) / 2) * kDeviceLoad)
        state.SkipWithError("the switchboards do not show the load of the fixtures left");
    state.SetItemsProcessed(state.iterations() * devices);
}
BENCHMARK(DeletePanelDevices)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
