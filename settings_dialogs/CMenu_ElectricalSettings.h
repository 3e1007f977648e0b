/*
 * Binds the shared settings-menu event sink to the electrical dialog through a template alias, so
 * the menu class holds no dialog code and adds only an identity and the creation of that sink.
 */
#pragma once
// The menu command "ElectricalSettings": runs the electrical settings dialog.

#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/SettingsMenuEventSink.h"

namespace Zeruzid {

using CMenu_ElectricalSettings_EventSink = CSettingsMenu_EventSink<VWFC::VWUI::CElectricalSettingsDialog>;

class CMenu_ElectricalSettings : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ElectricalSettings(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
