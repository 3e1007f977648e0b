// The void generation as a user meets it: N duct segments drawn as the duct tool draws them (400 × 200
// supply-air ducts 3 m long, regenerated with their bodies) cross one wall 1 m apart, the walls mapped as
// hosts of the duct components. A segment's body is a mesh of many more faces than the 1 m extrusions of
// GenerateVoidsOneWall, and every intersection's result is measured before it is converted, so these
// figures show what that measuring costs beside the intersection itself. GenerateDuctComponentVoids times
// the first run, which makes every void; UpdateDuctComponentVoids times a second run, which finds and
// updates each. The cost per crossing must stay flat (within 1.5x) from 50 to 500 crossings; each stops
// with an error when not every crossing made or updated its void.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "VoidRuns.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kCrossingSpacing = 1000;
constexpr double kSegmentLength = 3000;

// One wall along x crossed by `crossings` regenerated duct segments along y, walls and duct components
// stored as the one mapping.
std::unique_ptr<LoadedHost> WallCrossedBySegments(int crossings) {
    auto host = std::make_unique<LoadedHost>();
    Standin::Application& app = host->app;
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    wall->points = {{0, 0, 0}, {crossings * kCrossingSpacing, 0, 0}};
    wall->wall = {200, 3000};
    const auto across = [](int k) {
        const double x = (k + 0.5) * kCrossingSpacing;
        return std::array<WorldPt3, 2>{{{x, -kSegmentLength / 2, 2500}, {x, kSegmentLength / 2, 2500}}};
    };
    for (const MCObjectHandle segment : DrawSegments(app, crossings, across))
        app.SDK().ResetObject(segment);

    VWFC::Definitions::sVoidDefinition walls, ducts;
    walls.name = "Walls";
    walls.objectType = ObjectKinds::Wall;
    walls.discipline = 4;
    ducts.name = "Ducts";
    ducts.objectType = ObjectKinds::Parametric;
    ducts.objectName = "QV_DuctComponent";
    ducts.discipline = MEP::kDucting;
    StoreBuilding(app, {walls}, ducts);
    return host;
}

// Times the first run of the generation over the drawing, or with `update` its second.
void TimeDuctComponentVoids(benchmark::State& state, bool update) {
    const int crossings = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LoadedHost> host = WallCrossedBySegments(crossings);
        if (update)
            GenerateEveryMapping(host->app);
        state.ResumeTiming();
        const VoidSink* sink = GenerateEveryMapping(host->app);
        state.PauseTiming();
        const int64_t made = sink ? (update ? sink->UpdatedCount() : sink->CreatedCount()) : 0;
        if (made != crossings || (update && sink->CreatedCount() != 0))
            state.SkipWithError("not every crossing made or updated its void");
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * crossings);
}

void GenerateDuctComponentVoids(benchmark::State& state) {
    TimeDuctComponentVoids(state, false);
}
BENCHMARK(GenerateDuctComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void UpdateDuctComponentVoids(benchmark::State& state) {
    TimeDuctComponentVoids(state, true);
}
BENCHMARK(UpdateDuctComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
