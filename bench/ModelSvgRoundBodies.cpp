// Writing the model picture of 20 round tubes lying side by side along the world's x axis, each a circle of N
// corners swept along a straight path: N sides and two ends a tube, of which the view shows the half turned
// towards it and one end. On the page each side is a long thin face
// lying across the boxes of all the others of its tube and of the tubes beside it; the painting order
// compares the faces of a body in a frame along the body, so that a face is compared only with those beside
// it there. The cost per face must stay flat from 100 to 1,000 corners.

#include "LoadedHost.h"
#include "ModelPicture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int kTubes = 20;

void DrawTubes(Standin::Document& document, int corners) {
    for (int k = 0; k < kTubes; ++k) {
        HostObject* path = document.CreateObject(ObjectKinds::NurbsCurve);
        const double y = 1000.0 * k;
        path->nurbs = {NurbsPiece{1, {{0, y, 2800}, {6000, y, 2800}}, {1, 1}, {0, 0, 1, 1}}};
        HostObject* profile = document.CreateObject(ObjectKinds::Polygon);
        for (int i = 0; i < corners; ++i) {
            const double angle = 2 * std::numbers::pi * i / corners;
            profile->points.push_back({30 * std::cos(angle), 30 * std::sin(angle), 0});
        }
        document.ExtrudeAlongPath(path, profile);
        document.DeleteWithoutUndo(path);
        document.DeleteWithoutUndo(profile);
    }
}

void WriteModelSvgRoundBodies(benchmark::State& state) {
    LoadedHost host;
    const int corners = int(state.range(0));
    DrawTubes(host.app.Doc(), corners);
    for (auto _ : state)
        WriteModelPicture(host.app.Doc());
    // Of each tube's sides, about half turn towards the viewer, and one of its ends.
    const size_t shown = ModelPictureElements(host.app.Doc(), "*");
    if (shown % kTubes != 0 || shown / kTubes < size_t(corners / 2) ||
        shown / kTubes > size_t(corners / 2 + 2))
        state.SkipWithError("the picture does not show the sides and the end every tube turns to the viewer");
    state.counters["shown"] = double(shown);
    state.SetItemsProcessed(state.iterations() * int64_t(kTubes * (corners + 2)));
}
BENCHMARK(WriteModelSvgRoundBodies)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
