// The void generation over N crossings: rows of 10 m walls, each crossed by ten ducts of its own (400 × 200
// extrusions), the rows far apart, one mapping of walls as hosts and extrusions as colliders. A plain
// comparison of every wall with every duct would grow with the square of N; the colliders' plan grid lets
// a wall meet only the ducts near it, so the cost per crossing must stay flat (within 1.5x) from 1,000 to
// 10,000 crossings. GenerateVoids makes every void (each a break of its wall); RegenerateVoids runs again
// over a drawing where every crossing has its void already, finds each through the lookup of existing voids
// and updates it. GenerateVoidsOneWall puts N ducts through one wall, then runs the generation again: every
// intersection must work on the wall's own body, not on its body with the breaks made so far, so the cost
// per crossing stays flat (within 1.5x) from 50 to 500 crossings in one wall. Each stops with an error when
// not every crossing was counted.

#include "LoadedHost.h"
#include "VoidRuns.h"
#include "host/VWExtrudeObj.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kDuctsPerWall = 10;
constexpr double kWallLength = 10000;
constexpr double kWallRowSpacing = 20000; // far beyond a wall's reach
constexpr double kDuctSpacing = 1000;     // along the one long wall, 600 clear between two ducts

void DrawWall(Standin::Application& app, const WorldPt3& start, double length = kWallLength) {
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    wall->points = {start, {start.x + length, start.y, 0}};
    wall->wall = {200, 3000};
}

// A 400 × 200 duct 1 m long across the wall at x, 2.5 m up.
void DrawDuct(Standin::Application& app, double x, double y) {
    const MCObjectHandle profile = app.SDK().CreateRectangle({-200, 100}, {200, -100});
    VWFC::VWObjects::VWExtrudeObj(profile, {x, y - 500, 2500}, {x, y + 500, 2500});
}

void StoreWallsAndDucts(Standin::Application& app) {
    VWFC::Definitions::sVoidDefinition walls;
    walls.name = "Walls";
    walls.objectType = ObjectKinds::Wall;
    walls.discipline = 4;
    VWFC::Definitions::sVoidDefinition ducts;
    ducts.name = "Ducts";
    ducts.objectType = ObjectKinds::Extrude;
    ducts.discipline = 2;
    StoreBuilding(app, walls, ducts);
}

// A drawing of `crossings` crossings (rounded up to whole walls) in a square of rows.
std::unique_ptr<LoadedHost> CrossingsDrawing(int crossings) {
    auto host = std::make_unique<LoadedHost>();
    const int walls = (crossings + kDuctsPerWall - 1) / kDuctsPerWall;
    const int perRow = int(std::ceil(std::sqrt(double(walls))));
    for (int i = 0; i < walls; ++i) {
        const double x = (i % perRow) * (kWallLength + kWallRowSpacing);
        const double y = (i / perRow) * kWallRowSpacing;
        DrawWall(host->app, {x, y, 0});
        for (int duct = 0; duct < kDuctsPerWall; ++duct)
            DrawDuct(host->app, x + (duct + 0.5) * kWallLength / kDuctsPerWall, y);
    }
    StoreWallsAndDucts(host->app);
    return host;
}

// One wall crossed by `crossings` ducts.
std::unique_ptr<LoadedHost> OneWallDrawing(int crossings) {
    auto host = std::make_unique<LoadedHost>();
    DrawWall(host->app, {0, 0, 0}, crossings * kDuctSpacing);
    for (int duct = 0; duct < crossings; ++duct)
        DrawDuct(host->app, (duct + 0.5) * kDuctSpacing, 0);
    StoreWallsAndDucts(host->app);
    return host;
}

int64_t Crossings(const benchmark::State& state) {
    return (state.range(0) + kDuctsPerWall - 1) / kDuctsPerWall * kDuctsPerWall;
}

void GenerateVoids(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LoadedHost> host = CrossingsDrawing(int(state.range(0)));
        state.ResumeTiming();
        const VoidSink* sink = GenerateEveryMapping(host->app);
        state.PauseTiming();
        if (!sink || sink->CreatedCount() != Crossings(state))
            state.SkipWithError("not every crossing made its void");
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Crossings(state));
}
BENCHMARK(GenerateVoids)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void RegenerateVoids(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LoadedHost> host = CrossingsDrawing(int(state.range(0)));
        GenerateEveryMapping(host->app);
        host->app.ClearAlerts();
        state.ResumeTiming();
        const VoidSink* sink = GenerateEveryMapping(host->app);
        state.PauseTiming();
        if (!sink || sink->UpdatedCount() != Crossings(state) || sink->CreatedCount() != 0)
            state.SkipWithError("not every crossing updated its void");
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Crossings(state));
}
BENCHMARK(RegenerateVoids)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void GenerateVoidsOneWall(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LoadedHost> host = OneWallDrawing(int(state.range(0)));
        state.ResumeTiming();
        const VoidSink* sink = GenerateEveryMapping(host->app);
        const bool created = sink && sink->CreatedCount() == state.range(0);
        GenerateEveryMapping(host->app);
        state.PauseTiming();
        if (!created || sink->UpdatedCount() != state.range(0) || sink->CreatedCount() != 0)
            state.SkipWithError("not every crossing made and updated its void");
        host.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GenerateVoidsOneWall)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
