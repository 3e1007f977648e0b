#pragma once
// The menu command "QV_PathManager": opens the path manager dialog.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_PathManager_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Runs the path manager dialog once; its answer is not used.
    void DoInterface(int32_t item) override;
};

class CMenu_PathManager : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_PathManager(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
