// Regenerating the circuit object of one circuit of 10 lighting fixtures in a drawing of N fixtures on 100
// power circuits (the other fixtures spread over the other 99). The regeneration reads the circuit's own
// members and never searches the drawing, so its cost must stay flat as the drawing grows.

#include "GridDevices.h"
#include "LoadedHost.h"
#include "connectors/SystemMembership.h"
#include "definitions/Systems.h"
#include "electrical/VWCircuitObj.h"
#include "host/ISDK.h"
#include "standin/document/Document.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using VWFC::Definitions::sSystem;

constexpr int kCircuits = 100;
constexpr int kDrawnDevices = 10;
constexpr const char* kCircuitType = "QV_ElectricalCircuit";
constexpr const char* kDeviceType = "QV_LightingFixture";

class CircuitDrawing {
public:
    CircuitDrawing(Standin::Application& app, int devices) : fApp(app) {
        fApp.ParametricTypes().EnsureType(kDeviceType);
        // The module's circuit object type when it registers one, else one with the parameters it reads.
        if (!fApp.ParametricTypes().EnsureType(kCircuitType))
            fApp.Doc().DefineParametricType({kCircuitType,
                                             "Circuit",
                                             {{"SystemID", 1, "-1", {}, {}, {}},
                                              {"RefreshControlpoints", 2, "FALSE", {}, {}, {}},
                                              {"AutoAlignTag", 2, "FALSE", {}, {}, {}},
                                              {"TagAlignment", 1, "-1", {}, {}, {}},
                                              {"Type", 4, "3", {}, {}, {}}}});
        std::vector<sSystem> circuits;
        for (int c = 0; c < kCircuits; ++c)
            circuits.push_back(Circuit(c));
        for (int k = 0; k < devices; ++k) {
            const size_t circuit = k < kDrawnDevices ? 0 : 1 + size_t(k) % (kCircuits - 1);
            Device(circuits[circuit], k);
        }
        fObject = fApp.Doc().CreateParametric(kCircuitType);
        VWFC::VWObjects::VWCircuitObj(fObject).SetSystemIndex(circuits[0].id);
    }

    MCObjectHandle Object() const { return fObject; }

private:
    sSystem Circuit(int index) {
        sSystem circuit;
        circuit.name = TXString("C" + std::to_string(index + 1));
        circuit.family = 0;
        circuit.familyType = 0;
        VWFC::Definitions::Systems::Add_(MEP::kElectrical, circuit, {});
        return circuit;
    }
    // A fixture on a 1 m grid with one power connector on the circuit.
    void Device(const sSystem& circuit, int index) {
        const MCObjectHandle connector = GridDevice(fApp, kDeviceType, index).connector;
        VWFC::VWObjects::SystemMembership::AssignToSystem(connector, MEP::kElectrical, circuit);
    }

    Standin::Application& fApp;
    MCObjectHandle fObject = nullptr;
};

size_t Tags(MCObjectHandle object) {
    size_t tags = 0;
    for (MCObjectHandle member = gSDK->FirstMemberObj(object); member; member = gSDK->NextObject(member))
        tags += gSDK->GetObjectType(member) == ObjectKinds::Text ? 1 : 0;
    return tags;
}

void RedrawCircuit(benchmark::State& state) {
    LoadedHost host;
    const CircuitDrawing drawing(host.app, int(state.range(0)));
    for (auto _ : state)
        VWFC::VWObjects::VWCircuitObj(drawing.Object()).RecalculateObject(true);
    if (Tags(drawing.Object()) != kDrawnDevices)
        state.SkipWithError("the circuit object does not tag every device of its circuit");
}
BENCHMARK(RedrawCircuit)->Name("CircuitRedraw")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
