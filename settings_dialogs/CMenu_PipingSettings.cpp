/*
 * Describes the "PipingSettings" command to the host's menu extension and gives its interface id;
 * the event sink is created anew on each request and receives this menu as its owner-side
 * argument.
 */
#include "settings_dialogs/CMenu_PipingSettings.h"

#include "settings_dialogs/SettingsDialogsIdentifiers.h"

namespace Zeruzid {

CMenu_PipingSettings::CMenu_PipingSettings(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "PipingSettings", 4,
                      {"PipingSettings", "menu_title", "menu_category", "menu_help", 20, 28, 0}) {}

const VWIID& CMenu_PipingSettings::_GetIID() {
    return IID_CMenu_PipingSettings;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_PipingSettings::CreateMenuEventSink() {
    return new CMenu_PipingSettings_EventSink(this);
}

} // namespace Zeruzid
