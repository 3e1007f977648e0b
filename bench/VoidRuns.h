#pragma once
// The void generation as the benchmarks run it: one mapping of hosts to colliders stored as the mappings
// dialog stores it, then item 2 of "ProvisionForVoids" with every mapping chosen.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogUser.h"
#include "voids/CMenu_ProvisionForVoids.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"

using VoidSink = Zeruzid::CMenu_ProvisionForVoids_EventSink;

// The two definitions and the mapping "Building" of the first's objects as hosts of the second's, in one
// undo event.
inline void StoreBuilding(Standin::Application& app, const VWFC::Definitions::sVoidDefinition& hosts,
                          const VWFC::Definitions::sVoidDefinition& colliders) {
    VWFC::Definitions::sVoidMap building;
    building.name = "Building";
    building.hostDefinitions = {hosts.identifier};
    building.colliderDefinitions = {colliders.identifier};
    app.SDK().SupportUndoAndRemove();
    VWFC::Definitions::CVoidDefinitions::Save({hosts, colliders});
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
