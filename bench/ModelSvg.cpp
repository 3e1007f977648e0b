// Writing the model picture (model.svg, as text) of a drawing of N regenerated duct segments, each with its
// body, a hollow box of ten faces of which the view shows five (two sides outside, two inside seen through
// its end, and that end): every segment is walked and broken into faces, every face placed, the five
// projected and shaded once and written once, all in time proportional to the faces; only the depth sort
// that puts the faces far to near costs n log n. So the cost per segment must stay flat within 1.5x from
// 1,000 to 10,000 segments, and a round segment (WriteModelSvgRoundDucts, from 50 to 500) within three times
// a rectangular one.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "ModelPicture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The faces of each segment's body the view shows: of four sides outside, four inside (its wall) and its two
// ends, those turned towards the viewer.
constexpr size_t kShownFaces = 5;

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
    if (TimeDuctsPicture(state, false) != kShownFaces * size_t(state.range(0)))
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
