#pragma once
// The menu command "QV_Wiki": shows the release information in the host's web dialog. It is not registered
// with the host.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_Wiki_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_Wiki : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_Wiki(CallBackBlock* callbackBlock);

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
