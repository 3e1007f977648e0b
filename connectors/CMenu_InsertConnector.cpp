/*
 * Inserts a connector of the chosen kind into each selected object. The selection and the kind are
 * checked before the undo event opens, and the connector's definition is obtained before the first
 * object is touched. Each object is then handled on its own, so a refusal by one does not stop the
 * others.
 */
#include "connectors/CMenu_InsertConnector.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "services/SearchObjects.h"

namespace Zeruzid {

using VWFC::VWObjects::VWMEPConnectorObj;

namespace {

// Puts a new connector of the kind into the object's profile group. A group made for it that the object
// refuses (or that stays empty) is deleted with what it holds, so that nothing is left beside the object.
void InsertInto(MCObjectHandle object, MEP::eConnectorType kind, CUndoSupport& undo) {
    undo.AddBothSwapObject(object);
    MCObjectHandle group = gSDK->GetCustomObjectProfileGroup(object);
    const bool newGroup = group == nullptr;
    if (newGroup) {
        group = gSDK->CreateGroup();
        // The group is new, so it is recorded as an addition, unlike the object above, which
        // existed before.
        undo.AddAfterSwapObject(group);
        // The new group and connector are deselected, so that they do not join the user's
        // selection.
        gSDK->SetSelected(group, false);
    }
    // A group the object already had counts as installed from the start, so a connector that could
    // not be made never leads to its deletion.
    bool installed = !newGroup;
    if (const MCObjectHandle connector = VWMEPConnectorObj::Create(kind, -1)) {
        gSDK->SetSelected(connector, false);
        gSDK->AddObjectToContainer(connector, group);
        // A new group is handed over only after the connector is in it; without a connector this
        // is never reached and the empty group is deleted below.
        if (newGroup)
            installed = gSDK->SetCustomObjectProfileGroup(object, group);
    }
    if (!installed)
        gSDK->DeleteObject(group);
    gSDK->ResetObject(object);
}

} // namespace

MEP::eConnectorType CMenu_InsertConnector_EventSink::KindOfItem(int32_t item) {
    switch (item) {
    case 1:
        return MEP::kConnectorPipe;
    case 2:
        return MEP::kConnectorDuct;
    case 3:
        return MEP::kConnectorElectrical;
    case 4:
        return MEP::kConnectorCableCarrier;
    default:
        return MEP::kNotAConnector;
    }
}

void CMenu_InsertConnector_EventSink::DoInterface(int32_t item) {
    const MEP::eConnectorType kind = KindOfItem(item);
    SearchObjects search;
    // The results are taken once, before any group or connector is created, so the loop runs over
    // the objects selected at the start.
    const SearchObjects::Results selected = search.Search(TraversalOptions::AllSelected);
    if (selected.empty() || kind == MEP::kNotAConnector)
        return;
    CUndoSupport undo(kUndoMethod, "Insert Connectors");
    if (!gSDK->DefineCustomObject(VWMEPConnectorObj::UniversalName(kind), kDefineWithoutDialog))
        return;
    for (const MCObjectHandle object : selected)
        InsertInto(object, kind, undo);
}

CMenu_InsertConnector::CMenu_InsertConnector(CallBackBlock* callbackBlock)
    : VWExtensionMenu(
          callbackBlock, "InsertConnector", 0,
          {"InsertConnector", "menu_title", "menu_category", "menu_help"},
          {{"menu1", "menu_help"}, {"menu2", "menu_help"}, {"menu3", "menu_help"}, {"menu4", "menu_help"}}) {}

const VWIID& CMenu_InsertConnector::_GetIID() {
    return IID_CMenu_InsertConnector;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_InsertConnector::CreateMenuEventSink() {
    return new CMenu_InsertConnector_EventSink(this);
}

} // namespace Zeruzid
