/*
 * Supplies what the host's menu extension needs for the "ElectricalSettings" command: its
 * description, passed on by the constructor, its interface id, and a new event sink, tied to this
 * menu, for each request.
 */
#include "settings_dialogs/CMenu_ElectricalSettings.h"

#include "settings_dialogs/SettingsDialogsIdentifiers.h"

namespace Zeruzid {

CMenu_ElectricalSettings::CMenu_ElectricalSettings(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ElectricalSettings", 4,
                      {"ElectricalSettings", "menu_title", "menu_category", "menu_help", 20, 28, 0}) {}

const VWIID& CMenu_ElectricalSettings::_GetIID() {
    return IID_CMenu_ElectricalSettings;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ElectricalSettings::CreateMenuEventSink() {
    return new CMenu_ElectricalSettings_EventSink(this);
}

} // namespace Zeruzid
