// The host's delete command over the N lamps of one power circuit whose family type draws its circuits:
// every lamp leaves the circuit before it goes, and the circuit object is redrawn once, when the last lamp
// is gone, not once per lamp over the lamps still on it; so the cost per lamp must stay flat as the circuit
// grows. Each iteration starts from a new drawing of N lamps put on the circuit by "CreateSystem" (made
// outside the timing).

#include "DeviceCommands.h"
#include "SelectedLamps.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "host/VCOMFunctions.h"
#include "standin/tools/SelectionEdits.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void DeleteCircuitDevices(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::unique_ptr<LoadedHost> host;
    int regenerations = 0;
    TimeOnNewDrawings(
        state,
        [&] {
            regenerations = LampBench::NewCircuitOfLamps(host, count);
            return host->app.Doc().Traverse(TraversalOptions::AllSelected);
        },
        [&](const std::vector<HostObject*>& lamps) { Standin::DeleteObjects(host->app, lamps, "Delete"); });
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    if (!service ||
        !service->GetSystemEquipment(MEP::kElectrical, service->GetActiveSystem(MEP::kElectrical)).empty())
        state.SkipWithError("the circuit still holds lamps");
    if (regenerations < 0 || LampBench::CircuitRegenerations() != regenerations + 1)
        state.SkipWithError("the command did not draw the circuit object once");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(DeleteCircuitDevices)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
