// Placing one new radiator beside N numbered radiators standing in S spaces: the regeneration gives it an
// identifier, searches every space for the one it stands in, numbers it (the smallest free number, which the
// host answers from the runs of numbers it keeps: read for every radiator at the first placement only) and
// draws it; the reset that the new number asks for regenerates it once more.
// The radiator is deleted again after each iteration. The cost per object read (radiator or space) must stay
// flat as the drawing grows.

#include "LoadedHost.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kRoom = 5000; // each space a square room of this side, in a row of 100

void PlaceRadiator(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    Standin::Document& document = app.Doc();
    const int radiators = int(state.range(0));
    const int spaces = int(state.range(1));
    for (int i = 0; i < spaces; ++i) {
        HostObject* space = app.ParametricTypes().Create("Space");
        const double x = (i % 100) * kRoom, y = (i / 100) * kRoom;
        Standin::Document::PathOf(space)->points = {
            {x, y, 0}, {x + kRoom, y, 0}, {x + kRoom, y + kRoom, 0}, {x, y + kRoom, 0}};
        document.SetName(space, TXString(("Space-" + std::to_string(i)).c_str()));
        VWFC::VWObjects::VWParametricObj(space).SetParamString("11_Net Height", "2500");
    }
    for (int i = 0; i < radiators; ++i) {
        HostObject* radiator = app.ParametricTypes().Create("QV_Radiator");
        const int room = i % spaces;
        radiator->matrix = Standin::Document::PlacementMatrix(
            {(room % 100) * kRoom + 1000, (room / 100) * kRoom + 1000, 0}, 0);
        document.SetName(radiator, TXString(("Radiator-" + std::to_string(i)).c_str()));
        VWFC::VWObjects::VWParametricObj parametric(radiator);
        parametric.SetParamLong("Number", i + 1);
        parametric.SetParamString("ModelLength", "1000");
        parametric.SetParamString("ModelWidth", "100");
        parametric.SetParamString("ModelHeight", "600");
    }
    // The new one stands in the last room of the row.
    const WorldPt3 at{((spaces - 1) % 100) * kRoom + 2500, ((spaces - 1) / 100) * kRoom + 2500, 0};
    for (auto _ : state) {
        const MCObjectHandle radiator = app.SDK().CreateCustomObject("QV_Radiator", at, 0);
        const VWFC::VWObjects::VWParametricObj placed(radiator);
        if (placed.GetParamLong("Number") != radiators + 1 ||
            placed.GetParamString("__InSpace_ID").IsEmpty()) {
            state.SkipWithError("the radiator was not numbered or found no space");
            break;
        }
        app.SDK().DeleteObject(radiator);
    }
    // Every radiator and every space is read once per regeneration.
    state.SetItemsProcessed(state.iterations() * int64_t(radiators + spaces));
}
BENCHMARK(PlaceRadiator)
    ->Args({1000, 100})
    ->Args({1000, 1000})
    ->Args({10000, 100})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace
