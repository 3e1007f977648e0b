#pragma once
// The void generation as the benchmarks run it: one mapping of hosts to colliders stored as the mappings
// dialog stores it, then item 2 of "ProvisionForVoids" with every mapping chosen.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogUser.h"
#include "voids/CMenu_ProvisionForVoids.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"

#include <vector>

using VoidSink = Zeruzid::CMenu_ProvisionForVoids_EventSink;

// The definitions and the mapping "Building" of the hosts' objects as hosts of the colliders', in one undo
// event.
inline void StoreBuilding(Standin::Application& app, std::vector<VWFC::Definitions::sVoidDefinition> hosts,
                          const VWFC::Definitions::sVoidDefinition& colliders) {
    VWFC::Definitions::sVoidMap building;
    building.name = "Building";
    for (const VWFC::Definitions::sVoidDefinition& host : hosts)
        building.hostDefinitions.push_back(host.identifier);
    building.colliderDefinitions = {colliders.identifier};
    hosts.push_back(colliders);
    app.SDK().SupportUndoAndRemove();
    VWFC::Definitions::CVoidDefinitions::Save(hosts);
    VWFC::Definitions::CVoidMappings::Set({building});
    app.SDK().EndUndoEvent();
}

// Runs the generation; the command's sink with the run's counts, null when it is missing.
inline const VoidSink* GenerateEveryMapping(Standin::Application& app) {
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        user.SetValue(6, "1");
        user.OK();
    });
    app.RunExtensionMenu("ProvisionForVoids", 2);
    IExtensionMenu* menu = app.FindExtensionMenu("ProvisionForVoids");
    return menu ? dynamic_cast<const VoidSink*>(menu->GetMenuEventSink()) : nullptr;
}
