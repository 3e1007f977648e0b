// N separate two-point routes drawn one after another with a tool as a user draws them, in a drawing that
// starts empty and grows by each route: the cursor moved to the start and clicked there, moved to the end
// and clicked there, and the route completed. The routes lie 2 m apart in rows and meet nothing. With the
// duct routing tool each cursor move highlights and looks for crossings of the first leg and each
// completion makes a placeholder, whose creation event searches for its connections; with the pipe and
// duct component tools each completion makes a temporary run, searches for what it meets and makes the
// run. The cost per route must stay flat as the drawing grows.

#include "LoadedHost.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRoutesPerRow = 40;
constexpr double kSpacing = 3000;
constexpr double kRouteLength = 1000;

// The objects of the active layer made from the object type.
int64_t CountMade(Standin::Application& app, const TXString& objectType) {
    int64_t made = 0;
    for (HostObject* object : Standin::Document::Members(app.Doc().ActiveLayer()))
        if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object) &&
            VWFC::VWObjects::VWParametricObj(object).GetParametricName() == objectType)
            ++made;
    return made;
}

// One iteration draws all N routes into a fresh drawing; a second would draw them over the first.
void DrawSeparateRoutes(benchmark::State& state, const char* tool, const char* objectType) {
    LoadedHost host;
    const int count = int(state.range(0));
    if (!host.app.ChooseTool(tool))
        state.SkipWithError("no such tool");
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const double x = (i % kRoutesPerRow) * kSpacing;
            const double y = (i / kRoutesPerRow) * kSpacing;
            for (const WorldPt3& point : {WorldPt3{x, y, 0}, WorldPt3{x + kRouteLength, y, 0}}) {
                host.app.ToolMoveCursor(point);
                host.app.ToolClick(point);
            }
            host.app.ToolComplete();
        }
    }
    if (CountMade(host.app, objectType) != count)
        state.SkipWithError("not every route was made");
    state.SetItemsProcessed(state.iterations() * int64_t(count));
}
BENCHMARK_CAPTURE(DrawSeparateRoutes, DuctPlaceholder, "qf_DuctPlaceholder Tool", "QV_DuctPlaceholder")
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSeparateRoutes, PipeComponent, "qf_PipeComponent Tool", "QV_PipeComponent")
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSeparateRoutes, DuctComponent, "qf_DuctComponent Tool", "QV_DuctComponent")
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
