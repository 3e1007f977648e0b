#pragma once
// The menu command "OEP": opens the panel management dialog, in which the user orders the circuits of the
// drawing's panels and re-assigns them; every change is one undo event, kept on OK and taken back on
// Cancel.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_OEP_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_OEP : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_OEP(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
