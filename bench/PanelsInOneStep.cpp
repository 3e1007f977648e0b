// Steps over the panels of a drawing of N panels (PanelDrawing.h: N/10 switchboards feeding 9 branch panels
// each, 10 lighting fixtures on one circuit of every branch panel), every panel standing on the reference
// level "Level 1":
// - `PanelsRegeneratedInOneStep`: the electrical settings opened from their menu, "Level 1" edited to
//   another height and confirmed: every panel on the level is regenerated, and the loads of every panel
//   computed once, when the last panel was regenerated, not once for each panel over all the panels;
// - `ElectricalSettingsLevelAdded`: the electrical settings opened from their menu, a new level added and
//   confirmed: no device stands on the new level, so none is regenerated.
// Both must cost the same per panel as the panels grow.

#include "LoadedHost.h"
#include "PanelDrawing.h"
#include "definitions/CustomLevel.h"
#include "frame/UndoSupport.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "settings_dialogs/CMepSettingsDialog.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using PanelBench::kDeviceLoad;
using PanelBench::PanelDrawing;
using LevelEditor = VWFC::VWUI::CMEPSettingsDialog_NewLevel;
using SettingsDialog = VWFC::VWUI::CMepSettingsDialog;

constexpr int kDevicesEach = PanelBench::kCircuitSize;

// The drawing of the panels, each on "Level 1", with a circuit of fixtures on every branch panel.
struct PanelsOnALevel {
    PanelsOnALevel(Standin::Application& app, int panels)
        : drawing(app, panels / 10 * PanelBench::kBranchesEach * kDevicesEach,
                  size_t(panels / 10 * PanelBench::kBranchesEach), panels / 10) {
        VWFC::Definitions::sReferenceLevel level{-1, "Level 1", 3000};
        {
            CUndoSupport undo(21, "level");
            VWFC::Definitions::CustomLevel::Add(level);
        }
        for (const MCObjectHandle panel : drawing.Panels())
            VWFC::VWObjects::VWParametricObj(panel).SetParamString("ReferenceLevel",
                                                                   TXString::ToStringInt(level.id));
        VWFC::VWObjects::VWPanelObj::CalculatePanels();
    }
    PanelDrawing drawing;
};

// The level editor's answer to come: the name and the height typed, then OK.
void EnterLevel(Standin::Application& app, const std::string& name, int height) {
    app.Dialogs().RespondTo("NewLevel", [name, height](Standin::DialogUser& user) {
        user.SetValue(LevelEditor::kNameField, name.c_str());
        user.SetValue(LevelEditor::kHeightField, std::to_string(height).c_str());
        user.OK();
    });
}

void PanelsRegeneratedInOneStep(benchmark::State& state) {
    LoadedHost host;
    const int panels = int(state.range(0));
    const PanelsOnALevel drawing(host.app, panels);
    const int32_t regenerationsBefore = drawing.drawing.Panels().front()->regenerations;
    int height = 3000;
    for (auto _ : state) {
        height += 100;
        EnterLevel(host.app, "Level 1", height);
        host.app.Dialogs().Respond([](Standin::DialogUser& user) {
            user.SelectRows(SettingsDialog::kLevelList, {0});
            user.Press(SettingsDialog::kEditLevel);
            user.OK();
        });
        host.app.RunExtensionMenu("ElectricalSettings", 0);
    }
    if (drawing.drawing.Panels().front()->regenerations == regenerationsBefore)
        state.SkipWithError("the panels on the level were not regenerated");
    if (drawing.drawing.BoardsTotal() !=
        (panels / 10) * PanelBench::kBranchesEach * kDevicesEach * kDeviceLoad)
        state.SkipWithError("the switchboards do not show every device's load");
    state.SetItemsProcessed(state.iterations() * panels);
}
BENCHMARK(PanelsRegeneratedInOneStep)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void ElectricalSettingsLevelAdded(benchmark::State& state) {
    LoadedHost host;
    const int panels = int(state.range(0));
    const PanelsOnALevel drawing(host.app, panels);
    const int32_t regenerationsBefore = drawing.drawing.Panels().front()->regenerations;
    int added = 0;
    for (auto _ : state) {
        ++added;
        EnterLevel(host.app, "Level " + std::to_string(added + 1), 4000 + added);
        host.app.Dialogs().Respond([](Standin::DialogUser& user) {
            user.Press(SettingsDialog::kNewLevel);
            user.OK();
        });
        host.app.RunExtensionMenu("ElectricalSettings", 0);
    }
    if (VWFC::Definitions::CustomLevel::Get().size() != size_t(added + 1))
        state.SkipWithError("the levels were not added");
    if (drawing.drawing.Panels().front()->regenerations != regenerationsBefore)
        state.SkipWithError("a panel on another level was regenerated");
    state.SetItemsProcessed(state.iterations() * panels);
}
BENCHMARK(ElectricalSettingsLevelAdded)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
