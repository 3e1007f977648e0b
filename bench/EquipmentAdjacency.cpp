// A pump's search for the pipe and duct components its connectors meet, beside a network of N pipe
// segment groups (PipeNetwork.h) whose first run starts at the pump's pipe connector. The search reads
// every component once; its cost per component must stay flat as the drawing grows.

#include "LoadedHost.h"
#include "PipeNetwork.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "standin/document/ParametricType.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A point-placed equipment object with one pipe connector in its profile group at the location.
MCObjectHandle DrawPump(Standin::Application& app, const WorldPt3& at) {
    Standin::ParameterDefinition symbol;
    symbol.name = "Symbol";
    app.Doc().DefineParametricType({"QV_BenchPump", "Bench pump", {symbol}});
    const MCObjectHandle pump = app.Doc().CreateParametric("QV_BenchPump");
    const MCObjectHandle group = app.SDK().CreateGroup();
    app.SDK().SetCustomObjectProfileGroup(pump, group);
    const MCObjectHandle connector = app.SDK().CreateCustomObject("QV_PipeConnector", at, 0);
    app.SDK().AddObjectToContainer(connector, group);
    return pump;
}

void BM_EquipmentAdjacentComponents(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    const VWFC::VWObjects::VWMEPEquipmentObj pump(DrawPump(host.app, {0, 0, 2800}));
    if (pump.GetAdjacentComponents({}).size() != 1)
        state.SkipWithError("the pump does not meet the first run");
    for (auto _ : state)
        benchmark::DoNotOptimize(pump.GetAdjacentComponents({}));
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(BM_EquipmentAdjacentComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
