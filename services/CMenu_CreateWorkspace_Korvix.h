#pragma once
// The menu command "QV_CW_Korvix": makes the plug-in's workspace, a copy of the current one with the
// plug-in's menu and tool palette.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_CreateWorkspace_Korvix_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_CreateWorkspace_Korvix : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_CreateWorkspace_Korvix(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
