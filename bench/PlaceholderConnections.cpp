// Placeholder connections in drawings of N duct placeholders laid out in rows meeting end to start
// (PipeNetwork.h's snake), their connections stored on both sides as the update support stores them. A
// new placeholder's search and spreading each visit every placeholder once: their cost per placeholder must
// stay flat. A drag event's crossing search asks the host for the placeholders near the dragged one: its
// cost per event must not grow with the drawing.

#include "DuctPlaceholders.h"
#include "LoadedHost.h"
#include "PipeNetwork.h"
#include "connectors/MEPAssociation.h"
#include "placeholders/RouteLegs.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "standin/application/UpdateSupports.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using VWFC::PluginSupport::CMEPAssociation;
using VWFC::VWObjects::VWMEPPlaceholderObj;

// The chain drawn without the host's creation events, each placeholder listing the one before it at its
// start and the one after it at its end.
std::vector<MCObjectHandle> DrawChain(Standin::Application& app, int count) {
    const std::vector<MCObjectHandle> chain =
        DrawSnake(count, [&app](const WorldPt3& from, const WorldPt3& to) {
            return DrawDuctPlaceholder(app, from, to);
        });
    for (size_t index = 0; index < chain.size(); ++index) {
        CMEPAssociation store(chain[index]);
        if (index > 0)
            store.Attach(chain[index - 1], CMEPAssociation::kAtStart);
        if (index + 1 < chain.size())
            store.Attach(chain[index + 1], CMEPAssociation::kAtEnd);
        store.Save();
    }
    return chain;
}

WorldPt3 EndOf(MCObjectHandle placeholder) {
    return VWMEPPlaceholderObj(placeholder, true).GetConnectionSpots().back().AsWorldPt3();
}

// One more placeholder drawn on from the chain's end: the host's creation event has it search every
// placeholder and write both stores. It is deleted again outside the timing.
void CreatePlaceholderBeside(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> chain = DrawChain(host.app, int(state.range(0)));
    const WorldPt3 end = EndOf(chain.back());
    for (auto _ : state) {
        const MCObjectHandle added = VWMEPPlaceholderObj::Create(
            PathObject(host.app, end, {end.x, end.y - kRunLength, end.z}), MEP::kDucting);
        state.PauseTiming();
        if (CMEPAssociation(added).GetAttached(CMEPAssociation::kAtStart).size() != 1)
            state.SkipWithError("the new placeholder did not meet the chain's end");
        host.app.SDK().DeleteObject(added);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(chain.size()));
}
BENCHMARK(CreatePlaceholderBeside)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The user changes "FamilyType" at the chain's start: every other placeholder takes it and regenerates,
// in one undo event.
void SpreadAlongChain(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> chain = DrawChain(host.app, int(state.range(0)));
    VWFC::VWObjects::VWParametricObj first(chain.front());
    int value = 0;
    for (auto _ : state) {
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(chain.front());
        first.SetParamString("FamilyType", TXString::ToStringInt(++value % 2 + 1));
        host.app.ObjectUpdates().ParametersChanged(chain.front(), before);
    }
    if (VWFC::VWObjects::VWParametricObj(chain.back()).GetParamString("FamilyType") !=
        first.GetParamString("FamilyType"))
        state.SkipWithError("the family type did not reach the chain's end");
    state.SetItemsProcessed(state.iterations() * int64_t(chain.size()));
}
BENCHMARK(SpreadAlongChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One drag event of a placeholder lying beside the chain: where, shifted by the drag, it crosses a
// placeholder of its discipline that the host finds near its shifted ends, as the drag event asks.
void DragEventBeside(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> chain = DrawChain(host.app, int(state.range(0)));
    const VWFC::Math::VWPoint3D shift(0, -100, 0);
    const MCObjectHandle dragged = VWMEPPlaceholderObj::Create(
        PathObject(host.app, {-500, -2000, 2800}, {-500, -1000, 2800}), MEP::kDucting);
    const std::vector<VWFC::Math::VWPoint3D> moved = {VWFC::Math::VWPoint3D(-500, -2000, 2800) + shift,
                                                      VWFC::Math::VWPoint3D(-500, -1000, 2800) + shift};
    for (auto _ : state) {
        int crossings = 0;
        for (const MCObjectHandle other : VWMEPPlaceholderObj::GetNear(
                 MEP::kDucting, 3, moved, VWFC::PluginSupport::RouteLegs::kTolerance)) {
            VWFC::VWObjects::sIntersection first{{}, {}, dragged};
            VWFC::VWObjects::sIntersection second{{}, {}, other};
            bool atStart = false;
            bool atEnd = false;
            crossings +=
                other != dragged && VWMEPPlaceholderObj::DoCross(first, second, shift, atStart, atEnd);
        }
        benchmark::DoNotOptimize(crossings);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(chain.size()));
}
BENCHMARK(DragEventBeside)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
