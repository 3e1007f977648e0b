#pragma once
// Systems built for the benchmarks straight into the stores: a system of the discipline whose settings
// record lists `count` plug-in members, each with "__SystemIndex" and its own list naming the record back;
// members may be held, `perHolder` at a time, in the profile groups of plug-in objects as equipment holds
// its connectors.

#include "connectors/MEPSystemConnected.h"
#include "definitions/Systems.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "standin/document/Document.h"

inline constexpr const char* kBenchMemberType = "QV_BenchMember";
inline constexpr const char* kBenchHolderType = "QV_BenchHolder";

inline void DefineBenchTypes(Standin::Document& document) {
    document.DefineParametricType({kBenchMemberType,
                                   "Bench member",
                                   {{"__SystemIndex", 4, "-1", {}, {}, {}},
                                    {"System", 4, "", {}, {}, {}},
                                    {"__Family", 4, "0", {}, {}, {}}}});
    document.DefineParametricType({kBenchHolderType, "Bench holder", {{"Flow", 3, "0", {}, {}, {}}}});
}

inline VWFC::Definitions::sSystem SystemOf(Standin::Document& document, MEP::eDiscipline discipline,
                                           int count, int perHolder = 0) {
    using VWFC::PluginSupport::CMEPSystemConnected;
    VWFC::Definitions::sSystem system;
    system.name = "HW 1";
    system.family = 0;
    system.familyType = 0;
    VWFC::Definitions::Systems::Add_(discipline, system, {});
    MCObjectHandle settings = VWFC::Definitions::Systems::GetCreateRF_SystemSettings(discipline, system.id);
    CMEPSystemConnected members(settings);
    MCObjectHandle group = nullptr;
    for (int k = 0; k < count; ++k) {
        HostObject* member = document.CreateParametric(kBenchMemberType);
        if (perHolder > 0 && k % perHolder == 0) {
            group = gSDK->CreateGroup();
            gSDK->SetCustomObjectProfileGroup(document.CreateParametric(kBenchHolderType), group);
        }
        if (group)
            gSDK->AddObjectToContainer(member, group);
        VWFC::VWObjects::VWParametricObj(member).SetParamLong("__SystemIndex", system.id);
        CMEPSystemConnected memberSide(member);
        memberSide.Attach(settings);
        memberSide.Save();
        members.Attach(member);
    }
    members.Save();
    return system;
}
