#pragma once
// The menu command "ShowAllOperationArea": switches on every operating area of the plug-in objects in the
// group of kind 4 of the selected viewport. The module builds it but registers it nowhere.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_ShowAllOA_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // The canned alert when the first selected object is missing or no viewport; nothing when the viewport
    // keeps no group of kind 4. Otherwise every plug-in object among the group's members, in its order, gets
    // all its areas switched on, inside whatever undo event is open, without a regeneration.
    void DoInterface(int32_t item) override;
};

class CMenu_ShowAllOA : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ShowAllOA(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
