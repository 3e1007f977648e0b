#pragma once
// The menu command "ConvertToMEPComponentGroup": registered with its three items, it does nothing.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_ConvertToMEPComponentGroup_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t) override {}
};

class CMenu_ConvertToMEPComponentGroup : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ConvertToMEPComponentGroup(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
