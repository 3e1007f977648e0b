// Finding the neighbours of one component, selecting the whole network, and regenerating every component,
// in drawings of N pipe segment groups laid out as one real network (PipeNetwork.h). A neighbour search
// reads every candidate of the discipline once; its cost must grow linearly with the drawing.

#include "LoadedHost.h"
#include "PipeNetwork.h"
#include "components/VWMEPComponentObj.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using VWFC::VWObjects::VWMEPComponentObj;

// The last run drawn: its neighbours come last among the candidates, so the search reads them all.
void NeighboursOfOneComponent(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    const std::unique_ptr<VWMEPComponentObj> last = VWMEPComponentObj::WithMaterials(groups.back());
    if (last->GetAdjacentComponents({}).size() != 1)
        state.SkipWithError("the last run does not meet the run before it");
    for (auto _ : state)
        benchmark::DoNotOptimize(last->GetAdjacentComponents({}));
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(NeighboursOfOneComponent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Selecting the whole network from its first run: the walk reads the drawing once and then compares
// spots for every run it reaches.
void SelectWholeNetwork(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (MCObjectHandle group : groups)
            host.app.SDK().SetSelected(group, group == groups.front());
        state.ResumeTiming();
        VWMEPComponentObj::SelectNetwork(true);
    }
    if (!host.app.SDK().IsSelected(groups.back()))
        state.SkipWithError("the walk did not reach the last run");
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(SelectWholeNetwork)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The groups are regenerated once before, so that every timed run, at either size, regenerates groups
// that have their contents and none pays for memory the process takes for the first time.
void RegenerateEveryComponent(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    for (MCObjectHandle group : groups)
        host.app.SDK().ResetObject(group);
    for (auto _ : state)
        for (MCObjectHandle group : groups)
            host.app.SDK().ResetObject(group);
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(RegenerateEveryComponent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One run drawn with the pipe tool beside the network, meeting nothing: the completion makes a temporary
// run, searches every group of the drawing once for neighbours, and makes the run. The run is taken away
// again outside the timing, so the drawing stays the same.
void CompleteOneRun(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    if (!host.app.ChooseTool("qf_PipeComponent Tool"))
        state.SkipWithError("no pipe tool");
    HostObject* layer = host.app.Doc().ActiveLayer();
    const size_t drawn = Standin::Document::Members(layer).size();
    for (auto _ : state) {
        host.app.ToolClick({0, -5000, 2800});
        host.app.ToolClick({5000, -5000, 2800});
        host.app.ToolComplete();
        state.PauseTiming();
        const std::vector<HostObject*> members = Standin::Document::Members(layer);
        if (members.size() != drawn + 1)
            state.SkipWithError("the run was not made");
        for (size_t k = drawn; k < members.size(); ++k)
            host.app.Doc().Delete(members[k]);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(CompleteOneRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
