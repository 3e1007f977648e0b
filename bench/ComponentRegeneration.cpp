// Regenerating every duct segment of a drawing of N segments: the cost per component must stay flat as
// the drawing grows. Each segment is a 400 × 200 supply-air duct with a flow, so a regeneration reads the
// settings, the materials and the family type and runs the hydraulic calculation.

#include "DuctSegments.h"
#include "LoadedHost.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void RegenerateDuctSegments(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    host.app.SDK().ResetObject(segments.front());
    const HostObject* record = Standin::Document::ParametricRecord(segments.front());
    if (Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "ReynoldsNumber"))
            ->atof() <= 0)
        state.SkipWithError("the segments got no hydraulic results");
    for (auto _ : state)
        for (MCObjectHandle segment : segments)
            host.app.SDK().ResetObject(segment);
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(RegenerateDuctSegments)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
