/*
 * Finds the selected objects and opens the association editor for the first of them. The editing
 * is a separate static method that takes just an object, so it can be called without a menu event
 * or a selection.
 */
#include "connectors/CMenu_ManageConnectorAssociations.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "services/SearchObjects.h"
#include "settings_dialogs/CMEPSettingsDialog_ConnectorAssociations.h"

namespace Zeruzid {

void CMenu_ManageConnectorAssociations_EventSink::DoInterface(int32_t) {
    const SearchObjects::Results selected = SearchObjects().Search(TraversalOptions::AllSelected);
    // The emptiness test must come before front(), which needs at least one element.
    if (!selected.empty())
        ManageConnectorAssociations(selected.front());
}

void CMenu_ManageConnectorAssociations_EventSink::ManageConnectorAssociations(MCObjectHandle object) {
    // The dialog's result is not examined, because nothing is left to do here after either OK or
    // Cancel.
    VWFC::VWUI::CMEPSettingsDialog_ConnectorAssociations(object).RunDialogLayout("");
}

CMenu_ManageConnectorAssociations::CMenu_ManageConnectorAssociations(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ManageConnectorAssociations", 0,
                      {"ManageConnectorAssociations", "menu_title", "menu_category", "menu_help"}) {}

const VWIID& CMenu_ManageConnectorAssociations::_GetIID() {
    return IID_CMenu_ManageConnectorAssociations;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ManageConnectorAssociations::CreateMenuEventSink() {
    return new CMenu_ManageConnectorAssociations_EventSink(this);
}

} // namespace Zeruzid
