// Setting up the pipe tool in a plant room: 100 pumps, each with a pipe inlet and outlet and a duct
// connector, beside a network of N pipe segment groups (PipeNetwork.h). The set-up offers one hot spot per
// pipe connector and asks the host's index of types for the equipment, so that what it costs does not grow
// with the network. Without a network (0) it shows that part alone: the tool's own set-up and the pumps'
// hot spots.

#include "LoadedHost.h"
#include "PipeNetwork.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPumps = 100;
constexpr double kPumpSpacing = 1500;

// A connector of the type in the pump's profile group, at the offset and pointing along x (inlet and
// outlet) or up (the duct connector).
void AddConnector(Standin::HostSDK& sdk, MCObjectHandle group, const char* type, const WorldPt3& offset,
                  bool alongX) {
    const MCObjectHandle connector = sdk.CreateCustomObject(type, {}, 0);
    TransformMatrix matrix;
    if (alongX) { // x turned down, z along x
        matrix.v[0][0] = 0;
        matrix.v[0][2] = -1;
        matrix.v[2][0] = 1;
        matrix.v[2][2] = 0;
    }
    matrix.offset = offset;
    connector->matrix = matrix;
    sdk.AddObjectToContainer(connector, group);
}

// One row of pumps below the network.
void PlacePumps(Standin::Application& app) {
    Standin::HostSDK& sdk = app.SDK();
    for (int i = 0; i < kPumps; ++i) {
        const MCObjectHandle pump =
            sdk.CreateCustomObject("QV_MechanicalEquipment", {i * kPumpSpacing, -3000, 0}, 0);
        const MCObjectHandle group = sdk.CreateGroup();
        AddConnector(sdk, group, "QV_PipeConnector", {-300, 0, 400}, true);
        AddConnector(sdk, group, "QV_PipeConnector", {300, 0, 400}, true);
        AddConnector(sdk, group, "QV_DuctConnector", {0, 0, 900}, false);
        sdk.SetCustomObjectProfileGroup(pump, group);
    }
}

void PipeToolSetUp(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> groups = DrawNetwork(host.app, int(state.range(0)));
    PlacePumps(host.app);
    // The host files the drawing in its indexes at the first question after it was drawn.
    host.app.ChooseTool("qf_PipeComponent Tool");
    host.app.ReleaseTool();
    for (auto _ : state) {
        if (!host.app.ChooseTool("qf_PipeComponent Tool"))
            state.SkipWithError("no pipe tool");
        state.PauseTiming();
        if (host.app.Tools().HotSpots().size() != size_t(2 * kPumps))
            state.SkipWithError("not one hot spot per pipe connector");
        host.app.ReleaseTool();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(groups.size() + kPumps));
}
BENCHMARK(PipeToolSetUp)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
