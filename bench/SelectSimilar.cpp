// The command "QV_SelectSimilar", item 1, in a drawing of N duct segments of which every other follows one
// plug-in style: from a styled segment it visits every object of every layer and selects the N/2 styled
// ones. The cost per object must stay flat as the drawing grows. Each run is undone (outside the timing) so
// that every iteration starts from the same one selected segment and the undo journal does not grow.

#include "LoadedHost.h"

#include <benchmark/benchmark.h>

namespace {

HostObject* DrawDuct(Standin::Application& app, double y) {
    HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
    path->points = {{0, y, 2800}, {6000, y, 2800}};
    return app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
}

void SelectSimilarDucts(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    const int64_t count = state.range(0);
    HostObject* first = DrawDuct(app, 0);
    HostObject* style = app.Doc().CreatePluginStyle(first, "Supply main");
    for (int64_t k = 1; k < count; ++k) {
        HostObject* duct = DrawDuct(app, 1000.0 * double(k));
        if (k % 2 == 0)
            app.Doc().SetPluginStyle(duct, style);
    }
    app.SDK().DeselectAll();
    app.SDK().SetSelected(first, true);
    for (auto _ : state) {
        app.SDK().SupportUndoAndRemove();
        app.RunExtensionMenu("QV_SelectSimilar", 1);
        state.PauseTiming();
        app.SDK().UndoAndRemove();
        state.ResumeTiming();
    }
    app.SDK().SupportUndoAndRemove();
    app.RunExtensionMenu("QV_SelectSimilar", 1);
    int64_t selected = 0;
    for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
        selected += object->selected ? 1 : 0;
    app.SDK().UndoAndRemove();
    if (selected != count / 2)
        state.SkipWithError("the command did not select the styled half of the ducts");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SelectSimilarDucts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
