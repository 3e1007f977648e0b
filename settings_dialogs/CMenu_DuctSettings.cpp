/*
 * Connects the "DuctingSettings" command to the host's menu extension: the constructor passes the
 * command's description to the base class, and each request for an event sink creates a new one
 * tied to this menu.
 */
#include "settings_dialogs/CMenu_DuctSettings.h"

#include "settings_dialogs/SettingsDialogsIdentifiers.h"

namespace Zeruzid {

CMenu_DuctSettings::CMenu_DuctSettings(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "DuctingSettings", 4,
                      {"DuctingSettings", "menu_title", "menu_category", "menu_help", 20, 28, 0}) {}

const VWIID& CMenu_DuctSettings::_GetIID() {
    return IID_CMenu_DuctSettings;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_DuctSettings::CreateMenuEventSink() {
    return new CMenu_DuctSettings_EventSink(this);
}

} // namespace Zeruzid
