#pragma once
// The menu command "Organisation - Objects": opens the organisation objects dialog.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_AOE_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Runs the organisation objects dialog once; its answer is not used.
    void DoInterface(int32_t item) override;
};

class CMenu_AOE : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_AOE(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
