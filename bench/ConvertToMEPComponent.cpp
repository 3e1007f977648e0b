// The command "ConvertToMEPComponent", item 3, over N selected lines: each becomes a duct segment group and
// is regenerated. The cost per line must stay flat as the selection grows. Each run is undone (outside the
// timing) so that every iteration starts from the same N selected lines.

#include "LoadedHost.h"

#include <benchmark/benchmark.h>

namespace {

void ConvertSelectedLines(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    const int64_t count = state.range(0);
    for (int64_t k = 0; k < count; ++k) {
        const double y = 1000.0 * double(k);
        app.SDK().SetSelected(app.SDK().CreateLine({0, y}, {6000, y}), true);
    }
    auto components = [&app] {
        int64_t found = 0;
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
            found += object->kind == ObjectKinds::Parametric ? 1 : 0;
        return found;
    };
    int64_t made = 0;
    for (auto _ : state) {
        app.SDK().SupportUndoAndRemove();
        app.RunExtensionMenu("ConvertToMEPComponent", 3);
        state.PauseTiming();
        made = components();
        app.SDK().UndoAndRemove();
        state.ResumeTiming();
    }
    if (made != count || components() != 0)
        state.SkipWithError("the command did not turn every line into one component");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ConvertSelectedLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
