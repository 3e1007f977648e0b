/*
 * Connects a menu command to the path manager dialog by way of the event sink that the menu object
 * creates.
 */
#include "services/CMenu_PathManager.h"

#include "services/CPathManagerDialog.h"
#include "services/ServicesIdentifiers.h"

namespace Zeruzid {

void CMenu_PathManager_EventSink::DoInterface(int32_t) {
    // A new dialog is built for each call, so no control or event map carries over from an earlier
    // run.
    VWFC::VWUI::CPathManagerDialog dialog;
    dialog.RunDialogLayout("");
}

CMenu_PathManager::CMenu_PathManager(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "QV_PathManager", 0,
                      {"PathManager", "menu_title", "menu_category", "menu_help", 26, 28, 0}) {}

const VWIID& CMenu_PathManager::_GetIID() {
    return IID_CMenu_PathManager;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_PathManager::CreateMenuEventSink() {
    return new CMenu_PathManager_EventSink(this);
}

} // namespace Zeruzid
