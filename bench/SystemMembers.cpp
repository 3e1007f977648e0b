// One more connector assigned to a system of N members, then the handles of the system's members: the
// settings record's list is read and rewritten whole at each save and every member is resolved from its
// reference number, so the cost per member must stay flat as the system grows.

#include "LoadedHost.h"
#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembership.h"
#include "definitions/Systems.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::PluginSupport::CMEPSystemConnected;
namespace Membership = VWFC::VWObjects::SystemMembership;

constexpr const char* kMemberType = "QV_BenchMember";

HostObject* NewMember(Standin::Document& document) {
    return document.CreateParametric(kMemberType);
}

// A piping system whose settings record lists `count` members, each listing the record back.
sSystem SystemOf(Standin::Document& document, int count) {
    document.DefineParametricType({kMemberType,
                                   "Bench member",
                                   {{"__SystemIndex", 4, "-1", {}, {}, {}},
                                    {"System", 4, "", {}, {}, {}},
                                    {"__Family", 4, "0", {}, {}, {}}}});
    sSystem system;
    system.name = "HW 1";
    system.family = 0;
    system.familyType = 0;
    Systems::Add_(MEP::kPiping, system, {});
    MCObjectHandle settings = Systems::GetCreateRF_SystemSettings(MEP::kPiping, system.id);
    CMEPSystemConnected members(settings);
    for (int k = 0; k < count; ++k) {
        HostObject* member = NewMember(document);
        VWFC::VWObjects::VWParametricObj(member).SetParamLong("__SystemIndex", system.id);
        CMEPSystemConnected memberSide(member);
        memberSide.Attach(settings);
        memberSide.Save();
        members.Attach(member);
    }
    members.Save();
    return system;
}

void SystemMembers(benchmark::State& state) {
    LoadedHost host;
    Standin::Document& document = host.app.Doc();
    const int count = int(state.range(0));
    const sSystem system = SystemOf(document, count);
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
