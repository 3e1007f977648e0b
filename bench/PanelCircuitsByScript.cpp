// A script reading every circuit of a panel of N circuits, as a user's script does: "QV_NumCircuits" once,
// then "QV_GetCircuit" for each position, each call through the host's script-function library. Another
// panel holds as many circuits again, so the stored list holds 2N. Each call decodes the one circuit it
// gives, found through the list's summary of each panel's circuits in panel order, so the cost per call
// must stay flat from 20 to 200 circuits.

#include "LoadedHost.h"
#include "definitions/Systems.h"

#include <benchmark/benchmark.h>

namespace {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;

constexpr int32_t kReadPanel = 1;
constexpr int32_t kOtherPanel = 2;

void StoreCircuits(int64_t perPanel) {
    VWFC::Definitions::TSystems circuits;
    for (int64_t k = 0; k < 2 * perPanel; ++k) {
        sSystem circuit;
        circuit.id = int32_t(k);
        circuit.number = int32_t(k + 1);
        circuit.family = 0;
        circuit.familyType = 0;
        circuit.name = TXString::Format("Circuit %lld", static_cast<long long>(k + 1));
        circuit.panelId = k % 2 == 0 ? kReadPanel : kOtherPanel;
        circuit.panelOrder = int32_t(perPanel - k / 2); // the panel's order runs against the stored one
        circuits.push_back(circuit);
    }
    Systems::Save_(MEP::kElectrical, circuits);
}

void ReadPanelCircuits(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    const int64_t count = state.range(0);
    StoreCircuits(count);
    int64_t read = 0;
    for (auto _ : state) {
        const Standin::ScriptCall counted =
            app.CallScriptRoutine("QV_NumCircuits", {{"PanelID", int64_t(kReadPanel)}});
        read = 0;
        for (int64_t position = 0; position < counted.result.GetArgumentLong(); ++position) {
            const Standin::ScriptCall call = app.CallScriptRoutine(
                "QV_GetCircuit", {{"PanelID", int64_t(kReadPanel)}, {"CircuitIndex", position}});
            read += call.result.GetArgumentLong() > 0 ? 1 : 0;
        }
    }
    if (read != count)
        state.SkipWithError("the script did not read every circuit of the panel");
    // One call a circuit, and the count.
    state.SetItemsProcessed(state.iterations() * (count + 1));
}
BENCHMARK(ReadPanelCircuits)->Name("PanelCircuitsByScript")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
