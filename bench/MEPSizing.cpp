// The command "MEPSizing" with the sizing method "Velocity" over N selected duct segment groups of the
// shipped galvanised rectangular duct, each carrying 2400 m³/h and drawn at 2000 x 1200: every group tries
// the material's candidates in order until one keeps the velocity within 5 m/s and is reset with it. The
// cost per component must stay flat as the selection grows. Each run is undone (outside the timing), so
// every iteration starts from the same sizes.

#include "LoadedHost.h"

#include "definitions/DuctSettings.h"
#include "host/VWParametricObj.h"
#include "settings_dialogs/CMEPSettingsDialog_ChooseMethod.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

namespace {

using Chooser = VWFC::VWUI::CMEPSettingsDialog_ChooseMethod;

HostObject* DrawSizedDuctGroup(Standin::Application& app, double y) {
    HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
    path->points = {{0, y, 2800}, {6000, y, 2800}};
    HostObject* duct = app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
    VWFC::VWObjects::VWParametricObj parametric(duct);
    for (const auto& [name, value] : {std::pair{"ComponentType", "2"},
                                      {"Material", "Galvanised rectangular duct"},
                                      {"Shape", "1"},
                                      {"Width", "2000"},
                                      {"Height", "1200"},
                                      {"Family", "0"},
                                      {"__Flow", "666666667"}})
        parametric.SetParamString(name, value);
    app.SDK().ResetObject(duct);
    app.SDK().SetSelected(duct, true);
    return duct;
}

// The chooser: "Velocity" ticked in the first run (the service keeps it), 5 m/s, OK.
void AnswerChooser(Standin::Application& app, bool tickVelocity) {
    app.Dialogs().Respond([tickVelocity](Standin::DialogUser& user) {
        if (tickVelocity)
            user.ClickCell(Chooser::kMethodList, 0, Chooser::kUseColumn);
        user.SetValue(Chooser::kVelocityField, "5");
        user.OK();
    });
}

void SizeDuctGroups(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    const int64_t count = state.range(0);
    // The ducting settings with the metric defaults, as a document gets them when it opens: velocities in
    // m/s, a maximum dimension ratio of 2.99.
    app.Doc().OpenUndoEvent();
    VWFC::Definitions::DuctSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
    app.Doc().EndUndoEvent();
    app.SDK().DeselectAll();
    std::vector<HostObject*> ducts;
    for (int64_t k = 0; k < count; ++k)
        ducts.push_back(DrawSizedDuctGroup(app, 1000.0 * double(k)));
    bool first = true;
    for (auto _ : state) {
        AnswerChooser(app, first);
        first = false;
        app.SDK().SupportUndoAndRemove();
        app.RunExtensionMenu("MEPSizing", 0);
        state.PauseTiming();
        app.SDK().UndoAndRemove();
        state.ResumeTiming();
    }
    AnswerChooser(app, first);
    app.RunExtensionMenu("MEPSizing", 0);
    for (HostObject* duct : ducts) {
        const VWFC::VWObjects::VWParametricObj parametric(duct);
        if (parametric.GetParamString("Width") != "150" || parametric.GetParamString("Height") != "1000") {
            state.SkipWithError("a duct group was not sized to 150 x 1000");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SizeDuctGroups)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
