#pragma once
// The menu command "DuctingSettings": runs the ducting settings dialog.

#include "settings_dialogs/CDuctSettingsDialog.h"
#include "settings_dialogs/SettingsMenuEventSink.h"

namespace Zeruzid {

using CMenu_DuctSettings_EventSink = CSettingsMenu_EventSink<VWFC::VWUI::CDuctSettingsDialog>;

class CMenu_DuctSettings : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_DuctSettings(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
