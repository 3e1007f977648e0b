// The duct system tool chosen on a system of N air terminals spread over a floor, then one redraw with the
// cursor over the first terminal: the set-up reads the system's members from its settings record and
// selects them, and the drawing frames them (their bounds read in one question from the host's index of
// places, which it keeps as the drawing changes) and ties each to its nearest predecessor through a plan
// grid. The cost per member must stay flat as the system grows. The test puts the terminal under the cursor,
// so that the stand-in's own search of the drawing under the cursor stays out of the figures.

#include "LoadedHost.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/MEPSystemConnected.h"
#include "definitions/Systems.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "standin/document/ParametricType.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::PluginSupport::CMEPSystemConnected;

void DefineTerminals(Standin::Application& app) {
    Standin::ParameterDefinition symbol;
    symbol.name = "Symbol";
    app.Doc().DefineParametricType({"QV_AirTerminal", "Air terminal", {symbol}});
}

// `count` points on a square grid of 3 m, each moved a little at random.
std::vector<WorldPt3> GridPoints(int count) {
    std::mt19937 random(27);
    std::uniform_real_distribution<double> jitter(-500, 500);
    const int side = int(std::ceil(std::sqrt(double(count))));
    std::vector<WorldPt3> points;
    for (int k = 0; k < count; ++k)
        points.push_back({3000.0 * (k % side) + jitter(random), 3000.0 * (k / side) + jitter(random), 0});
    return points;
}

// An air terminal at the point with one duct connector in its profile group; answers the connector.
MCObjectHandle Terminal(Standin::Application& app, const WorldPt3& at, MCObjectHandle& terminal) {
    terminal = app.Doc().CreateParametric("QV_AirTerminal");
    TransformMatrix matrix;
    matrix.offset = at;
    app.SDK().SetEntityMatrix(terminal, matrix);
    const MCObjectHandle group = app.SDK().CreateGroup();
    app.SDK().SetCustomObjectProfileGroup(terminal, group);
    const MCObjectHandle connector = app.SDK().CreateCustomObject("QV_DuctConnector", at, 0);
    app.SDK().AddObjectToContainer(connector, group);
    return connector;
}

// A supply system of `count` air terminals on the grid, each with one duct connector listed as a member of
// the system.
sSystem SystemOfTerminals(Standin::Application& app, int count, MCObjectHandle& first) {
    DefineTerminals(app);
    sSystem system;
    system.name = "Supply 1";
    system.family = 0;
    system.familyType = 0;
    Systems::Add_(MEP::kDucting, system, {});
    const MCObjectHandle settings = Systems::GetCreateRF_SystemSettings(MEP::kDucting, system.id);
    CMEPSystemConnected members(settings);
    for (const WorldPt3& at : GridPoints(count)) {
        MCObjectHandle terminal = nullptr;
        const MCObjectHandle connector = Terminal(app, at, terminal);
        if (!first)
            first = terminal;
        VWFC::VWObjects::VWParametricObj(connector).SetParamLong("__SystemIndex", system.id);
        CMEPSystemConnected memberSide(connector);
        memberSide.Attach(settings);
        memberSide.Save();
        members.Attach(connector);
    }
    members.Save();
    return system;
}

void SystemToolDraw(benchmark::State& state) {
    LoadedHost host;
    const int count = int(state.range(0));
    MCObjectHandle first = nullptr;
    const sSystem system = SystemOfTerminals(host.app, count, first);
    host.app.Tools().SetObjectUnderCursor(first);
    {
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
        service->SetActiveSystem(MEP::kDucting, system);
    }
    // The host files the drawing in its indexes at the first question after it was drawn.
    host.app.ChooseTool("qf_DuctSystem Tool");
    host.app.ReleaseTool();
    for (auto _ : state) {
        host.app.ChooseTool("qf_DuctSystem Tool");
        host.app.Tools().SetObjectUnderCursor(first);
        host.app.ToolMoveCursor({0, 0, 0});

        state.PauseTiming();
        if (host.app.Tools().Drawn().size() != size_t(count) - 1 || host.app.Tools().DrawnRects().size() != 1)
            state.SkipWithError("the tool does not draw a frame and a line for each member but the first");
        host.app.ReleaseTool();
        state.ResumeTiming();
    }
    state.counters["per_member"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(SystemToolDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same tool, chosen and drawn once, then the cursor moved over the first terminal again and again: a
// redraw with nothing changed reads no member and draws the frame and a line a member.
void SystemToolCursorMove(benchmark::State& state) {
    LoadedHost host;
    const int count = int(state.range(0));
    MCObjectHandle first = nullptr;
    const sSystem system = SystemOfTerminals(host.app, count, first);
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport>(Zeruzid::IID_IMEPSystemSupport)
        ->SetActiveSystem(MEP::kDucting, system);
    host.app.ChooseTool("qf_DuctSystem Tool");
    host.app.Tools().SetObjectUnderCursor(first);
    host.app.ToolMoveCursor({0, 0, 0});
    for (auto _ : state)
        host.app.ToolMoveCursor({0, 0, 0});
    if (host.app.Tools().Drawn().size() != size_t(count) - 1 || host.app.Tools().DrawnRects().size() != 1)
        state.SkipWithError("the tool does not draw a frame and a line for each member but the first");
    state.counters["per_member"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(SystemToolCursorMove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The duct system tool chosen on a system of one terminal beside N free terminals, each then joined with
// one click in the tool's add mode, the cursor moved onto it first (a redraw of the frame and the lines).
// The redraw draws a line a member, as the host forgets at each redraw what the tool drew, but reads no
// member: the tool keeps their frame and lines and grows them with each join. The cost per member joined
// must stay flat as the system grows, and so must the bytes of a join's undo level (`bytes`: the journal's
// estimate of its levels, the last 20 joins, per level), which holds what the join changed, not every
// member.
void JoinMembersOneClickAtATime(benchmark::State& state) {
    const int count = int(state.range(0));
    size_t levelBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LoadedHost host;
        MCObjectHandle first = nullptr;
        const sSystem system = SystemOfTerminals(host.app, 1, first);
        std::vector<MCObjectHandle> free;
        for (const WorldPt3& at : GridPoints(count + 1)) {
            MCObjectHandle terminal = nullptr;
            Terminal(host.app, {at.x, at.y + 1500, 0}, terminal);
            free.push_back(terminal);
        }
        free.pop_back();
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport>(Zeruzid::IID_IMEPSystemSupport)
            ->SetActiveSystem(MEP::kDucting, system);
        host.app.ChooseTool("qf_DuctSystem Tool");
        state.ResumeTiming();
        for (const MCObjectHandle terminal : free) {
            host.app.Tools().SetObjectUnderCursor(terminal);
            host.app.ToolMoveCursor({0, 0, 0});
            host.app.ToolClick({0, 0, 0});
        }
        state.PauseTiming();
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
        if (service->GetSystemEquipment(MEP::kDucting, system).size() != size_t(count) + 1)
            state.SkipWithError("not every terminal clicked joined the system");
        levelBytes = host.app.Doc().Journal().UndoableBytes() / std::min<size_t>(size_t(count), 20);
        host.app.ReleaseTool();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(levelBytes);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(JoinMembersOneClickAtATime)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
