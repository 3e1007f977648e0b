// Cost of one host request through the module's entry: every request walks all registration entries.

#include "LoadedHost.h"
#include "frame/FrameIdentifiers.h"

#include <benchmark/benchmark.h>

namespace {

// Each iteration sends two requests, one to get the instance and one to release it, so the
// reported time covers the pair; the host is loaded before the loop and stays out of the timing.
void MakeAndDeleteThroughEntry(benchmark::State& state) {
    LoadedHost host;
    for (auto _ : state) {
        IVWUnknown* instance = nullptr;
        host.app.CallEntry(*host.module, kModuleAction_GetInterface, Zeruzid::IID_IHvan_Piping_Base,
                           instance);
        host.app.CallEntry(*host.module, kModuleAction_ReleaseInterface, Zeruzid::IID_IHvan_Piping_Base,
                           instance);
        benchmark::DoNotOptimize(instance);
    }
}
BENCHMARK(MakeAndDeleteThroughEntry);

void QuerySingletonService(benchmark::State& state) {
    LoadedHost host;
    for (auto _ : state) {
        IVWUnknown* instance = nullptr;
        host.app.QueryInterface(Zeruzid::IID_IHvan_Ducting_Base, &instance);
        // Gives back the reference the query handed out, so that references do not pile up over
        // the iterations.
        instance->Release();
        benchmark::DoNotOptimize(instance);
    }
}
BENCHMARK(QuerySingletonService);

} // namespace
