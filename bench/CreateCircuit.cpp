// The command "CreateSystem" making a circuit of N selected lamps, each with one free power connector, on a
// family type that draws its circuits: every lamp joins the circuit and is regenerated, and the circuit
// object is drawn. The circuit is redrawn once for the command, not once per lamp, so the cost per lamp must
// stay flat as the circuit grows. Each iteration starts from a new drawing of N selected lamps (made outside
// the timing).

#include "GridDevices.h"
#include "LoadedHost.h"
#include "connectors/CMenu_CreateSystem.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "electrical/VWCircuitObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "standin/document/Document.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using VWFC::Definitions::sSystem;
using Zeruzid::CMenu_AddSystem_EventSink;

constexpr const char* kLampType = "QV_LightingFixture";
// The drawing's family type of the power family, which draws its circuits.
constexpr int32_t kPowerFamilyType = MEP::Electrical::kFamilyPower;

// A drawing of `count` selected lamps on a 1 m grid, each with one power connector in its profile group.
std::unique_ptr<LoadedHost> SelectedLamps(int64_t count) {
    auto host = std::make_unique<LoadedHost>();
    Standin::Application& app = host->app;
    app.ParametricTypes().EnsureType(kLampType);
    app.ParametricTypes().EnsureType("QV_ElectricalCircuit");
    app.SDK().SupportUndoAndRemove();
    VWFC::Definitions::FamilyTypes::GetCreateRF_ElectricalFamilyTypes();
    app.SDK().EndUndoEvent();
    for (int64_t k = 0; k < count; ++k) {
        app.SDK().SetSelected(GridDevice(app, kLampType, k).device, true);
    }
    return host;
}

void CreateCircuit(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::unique_ptr<LoadedHost> host;
    sSystem entered;
    entered.name = "L1";
    entered.family = 0;
    entered.familyType = kPowerFamilyType;
    for (auto _ : state) {
        state.PauseTiming();
        host.reset();
        host = SelectedLamps(count);
        state.ResumeTiming();
        CMenu_AddSystem_EventSink::CreateSystem(MEP::kElectrical, {entered, false},
                                                [](MEP::eDiscipline) { return std::nullopt; });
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
