// A click with the pipe tool in a building of N storeys stacked over one another: each storey a design layer
// 3 m above the one below, holding its slab of 30 × 20 m and its four outer walls, the top storey active. The
// cursor moves onto the edge of the slabs, where the slab and the front wall of every storey lie under it,
// and clicks: the stand-in looks for the object under the cursor among those its index of places finds
// there, one slab and one wall a storey, and tests each against its plan lines. The cost per storey must
// stay flat as the building grows.

#include "LoadedHost.h"
#include "standin/document/SlabObject.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr double kStoreyHeight = 3000;
constexpr double kStoreyWidth = 30000;
constexpr double kStoreyDepth = 20000;

// The storeys from the ground up; answers the top storey's slab.
HostObject* BuildStoreys(Standin::Application& app, int storeys) {
    Standin::Document& document = app.Doc();
    const std::vector<WorldPt3> outline{
        {0, 0, 0}, {kStoreyWidth, 0, 0}, {kStoreyWidth, kStoreyDepth, 0}, {0, kStoreyDepth, 0}};
    HostObject* slab = nullptr;
    for (int storey = 0; storey < storeys; ++storey) {
        HostObject* layer = document.CreateLayer(TXString("Storey " + std::to_string(storey + 1)));
        app.SDK().SetLayerElevation(layer, storey * kStoreyHeight, kStoreyHeight);
        slab = app.ParametricTypes().Create(Standin::SlabObject::kUniversalName, layer);
        Standin::Document::PathOf(slab)->points = outline;
        document.Changed(slab);
        app.SDK().ResetObject(slab);
        for (size_t side = 0; side < outline.size(); ++side) {
            HostObject* wall = document.CreateObject(ObjectKinds::Wall, layer);
            wall->points = {outline[side], outline[(side + 1) % outline.size()]};
            wall->wall = {200, kStoreyHeight};
            document.Changed(wall);
        }
        document.SetActiveLayer(layer);
    }
    return slab;
}

void ClickInStoreys(benchmark::State& state) {
    LoadedHost host;
    const int storeys = int(state.range(0));
    const HostObject* topSlab = BuildStoreys(host.app, storeys);
    if (!host.app.ChooseTool("qf_PipeComponent Tool"))
        state.SkipWithError("no pipe tool");
    // A first click works out the plan lines of what lies under the cursor, as after any change of it.
    const WorldPt3 onTheEdge{kStoreyWidth / 2, 0.05, 0};
    host.app.ToolMoveCursor(onTheEdge);
    for (auto _ : state) {
        host.app.ToolMoveCursor(onTheEdge);
        host.app.ToolClick(onTheEdge);

        state.PauseTiming();
        if (host.app.Tools().ObjectUnderCursor() != topSlab)
            state.SkipWithError("the click does not find the top storey's slab");
        host.app.ToolCancel();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * storeys);
}
BENCHMARK(ClickInStoreys)->Arg(6)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
