// One more connector assigned to a system of N members, then the handles of the system's members: the
// settings record's list is read and rewritten whole at each save and every member is resolved from its
// reference number, so the cost per member must stay flat as the system grows.

#include "BenchSystems.h"
#include "LoadedHost.h"
#include "connectors/SystemMembership.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::PluginSupport::CMEPSystemConnected;
namespace Membership = VWFC::VWObjects::SystemMembership;

HostObject* NewMember(Standin::Document& document) {
    return document.CreateParametric(kBenchMemberType);
}

void SystemMembers(benchmark::State& state) {
    LoadedHost host;
    Standin::Document& document = host.app.Doc();
    const int count = int(state.range(0));
    DefineBenchTypes(document);
    const sSystem system = SystemOf(document, MEP::kPiping, count);
    MCObjectHandle settings = Systems::GetCreateRF_SystemSettings(MEP::kPiping, system.id);
    std::vector<MCObjectHandle> members;
    for (auto _ : state) {
        HostObject* added = NewMember(document);
        Membership::AssignToSystem(added, MEP::kPiping, system);
        CMEPSystemConnected(settings).GetAttached(members);
        benchmark::DoNotOptimize(members.data());

        state.PauseTiming();
        if (members.size() != size_t(count) + 1)
            state.SkipWithError("the system does not list its members and the new one");
        Membership::RemoveFromSystem(added, MEP::kPiping);
        host.app.SDK().DeleteObject(added);
        state.ResumeTiming();
    }
    state.counters["per_member"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(SystemMembers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
