// One drag message of a pipe run with two neighbours in line with it, in drawings of N pipe segment groups
// (PipeNetwork.h): the run is one of the last drawn, so finding its neighbours reads every group. Each
// drag message collects the discipline's components once and searches them for the run's neighbours at
// both ends; the state that follows it (here one that is no move) empties the drag's filing, so that every
// iteration collects them anew. The cost per group must stay flat as the drawing grows.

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
