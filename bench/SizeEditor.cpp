// The ducting settings dialog's size editor used N times in a row on one material: the user chooses the
// first shipped material, then presses "New" and enters a size N times, each size going between those already
// listed. Each new size is put into its place in the material and in both size lists, the other rows left as
// they are, so the cost per size must stay flat as the material's sizes grow. Only the presses are timed, not
// the dialog's opening.

#include "LoadedHost.h"
#include "settings_dialogs/CDuctSettingsDialog.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

namespace {

using SettingsDialog = VWFC::VWUI::CMepSettingsDialog;

constexpr TControlID kEditorNominal = 6;
constexpr TControlID kEditorOuter = 8;

void AddSizes(benchmark::State& state) {
    LoadedHost host;
    const int count = int(state.range(0));
    int32_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.app.Dialogs().Respond([&](Standin::DialogUser& user) {
            user.Choose(SettingsDialog::kMaterialMenu, 1);
            const int32_t before = user.Browser(SettingsDialog::kDimensionSizeList)->GetRowCount();
            state.ResumeTiming();
            for (int k = 0; k < count; ++k) {
                // Outer sizes spread over the list, so that most go between sizes already listed.
                const int outer = 2 + (k * 7919) % (10 * count);
                host.app.Dialogs().RespondTo("NewDimension", [k, outer](Standin::DialogUser& editor) {
                    editor.SetValue(kEditorNominal, TXString("N") + TXString::ToStringInt(k));
                    editor.SetValue(kEditorOuter, TXString::ToStringInt(outer));
                    editor.OK();
                });
                user.Press(SettingsDialog::kNewDimension);
            }
            state.PauseTiming();
            added = user.Browser(SettingsDialog::kDimensionSizeList)->GetRowCount() - before;
            user.Cancel();
        });
        VWFC::VWUI::CDuctSettingsDialog().RunDialogLayout("");
        state.ResumeTiming();
    }
    if (added != count)
        state.SkipWithError("the size lists do not show every size added");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AddSizes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
