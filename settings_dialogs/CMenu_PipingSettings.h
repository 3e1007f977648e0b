#pragma once
// The menu command "PipingSettings": runs the piping settings dialog.

#include "settings_dialogs/CPipingSettingsDialog.h"
#include "settings_dialogs/SettingsMenuEventSink.h"

namespace Zeruzid {

using CMenu_PipingSettings_EventSink = CSettingsMenu_EventSink<VWFC::VWUI::CPipingSettingsDialog>;

class CMenu_PipingSettings : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_PipingSettings(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
