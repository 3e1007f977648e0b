#pragma once
// The menu command "ManageConnectorAssociations": opens the connector-association editor for the first
// selected object of the drawing; nothing without a selection. The editor stores its own changes. The
// module does not register it.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_ManageConnectorAssociations_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

    static void ManageConnectorAssociations(MCObjectHandle object);
};

class CMenu_ManageConnectorAssociations : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ManageConnectorAssociations(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
