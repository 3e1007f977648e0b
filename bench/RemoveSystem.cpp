// Removing the active system of N members held two by two (the question answered yes), inside one undo
// event: every member leaves the system and the settings record's list is written once, so the cost per
// member must stay flat as the system grows.

#include "BenchSystems.h"
#include "LoadedHost.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"

#include <benchmark/benchmark.h>

namespace {

using VazavaZerev::Objects::IMEPSystemSupport;

void RemoveSystem(benchmark::State& state) {
    LoadedHost host;
    Standin::Document& document = host.app.Doc();
    const int count = int(state.range(0));
    DefineBenchTypes(document);
    VCOMPtr<IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    for (auto _ : state) {
        state.PauseTiming();
        const auto system = SystemOf(document, MEP::kDucting, count, 2);
        service->SetActiveSystem(MEP::kDucting, system);
        state.ResumeTiming();

        document.OpenUndoEvent();
        const bool removed = service->RemoveActiveSystem(MEP::kDucting);
        document.EndUndoEvent();

        state.PauseTiming();
        if (!removed || !service->GetSystemConnectors(MEP::kDucting, system).empty())
            state.SkipWithError("the system is removed and empty");
        state.ResumeTiming();
    }
    state.counters["per_member"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(RemoveSystem)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
