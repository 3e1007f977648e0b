// The panel dialog "OEP" over a drawing of N lighting fixtures on 100 panels (circuits of 10 fixtures spread
// over 90 branch panels): one run opens the dialog from its menu, which recomputes every panel's loads,
// records the panels and every circuit's settings for undo, and fills both panel lists; the user then
// chooses the branch panel "BP1", whose circuits are listed with their loads read fixture by fixture, and
// cancels, which takes the set-up back. The panels stay 100 and a circuit's row reads only its own
// fixtures, so the cost per fixture must stay flat as the fixtures grow.

#include "LoadedHost.h"
#include "PanelDrawing.h"
#include "electrical/COEPDialog.h"
#include "electrical/COEP_Assign.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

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

// The drawing's circuits all on "BP1": the dialog opened from its menu, "BP1" chosen, every circuit
// selected and re-assigned to "BP2" through the panel chooser, and OK. Each circuit is stored once with its
// new panel and the panels' loads are recomputed once for the command, so the cost per fixture moved must
// stay flat as the circuits grow. Each iteration starts from a new drawing (made outside the timing).
void ReassignEveryCircuit(benchmark::State& state) {
    const int devices = int(state.range(0));
    const size_t circuits = size_t(devices / PanelBench::kCircuitSize);
    std::unique_ptr<LoadedHost> host;
    std::unique_ptr<PanelBench::PanelDrawing> drawing;
    for (auto _ : state) {
        state.PauseTiming();
        drawing.reset();
        host.reset();
        host = std::make_unique<LoadedHost>();
        drawing = std::make_unique<PanelBench::PanelDrawing>(host->app, devices, 1);
        host->app.Dialogs().RespondTo("Assign panel", [](Standin::DialogUser& user) {
            user.SetValue(VWFC::VWUI::COEP_Assign::kPanels, "BP2");
            user.OK();
        });
        host->app.Dialogs().Respond([circuits](Standin::DialogUser& user) {
            user.SetValue(COEPDialog::kPowerPanels, "BP1");
            std::vector<int32_t> rows(circuits);
            std::iota(rows.begin(), rows.end(), 0);
            user.SelectRows(COEPDialog::kPowerCircuits, rows);
            user.Press(COEPDialog::kPowerReassign);
            user.OK();
        });
        state.ResumeTiming();
        host->app.RunExtensionMenu("OEP", 0);
    }
    if (!drawing || !VWFC::VWObjects::VWPanelObj::GetAssignedCircuits(drawing->BranchId(0)).empty() ||
        VWFC::VWObjects::VWPanelObj::GetAssignedCircuits(drawing->BranchId(1)).size() != circuits)
        state.SkipWithError("the circuits did not move to the other branch panel");
    state.SetItemsProcessed(state.iterations() * devices);
}
BENCHMARK(ReassignEveryCircuit)->Name("PanelReassign")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
