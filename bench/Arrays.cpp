// Regenerating an array of N cells with one reference object (a locus in space) whose copies all stand in
// their cells, inside an undo event as the host runs it: the grid, the frame and its control points, the
// copies listed once from the array's associations, each matched to its cell through an index of their grid
// indices and found in place, and the view redrawn. With one cell excepted, the exceptions are looked up in
// a set. The cost per cell must stay flat as the array grows.

#include "LoadedHost.h"
#include "symbols/VWArrayObj.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using VWFC::VWObjects::VWArrayObj;

constexpr int kArrayRowCells = 100; // cells along Y; the grid grows along X

void RegenerateArray(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    const int cells = int(state.range(0));
    const bool excepted = state.range(1) != 0;

    app.Doc().OpenUndoEvent();
    HostObject* array = app.SDK().CreateCustomObject(VWArrayObj::kUniversalName, {0, 0, 0}, 0);
    VWArrayObj wrapper(array);
    wrapper.AddObjectToProfileGroup(app.SDK().CreateLocus3D({0, 0, 0}));
    wrapper.SetParamString("Configuration", "1");
    wrapper.SetParamLong("Iterations_X", cells / kArrayRowCells);
    wrapper.SetParamLong("Iterations_Y", kArrayRowCells);
    wrapper.SetParamLong("Iterations_Z", 1);
    for (const char* distance : {"IterationDistance_X", "IterationDistance_Y", "IterationDistance_Z"})
        wrapper.SetParamReal(distance, 1000);
    if (excepted)
        wrapper.AddException({2, 2, 1});
    // The first regeneration makes the copies.
    app.SDK().ResetObject(array);
    app.Doc().EndUndoEvent();

    for (auto _ : state) {
        app.Doc().OpenUndoEvent();
        app.SDK().ResetObject(array);
        app.Doc().EndUndoEvent();
    }

    const size_t copies = VWArrayObj(array).GetAssociatedObjects().size();
    if (copies != size_t(cells - (excepted ? 1 : 0)))
        state.SkipWithError(("the array holds " + std::to_string(copies) + " copies").c_str());
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(RegenerateArray)
    ->Name("RegenerateArray")
    ->ArgNames({"cells", "excepted"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// A desk symbol (a 1,000 × 600 rectangle) standing at (500, 300), turned by 30°, the reference object of an
// array at the origin that holds one cell.
HostObject* PlaceDeskArray(Standin::Application& app) {
    Standin::Document& document = app.Doc();
    HostObject* desk = document.CreateSymbolDefinition("Desk");
    document.CreateObject(ObjectKinds::Rectangle, desk)->points = {{-500, -300, 0}, {500, 300, 0}};
    app.Doc().OpenUndoEvent();
    HostObject* array = app.SDK().CreateCustomObject(VWArrayObj::kUniversalName, {0, 0, 0}, 0);
    VWArrayObj(array).AddObjectToProfileGroup(app.SDK().PlaceSymbol(desk, {500, 300}, 30));
    app.SDK().ResetObject(array);
    app.Doc().EndUndoEvent();
    return array;
}

// Making an array of N copies of a turned desk, as the user does by typing the counts into the array's
// Object-Info pane: the array recorded and its counts set in one undo event, then regenerated, which
// duplicates the desk into every cell but the one it already fills, records each new copy and places it.
// Undoing the event between runs takes the copies away again (not measured). The cost per copy must stay
// flat as the array grows.
void MakeArrayCopies(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    HostObject* array = PlaceDeskArray(app);
    const int copies = int(state.range(0));
    size_t made = 0;
    for (auto _ : state) {
        app.Doc().OpenUndoEvent();
        app.Doc().RecordUndo(Standin::UndoRecordKind::BothSwap, array);
        VWArrayObj wrapper(array);
        wrapper.SetParamString("Configuration", "1");
        wrapper.SetParamLong("Iterations_X", copies / kArrayRowCells);
        wrapper.SetParamLong("Iterations_Y", kArrayRowCells);
        wrapper.SetParamReal("IterationDistance_X", 1500);
        wrapper.SetParamReal("IterationDistance_Y", 1000);
        app.SDK().ResetObject(array);
        app.Doc().EndUndoEvent();
        state.PauseTiming();
        made = VWArrayObj(array).GetAssociatedObjects().size();
        app.Doc().UndoLastEvent();
        state.ResumeTiming();
    }
    if (made != size_t(copies))
        state.SkipWithError(("the array holds " + std::to_string(made) + " copies").c_str());
    state.SetItemsProcessed(state.iterations() * copies);
}
BENCHMARK(MakeArrayCopies)->Name("ArrayCopies")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
