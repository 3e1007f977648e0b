// The connectors and the equipment of a system of N connectors held two by two: both walk the settings
// record's list once and resolve each member from its reference number, so the cost per connector must stay
// flat as the system grows.

#include "BenchSystems.h"
#include "LoadedHost.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"

#include <benchmark/benchmark.h>

namespace {

using VazavaZerev::Objects::IMEPSystemSupport;

void SystemConnectors(benchmark::State& state) {
    LoadedHost host;
    Standin::Document& document = host.app.Doc();
    const int count = int(state.range(0));
    DefineBenchTypes(document);
    const auto system = SystemOf(document, MEP::kDucting, count, 2);
    VCOMPtr<IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    for (auto _ : state) {
        const auto connectors = service->GetSystemConnectors(MEP::kDucting, system);
        const auto equipment = service->GetSystemEquipment(MEP::kDucting, system);
        benchmark::DoNotOptimize(connectors.data());
        benchmark::DoNotOptimize(equipment.data());
        if (connectors.size() != size_t(count) || equipment.size() != size_t(count))
            state.SkipWithError("every connector and its equipment once per connector");
    }
    state.counters["per_connector"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SystemConnectors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
