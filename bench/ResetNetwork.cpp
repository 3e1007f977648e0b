// The network update support's walk along a straight run of N pipe segment groups (each 1 m, end to start)
// from its first: every run is reached and takes the flow of the one before it. The walk asks for the
// neighbours of each run among the runs filed near its spots in a plan grid and keeps the runs reached in
// a set, so its cost per run must stay flat as the run grows.

#include "LoadedHost.h"
#include "PipeNetwork.h"
#include "connectors/IObjUpdateSupport_MEPNetwork.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using VazavaZerev::Extension::IObjUpdateSupport_MEPNetwork;

void WalkAStraightRun(benchmark::State& state) {
    LoadedHost host;
    std::vector<MCObjectHandle> groups;
    for (int i = 0; i < int(state.range(0)); ++i) {
        groups.push_back(DrawGroup(host.app, {i * kRunLength, 0, 0}, {(i + 1) * kRunLength, 0, 0}));
        host.app.SDK().SetObjectName(groups.back(), TXString("Run-" + std::to_string(i)));
    }
    for (auto _ : state)
        IObjUpdateSupport_MEPNetwork::ResetNetwork(groups.front(), false);
    const TXString linked =
        VWFC::VWObjects::VWParametricObj(groups[groups.size() - 2]).GetParamString("OnPrevious");
    if (linked != TXString("Run-" + std::to_string(groups.size() - 1)))
        state.SkipWithError("the walk did not reach the last run");
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size()));
}
BENCHMARK(WalkAStraightRun)->Name("ResetNetwork")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
