// Writing the model picture (model.svg, as text) of a drawing of N regenerated duct segments, each with its
// body, a hollow box of ten faces: every segment is walked and broken into faces, every face placed,
// projected and shaded once and written once, all in time proportional to the faces; only the depth sort that
// puts the faces far to near costs n log n. So the cost per segment must stay flat within 1.5x from 1,000 to
// 10,000 segments, and a round segment (WriteModelSvgRoundDucts, from 50 to 500) within three times a
// rectangular one.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "ModelPicture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each segment's body: four sides outside, four inside (its wall) and its two ends.
constexpr size_t kBodyFaces = 10;

// Times the picture of N regenerated segments, round or rectangular; the faces of their bodies it shows.
size_t TimeDuctsPicture(benchmark::State& state, bool round) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments =
        DrawSegments(host.app, int(state.range(0)), SideBySide, round);
    for (MCObjectHandle segment : segments)
        host.app.SDK().ResetObject(segment);
    for (auto _ : state)
        WriteModelPicture(host.app.Doc());
    const size_t faces = ModelPictureElements(host.app.Doc(), "*[@data-kind='extrusion']");
    state.counters["faces"] = double(faces);
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
    return faces;
}

void WriteModelSvg(benchmark::State& state) {
    if (TimeDuctsPicture(state, false) != kBodyFaces * size_t(state.range(0)))
        state.SkipWithError("the picture does not show every segment's body");
}
BENCHMARK(WriteModelSvg)->Name("WriteModelSvg")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same with N round segments laid out alike, each body a hollow tube: its sides outside and inside, and
// its two ends, each a ring with the inside as its hole.
void WriteModelSvgRoundDucts(benchmark::State& state) {
    const size_t faces = TimeDuctsPicture(state, true);
    if (faces == 0 || faces % size_t(state.range(0)) != 0)
        state.SkipWithError("the picture does not show every segment's body alike");
}
BENCHMARK(WriteModelSvgRoundDucts)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
