/*
 * Runs the options dialog and keeps its four answers in the event sink for later reading.
 */
#include "connectors/CMenu_ShowDisconnects.h"

#include "connectors/CShowDisconnectsDialog.h"
#include "connectors/ConnectorsIdentifiers.h"

namespace Zeruzid {

void CMenu_ShowDisconnects_EventSink::DoInterface(int32_t) {
    VWFC::VWUI::CShowDisconnectsDialog dialog;
    // Cleared before the dialog runs, so that a cancelled dialog leaves four false values instead
    // of the previous answers.
    fChoices = {};
    if (dialog.RunDialogLayout("") == kDialogResult_OK)
        dialog.GetSettings(fChoices[0], fChoices[1], fChoices[2], fChoices[3]);
}

CMenu_ShowDisconnects::CMenu_ShowDisconnects(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ShowDisconnects", 0,
                      {"ShowDisconnects", "menu_title", "menu_category", "menu_help"}) {}

const VWIID& CMenu_ShowDisconnects::_GetIID() {
    return IID_CMenu_ShowDisconnects;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ShowDisconnects::CreateMenuEventSink() {
    return new CMenu_ShowDisconnects_EventSink(this);
}

} // namespace Zeruzid
