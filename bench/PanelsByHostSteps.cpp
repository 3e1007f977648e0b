// Panels regenerated and placed as the host does it, outside any command of the module's that would open the
// batch of panel loads:
// - `PanelsResetByHost/N`: the host resets every panel of a drawing of N panels (PanelDrawing.h: N/10
//   switchboards feeding 9 branch panels each, 10 lamps on a circuit of every branch panel), one after
//   another, as vzhost's `regenerate` step does; each panel sums its own circuits anew and passes what
//   changed to the switchboard feeding it, so that N panels cost N sums of one panel, not N sums of every
//   panel;
// - `PanelsRegeneratedByHostStep/N`: vzhost's `regenerate` step naming every panel of a drawing of N panels
//   (N/4 switchboards feeding 3 branch panels each, 10 lamps on a circuit of every branch panel): the host's
//   reset of several objects in one step, framed by the notifications that a reset started and ended, the
//   panels summed once when the step ends;
// - `PanelsPlacedOneByOne/N`: N branch panels placed one by one, each with a tool step of its own (a click of
//   the branch panel tool, the panel made, numbered and regenerated), in a new drawing; the new panel sums
//   its own circuits alone, however many panels the drawing holds.
// - `PanelsPasted/N`: every panel of such a drawing of N panels copied and pasted in one step, as vzhost's
//   `copy-paste` step pastes them (one undo event; the copies told and reset in one reset step, so that the
//   panels are summed once, at its end); each copy is numbered anew and sums its own circuits, none.
// Each must cost the same per panel as the panels grow.

#include "LoadedHost.h"
#include "PanelDrawing.h"
#include "PlayerHost.h"

#include "standin/tools/SelectionEdits.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace {

using PanelBench::kDeviceLoad;
using PanelBench::PanelDrawing;

// A drawing of N panels (N/10 switchboards feeding 9 branch panels each, 10 lamps on a circuit of every
// branch panel), every panel summed.
PanelDrawing SummedPanels(Standin::Application& app, int panels) {
    PanelDrawing drawing(app, panels / 10 * PanelBench::kBranchesEach * PanelBench::kCircuitSize,
                         size_t(panels / 10 * PanelBench::kBranchesEach), panels / 10);
    VWFC::VWObjects::VWPanelObj::CalculatePanels();
    return drawing;
}

bool BoardsCountEveryLamp(const PanelDrawing& drawing, int panels) {
    return drawing.BoardsTotal() ==
           (panels / 10) * PanelBench::kBranchesEach * PanelBench::kCircuitSize * kDeviceLoad;
}

void PanelsResetByHost(benchmark::State& state) {
    LoadedHost host;
    const int panels = int(state.range(0));
    const PanelDrawing drawing = SummedPanels(host.app, panels);
    const std::vector<MCObjectHandle> all = drawing.Panels();
    const int32_t regenerationsBefore = all.front()->regenerations;
    for (auto _ : state)
        for (const MCObjectHandle panel : all)
            host.app.SDK().ResetObject(panel);
    if (all.front()->regenerations == regenerationsBefore)
        state.SkipWithError("the panels were not regenerated");
    if (!BoardsCountEveryLamp(drawing, panels))
        state.SkipWithError("the switchboards do not show every lamp's load");
    state.SetItemsProcessed(state.iterations() * panels);
}
BENCHMARK(PanelsResetByHost)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void PanelsPasted(benchmark::State& state) {
    LoadedHost host;
    const int panels = int(state.range(0));
    const PanelDrawing drawing = SummedPanels(host.app, panels);
    const std::vector<MCObjectHandle> all = drawing.Panels();
    size_t pasted = 0;
    for (auto _ : state) {
        pasted = Standin::PasteObjects(host.app, all, {0, -100000, 0}, "Paste").copies.size();
        state.PauseTiming();
        host.app.Doc().UndoLastEvent();
        state.ResumeTiming();
    }
    if (pasted != all.size())
        state.SkipWithError("the paste did not copy every panel");
    if (!BoardsCountEveryLamp(drawing, panels))
        state.SkipWithError("the paste changed the switchboards' sums");
    state.SetItemsProcessed(state.iterations() * panels);
}
BENCHMARK(PanelsPasted)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

constexpr int kBranchesOfFour = 3;

void PanelsRegeneratedByHostStep(benchmark::State& state) {
    const int panels = int(state.range(0));
    const int boards = panels / (kBranchesOfFour + 1);
    PlayerHost fresh;
    const PanelDrawing drawing(fresh.host.app, boards * kBranchesOfFour * PanelBench::kCircuitSize,
                               size_t(boards * kBranchesOfFour), boards, kBranchesOfFour);
    VWFC::VWObjects::VWPanelObj::CalculatePanels();
    const std::vector<MCObjectHandle> all = drawing.Panels();
    nlohmann::json names = nlohmann::json::array();
    for (size_t k = 0; k < all.size(); ++k) {
        const std::string name = "Panel-" + std::to_string(k + 1);
        fresh.host.app.SDK().SetObjectName(all[k], name.c_str());
        names.push_back(name);
    }
    const nlohmann::json step = {{"step", "regenerate"}, {"objects", names}};
    const int32_t regenerationsBefore = all.front()->regenerations;
    size_t played = 0;
    for (auto _ : state)
        fresh.player->PlayNumbered(++played, step);
    if (all.front()->regenerations == regenerationsBefore)
        state.SkipWithError("the panels were not regenerated");
    if (drawing.BoardsTotal() != boards * kBranchesOfFour * PanelBench::kCircuitSize * kDeviceLoad)
        state.SkipWithError("the switchboards do not show every lamp's load");
    state.SetItemsProcessed(state.iterations() * panels);
}
BENCHMARK(PanelsRegeneratedByHostStep)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

nlohmann::json PlaceOnePanel(int k) {
    return {{"step", "tool"},
            {"tool", "qf_BranchPanel Tool"},
            {"runs", {{{"points", {{2000.0 * (k % 10), 2000.0 * (k / 10)}}}}}}};
}

void PanelsPlacedOneByOne(benchmark::State& state) {
    const int panels = int(state.range(0));
    size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<PlayerHost> fresh;
        fresh.emplace();
        made = 0;
        state.ResumeTiming();
        for (int k = 0; k < panels; ++k) {
            const nlohmann::json report = fresh->player->PlayNumbered(size_t(k + 1), PlaceOnePanel(k));
            for (const nlohmann::json& run : report["runs"])
                made += run["created"].size();
        }
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    if (made != size_t(panels))
        state.SkipWithError("the steps did not place one panel each");
    state.SetItemsProcessed(state.iterations() * panels);
}
BENCHMARK(PanelsPlacedOneByOne)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
