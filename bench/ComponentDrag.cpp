// One drag message of a pipe run with two neighbours in line with it, in drawings of N pipe segment groups
// (PipeNetwork.h), the run one of the last drawn. Each search of the drag's walk reads the components the
// host finds near the run it starts from, so a drag costs the same however large the drawing; the state
// that follows it (here one that is no move) empties the drag's filing, so that every iteration searches
// anew. The cost of a drag must stay flat as the drawing grows (the figure a group falls tenfold).

#include "LoadedHost.h"
#include "PipeNetwork.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void DragOneRun(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    // The last group of each size is the link up to the next row; the two before it lie in a row.
    HostObject* dragged = groups[groups.size() - 3];
    const WorldPt3 from = Standin::Document::PathOf(dragged)->points.front();
    const WorldPt3 to{from.x + 100, from.y, from.z};
    // The host files the drawing in its index of places at the first search after it was drawn.
    host.app.Drag().Run(dragged, from, {to}, false);
    host.app.ParametricTypes().AddState(dragged, ParametricObjectState{});
    for (auto _ : state) {
        host.app.Drag().Run(dragged, from, {to}, false);
        host.app.ParametricTypes().AddState(dragged, ParametricObjectState{});
    }
    if (host.app.Drag().Feedback().size() != 2)
        state.SkipWithError("the run was not dragged with its two neighbours");
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(DragOneRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
