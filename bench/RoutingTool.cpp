// Drawing a duct route beside N duct placeholders laid out in rows at a few heights: the duct routing tool
// is set up (collecting the offsets of all N), a route of four points is clicked with a cursor move before
// each click (highlighting, and the crossing search among the N filed by position at the first click) and
// completed (three placeholders made, each of which the update support connects by reading the path ends of
// all N). Its cost per placeholder must stay flat. SeparateRoutes.cpp measures many routes drawn in turn.

#include "DuctPlaceholders.h"
#include "LoadedHost.h"
#include "placeholders/VWMEPPlaceholderObj.h"

#include <benchmark/benchmark.h>

#include <set>
#include <vector>

namespace {

constexpr int kPerRow = 100;
constexpr double kLength = 1000;
constexpr double kRowSpacing = 500;

// The placeholders drawn without the host's creation events, at one of four heights by row.
std::vector<MCObjectHandle> DrawRows(Standin::Application& app, int count) {
    std::vector<MCObjectHandle> drawn;
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow;
        const double x = (i % kPerRow) * kLength;
        const double y = 5000 + row * kRowSpacing;
        const double z = 2400 + (row % 4) * 200;
        drawn.push_back(DrawDuctPlaceholder(app, {x, y, z}, {x + kLength - 10, y, z}));
    }
    return drawn;
}

void DrawRouteBeside(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> rows = DrawRows(host.app, int(state.range(0)));
    const std::set<MCObjectHandle> drawn(rows.begin(), rows.end());
    const WorldPt3 route[] = {{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}, {6000, 3000, 0}};
    for (auto _ : state) {
        if (!host.app.ChooseTool("qf_DuctPlaceholder Tool"))
            state.SkipWithError("no duct routing tool");
        for (const WorldPt3& point : route) {
            host.app.ToolMoveCursor(point);
            host.app.ToolClick(point);
        }
        host.app.ToolComplete();
        state.PauseTiming();
        host.app.ReleaseTool();
        const std::vector<MCObjectHandle> all =
            VWFC::VWObjects::VWMEPPlaceholderObj::GetAll(MEP::kDucting, 3);
        if (all.size() != rows.size() + 3)
            state.SkipWithError("the route did not make three placeholders");
        for (const MCObjectHandle placeholder : all)
            if (!drawn.count(placeholder))
                host.app.SDK().DeleteObject(placeholder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rows.size()));
}
BENCHMARK(DrawRouteBeside)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
