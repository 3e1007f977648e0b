#pragma once
// The menu command "DuctingSettings": runs the ducting settings dialog. The dialog stores its settings at
// OK and takes its changes back at Cancel itself, so the command reads nothing back.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_DuctSettings_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_DuctSettings : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_DuctSettings(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
