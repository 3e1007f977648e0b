// The command "CreateSystem" making a circuit of N selected lamps, each with one free power connector, on a
// family type that draws its circuits: every lamp joins the circuit and is regenerated, and the circuit
// object is drawn. The circuit is redrawn once for the command, not once per lamp, so the cost per lamp must
// stay flat as the circuit grows. Each iteration starts from a new drawing of N selected lamps (made outside
// the timing).

#include "SelectedLamps.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/VWCircuitObj.h"
#include "host/VCOMFunctions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void CreateCircuit(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::unique_ptr<LoadedHost> host;
    for (auto _ : state) {
        state.PauseTiming();
        host.reset();
        host = LampBench::SelectedLamps(count);
        state.ResumeTiming();
        LampBench::CreateCircuitOfSelected();
    }
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    if (!service ||
        service->GetSystemEquipment(MEP::kElectrical, service->GetActiveSystem(MEP::kElectrical)).size() !=
            size_t(count))
        state.SkipWithError("not every lamp joined the circuit");
    // Made (the host's regeneration of a new object and the reset that follows) and drawn once when the
    // command ended, however many lamps joined.
    const std::vector<MCObjectHandle> circuits = VWFC::VWObjects::VWCircuitObj::GetCircuitObjects();
    if (circuits.size() != 1 || circuits.front()->regenerations != 3)
        state.SkipWithError("the command did not draw one circuit object once");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CreateCircuit)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
