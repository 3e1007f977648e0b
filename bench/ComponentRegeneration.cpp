// Regenerating every duct segment of a drawing of N segments: the cost per component must stay flat as
// the drawing grows. Each segment is a 400 × 200 supply-air duct with a flow, so a regeneration reads the
// settings, the materials and the family type and runs the hydraulic calculation.

#include "DuctSegments.h"
#include "LoadedHost.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The segments drawn and regenerated once, as a drawing's segments are: every timed run, at either size,
// regenerates segments that have their contents and none pays for memory the process takes for the first
// time.
std::vector<MCObjectHandle> RegeneratedSegments(benchmark::State& state, Standin::Application& app) {
    const std::vector<MCObjectHandle> segments = DrawSegments(app, int(state.range(0)));
    for (MCObjectHandle segment : segments)
        app.SDK().ResetObject(segment);
    const HostObject* record = Standin::Document::ParametricRecord(segments.front());
    if (Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "ReynoldsNumber"))
            ->atof() <= 0)
        state.SkipWithError("the segments got no hydraulic results");
    return segments;
}

void RegenerateDuctSegments(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = RegeneratedSegments(state, host.app);
    for (auto _ : state)
        for (MCObjectHandle segment : segments)
            host.app.SDK().ResetObject(segment);
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(RegenerateDuctSegments)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same inside one undo event that recorded none of them: before a regeneration empties a segment, the
// host keeps the segment as it was, with its contents, for the undo. The event ends inside the timing.
void RegenerateDuctSegmentsInUndoEvent(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = RegeneratedSegments(state, host.app);
    for (auto _ : state) {
        host.app.SDK().SupportUndoAndRemove();
        for (MCObjectHandle segment : segments)
            host.app.SDK().ResetObject(segment);
        host.app.SDK().EndUndoEvent();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(RegenerateDuctSegmentsInUndoEvent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
