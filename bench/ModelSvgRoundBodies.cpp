// Writing the model picture of 20 round bodies lying side by side along the world's x axis, each a closed
// mesh of a cylinder of N corners: N sides (two triangles each) and two ends (fans of N - 2 triangles), which
// the picture merges into N sides and two ends of N corners, of which the view shows the half turned towards
// it and one end. On the page each side is a long thin face lying across the boxes of all the others of its
// body and of the bodies beside it; the painting order compares the faces of a body in a frame along the
// body, so that a face is compared only with those beside it there. The cost per face must stay flat from
// 100 to 1,000 corners. A mesh keeps its faces in the picture, where a round extrusion's outline of so many
// corners would lose those the picture cannot tell apart (CoarseOutlines.h).

#include "LoadedHost.h"
#include "ModelPicture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int kTubes = 20;

void DrawTubes(Standin::Document& document, int corners) {
    const auto n = uint32_t(corners);
    for (int k = 0; k < kTubes; ++k) {
        HostObject* tube = document.CreateObject(ObjectKinds::Solid);
        const double y = 1000.0 * k;
        for (const double x : {0.0, 6000.0}) // the corners at the start (0 to n - 1), then at the end
            for (uint32_t i = 0; i < n; ++i) {
                const double angle = 2 * std::numbers::pi * i / n;
                tube->mesh.points.push_back({x, y + 30 * std::cos(angle), 2800 + 30 * std::sin(angle)});
            }
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t j = (i + 1) % n;
            tube->mesh.triangles.push_back({i, j, n + j});
            tube->mesh.triangles.push_back({i, n + j, n + i});
        }
        for (uint32_t i = 1; i + 1 < n; ++i) {
            tube->mesh.triangles.push_back({0, i + 1, i});
            tube->mesh.triangles.push_back({n, n + i, n + i + 1});
        }
    }
}

void WriteModelSvgRoundBodies(benchmark::State& state) {
    LoadedHost host;
    const int corners = int(state.range(0));
    DrawTubes(host.app.Doc(), corners);
    for (auto _ : state)
        WriteModelPicture(host.app.Doc());
    // Of each body's sides, about half turn towards the viewer, and one of its ends.
    const size_t shown = ModelPictureElements(host.app.Doc(), "*");
    if (shown % kTubes != 0 || shown / kTubes < size_t(corners / 2) ||
        shown / kTubes > size_t(corners / 2 + 2))
        state.SkipWithError("the picture does not show the sides and the end every body turns to the viewer");
    state.counters["shown"] = double(shown);
    state.SetItemsProcessed(state.iterations() * int64_t(kTubes * (corners + 2)));
}
BENCHMARK(WriteModelSvgRoundBodies)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
