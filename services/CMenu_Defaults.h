#pragma once
// The menu command "QV_Defaults": installs the plug-in's document defaults on demand. Item 1 builds the
// default report worksheets (forced), item 2 installs the default IFC data mapping.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_Defaults_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_Defaults : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_Defaults(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
