// The void generation as a user meets it: N duct or pipe components drawn as their tools draw them
// (400 × 200 supply-air ducts, or DN50 pipes, 3 m long and regenerated with their bodies) cross one wall
// 1 m apart, the walls mapped as hosts of the components; or N DN50 risers 3 m high cross one slab on a
// square grid 1 m apart. A component's body is a mesh of many more faces than the 1 m extrusions of
// GenerateVoidsOneWall, a pipe's a hollow one, and every intersection's result is measured before it is
// converted, so these figures show what the components' bodies and that measuring cost beside the
// intersection itself. Generate... times the first run, which makes every void, and reports the saved
// drawing's growth by the voids ("saved_bytes_per_void"); Update... times a second run, which finds and
// updates each. A run's opening is the solid crossing of its outer section, so a pipe's void is a prism of
// its polygon, not the ring of its wall. The cost per crossing must stay flat (within 1.5x) from 50 to 500
// crossings; each stops with an error when not every crossing made or updated its void.
// UpdateMovedVoidsOneWall times the second run after every duct moved 300 mm along the wall, so that each
// void's break moves in a wall holding them all: its cost per void must stay flat (within 1.2x) from 250 to
// 2,000 voids.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "PipeNetwork.h"
#include "VoidHosts.h"
#include "VoidRuns.h"
#include "definitions/PipingSettings.h"
#include "standin/document/Document.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kCrossingSpacing = 1000;
constexpr double kSegmentLength = 3000;

// The components' definition: its name and discipline.
struct Components {
    const char* name;
    int16_t discipline;
};

// Draws `crossings` regenerated components through the host and returns their definition.
using DrawCrossings = std::function<Components(Standin::Application& app, int crossings)>;
// A change of the drawing between the first run and the timed second one, and whether the second run
// followed it.
struct ChangeDrawing {
    std::function<void(Standin::Application& app)> apply;
    std::function<bool(Standin::Application& app)> followed;
};

// The ends of a component along y across the wall at the k-th place.
std::array<WorldPt3, 2> AcrossWall(int k) {
    const double x = (k + 0.5) * kCrossingSpacing;
    return {{{x, -kSegmentLength / 2, 2500}, {x, kSegmentLength / 2, 2500}}};
}

Components DuctsThroughWall(Standin::Application& app, int crossings) {
    for (const MCObjectHandle segment : DrawSegments(app, crossings, AcrossWall))
        app.SDK().ResetObject(segment);
    return {"QV_DuctComponent", MEP::kDucting};
}

Components PipesThroughWall(Standin::Application& app, int crossings) {
    VWFC::Definitions::PipingSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
    for (int k = 0; k < crossings; ++k) {
        const auto [from, to] = AcrossWall(k);
        DN50Pipe(app, from, to);
    }
    return {"QV_PipeComponent", MEP::kPiping};
}

// The risers on a square grid, their middles in the slab's.
Components RisersThroughSlab(Standin::Application& app, int crossings) {
    VWFC::Definitions::PipingSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
    const int perRow = int(std::ceil(std::sqrt(double(crossings))));
    DrawSlab(app, perRow * kCrossingSpacing);
    const double middle = kSlabLevel + kSlabThickness / 2;
    for (int k = 0; k < crossings; ++k) {
        const double x = (k % perRow + 0.5) * kCrossingSpacing, y = (k / perRow + 0.5) * kCrossingSpacing;
        DN50Pipe(app, {x, y, middle - kSegmentLength / 2}, {x, y, middle + kSegmentLength / 2});
    }
    return {"QV_PipeComponent", MEP::kPiping};
}

void DrawWall(Standin::Application& app, int crossings) {
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    wall->points = {{0, 0, 0}, {crossings * kCrossingSpacing, 0, 0}};
    wall->wall = {200, 3000};
}

// The drawing of the crossings, walls and slabs stored as hosts of the components in one mapping.
std::unique_ptr<LoadedHost> CrossedDrawing(int crossings, bool wall, const DrawCrossings& draw) {
    auto host = std::make_unique<LoadedHost>();
    Standin::Application& app = host->app;
    if (wall)
        DrawWall(app, crossings);
    const Components drawn = draw(app, crossings);

    VWFC::Definitions::sVoidDefinition walls, slabs, components;
    walls.name = "Walls";
    walls.objectType = ObjectKinds::Wall;
    walls.discipline = 4;
    slabs.name = "Slabs";
    slabs.objectType = ObjectKinds::Parametric;
    slabs.objectName = "Slab";
    slabs.discipline = 5;
    components.name = "Components";
    components.objectType = ObjectKinds::Parametric;
    components.objectName = drawn.name;
    components.discipline = drawn.discipline;
    StoreBuilding(app, {walls, slabs}, components);
    return host;
}

// Times the first run of the generation over the drawing, or with `update` its second, after `change`.
void TimeComponentVoids(benchmark::State& state, bool wall, const DrawCrossings& draw, bool update,
                        const ChangeDrawing& change = {}) {
    const int crossings = int(state.range(0));
    double bytesPerVoid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LoadedHost> host = CrossedDrawing(crossings, wall, draw);
        if (update)
            GenerateEveryMapping(host->app);
        if (change.apply)
            change.apply(host->app);
        const double bytesBefore = double(host->app.Doc().SaveText().size());
        state.ResumeTiming();
        const VoidSink* sink = GenerateEveryMapping(host->app);
        state.PauseTiming();
        const int64_t made = sink ? (update ? sink->UpdatedCount() : sink->CreatedCount()) : 0;
        if (made != crossings || (update && sink->CreatedCount() != 0))
            state.SkipWithError("not every crossing made or updated its void");
        else if (change.followed && !change.followed(host->app))
            state.SkipWithError("not every void followed its run");
        if (!update)
            bytesPerVoid = (double(host->app.Doc().SaveText().size()) - bytesBefore) / double(crossings);
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * crossings);
    if (!update)
        state.counters["saved_bytes_per_void"] = bytesPerVoid;
}

void GenerateDuctComponentVoids(benchmark::State& state) {
    TimeComponentVoids(state, true, DuctsThroughWall, false);
}
BENCHMARK(GenerateDuctComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void UpdateDuctComponentVoids(benchmark::State& state) {
    TimeComponentVoids(state, true, DuctsThroughWall, true);
}
BENCHMARK(UpdateDuctComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr double kMoveAlongWall = 300;

// Every duct component moved along the wall, in one undo event.
void MoveDuctsAlongWall(Standin::Application& app) {
    app.SDK().SupportUndoAndRemove();
    for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
        if (object->kind == ObjectKinds::Parametric && object->universalName == "QV_DuctComponent")
            app.SDK().MoveObject(object, {kMoveAlongWall, 0, 0});
    app.SDK().EndUndoEvent();
}

// Every break of the wall stands where its moved duct crosses the wall.
bool EveryBreakMoved(Standin::Application& app) {
    for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing)) {
        if (object->kind != ObjectKinds::Wall)
            continue;
        for (const HostObject* held : Standin::Document::WallBreaks(object)) {
            const double past = std::fmod(held->wallBreak.offset, kCrossingSpacing);
            if (std::abs(past - (kCrossingSpacing / 2 + kMoveAlongWall)) > 1e-6)
                return false;
        }
    }
    return true;
}

void UpdateMovedVoidsOneWall(benchmark::State& state) {
    TimeComponentVoids(state, true, DuctsThroughWall, true, {MoveDuctsAlongWall, EveryBreakMoved});
}
BENCHMARK(UpdateMovedVoidsOneWall)->Arg(250)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

void GeneratePipeComponentVoids(benchmark::State& state) {
    TimeComponentVoids(state, true, PipesThroughWall, false);
}
BENCHMARK(GeneratePipeComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void UpdatePipeComponentVoids(benchmark::State& state) {
    TimeComponentVoids(state, true, PipesThroughWall, true);
}
BENCHMARK(UpdatePipeComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void GenerateRiserComponentVoids(benchmark::State& state) {
    TimeComponentVoids(state, false, RisersThroughSlab, false);
}
BENCHMARK(GenerateRiserComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void UpdateRiserComponentVoids(benchmark::State& state) {
    TimeComponentVoids(state, false, RisersThroughSlab, true);
}
BENCHMARK(UpdateRiserComponentVoids)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
