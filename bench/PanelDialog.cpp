// The panel dialog "OEP" over a drawing of N lighting fixtures on 100 panels (circuits of 10 fixtures spread
// over 90 branch panels): one run opens the dialog from its menu, which recomputes every panel's loads,
// records the panels and every circuit's settings for undo, and fills both panel lists; the user then
// chooses the branch panel "BP1", whose circuits are listed with their loads read fixture by fixture, and
// cancels, which takes the set-up back. The panels stay 100 and a circuit's row reads only its own
// fixtures, so the cost per fixture must stay flat as the fixtures grow.

#include "LoadedHost.h"
#include "PanelDrawing.h"
#include "electrical/COEPDialog.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

namespace {

using VWFC::VWUI::COEPDialog;

void OpenAndChooseBranchPanel(benchmark::State& state) {
    LoadedHost host;
    const int devices = int(state.range(0));
    const PanelBench::PanelDrawing drawing(host.app, devices);
    // "BP1" holds every 90th circuit of 10 fixtures.
    const size_t expectedRows = size_t((devices / PanelBench::kCircuitSize - 1) / 90 + 1);
    size_t rows = 0;
    for (auto _ : state) {
        host.app.Dialogs().Respond([&rows](Standin::DialogUser& user) {
            user.SetValue(COEPDialog::kPowerPanels, "BP1");
            rows = size_t(user.Browser(COEPDialog::kPowerCircuits)->GetRowCount());
            user.Cancel();
        });
        host.app.RunExtensionMenu("OEP", 0);
    }
    if (rows != expectedRows)
        state.SkipWithError("the branch panel does not list its circuits");
    state.SetItemsProcessed(state.iterations() * devices);
}
BENCHMARK(OpenAndChooseBranchPanel)
    ->Name("PanelDialog")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
