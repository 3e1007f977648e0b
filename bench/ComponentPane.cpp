// Showing the Object-Info pane of one duct segment group, as the host does whenever the selection changes:
// Activate, the pane's refresh (its pop-ups rebuilt from the definitions and the material service, labels,
// visibility and enabling of every row) and a transfer into each row. The drawing around the group holds N
// other groups; the pane reads only its own object, so its cost must not grow with the drawing.

#include "LoadedHost.h"

#include <benchmark/benchmark.h>

namespace {

HostObject* DrawDuctGroup(Standin::Application& app, double x) {
    HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
    path->points = {{x, 0, 2800}, {x + 1000, 0, 2800}};
    HostObject* group = app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
    HostObject* record = Standin::Document::ParametricRecord(group);
    Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "ComponentType"), "2");
    return group;
}

void ShowDuctPane(benchmark::State& state) {
    LoadedHost host;
    HostObject* shown = nullptr;
    for (int64_t i = 0; i < state.range(0); ++i)
        shown = DrawDuctGroup(host.app, double(i) * 1000);
    Standin::ObjectInfoPane& pane = host.app.ObjectInfo();
    if (!pane.Show(shown) || pane.Rows().size() < 60)
        state.SkipWithError("the duct's pane did not show its rows");
    for (auto _ : state) {
        pane.Show(shown);
        benchmark::DoNotOptimize(pane.Rows());
    }
    pane.Hide();
}
BENCHMARK(ShowDuctPane)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
