// Writing the model picture (model.svg, as text) of a drawing of N regenerated duct segments, each with its
// body, a hollow box of ten faces: every segment is walked and broken into faces, every face placed,
// projected and shaded once and written once, all in time proportional to the faces; only the depth sort that
// puts the faces far to near costs n log n. So the cost per segment must stay flat within 1.5x from 1,000 to
// 10,000 segments.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "ModelPicture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each segment's body: four sides outside, four inside (its wall) and its two ends.
constexpr size_t kBodyFaces = 10;

void WriteModelSvg(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    for (MCObjectHandle segment : segments)
        host.app.SDK().ResetObject(segment);
    for (auto _ : state)
        WriteModelPicture(host.app.Doc());
    const size_t faces = ModelPictureElements(host.app.Doc(), "*[@data-kind='extrusion']");
    if (faces != kBodyFaces * segments.size())
        state.SkipWithError("the picture does not show every segment's body");
    state.counters["faces"] = double(faces);
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(WriteModelSvg)->Name("WriteModelSvg")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
