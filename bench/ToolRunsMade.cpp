// One scenario tool step of N runs, each placing one lamp with a click of the lighting fixture tool: per run
// the tool's click and completion, the lamp made and regenerated, and the objects the run made found and
// reported. The run finds them among the nodes the document made meanwhile, not among every object of the
// drawing, so the cost per lamp must stay flat from 1,000 to 10,000 lamps placed by the one step.

#include "PlayerHost.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace {

nlohmann::json PlaceLamps(int64_t count) {
    nlohmann::json runs = nlohmann::json::array();
    for (int64_t k = 0; k < count; ++k)
        runs.push_back({{"points", {{1000.0 * double(k % 100), 1000.0 * double(k / 100)}}}});
    return {{"step", "tool"}, {"tool", "qf_LightingFixture Tool"}, {"runs", runs}};
}

void PlaceLampsInOneStep(benchmark::State& state) {
    const nlohmann::json step = PlaceLamps(state.range(0));
    size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<PlayerHost> fresh;
        fresh.emplace();
        state.ResumeTiming();
        const nlohmann::json report = fresh->player->PlayNumbered(1, step);
        state.PauseTiming();
        made = 0;
        for (const nlohmann::json& run : report["runs"])
            made += run["created"].size();
        fresh.reset();
        state.ResumeTiming();
    }
    if (made != size_t(state.range(0)))
        state.SkipWithError("the runs did not report one lamp each");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlaceLampsInOneStep)
    ->Name("PlaceLampsInOneStep")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
