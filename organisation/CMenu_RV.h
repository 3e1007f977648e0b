#pragma once
// The menu command "Organisation - Drawing borders": opens the drawing-border manager. No registration
// entry of the module names it, so the host never offers it; a module that registers it gets the manager.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_RV_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Runs the manager once, whatever item was chosen; answers 0.
    void DoInterface(int32_t item) override;
};

class CMenu_RV : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_RV(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
