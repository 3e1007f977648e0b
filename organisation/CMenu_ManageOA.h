#pragma once
// The menu command "ManageOperationArea": edits the operating areas of the first selected object and gives
// the edited list to every other selected object.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_ManageOA_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Without a selection: the canned alert, nothing else. Otherwise the operating-area dialog for the first
    // selected object, which stores its list on OK; then one undo event "Mange Operating Area" in which every
    // other selected object of its list, in the host's order, is recorded, given the first object's stored
    // list and regenerated, and the first object is regenerated last, so that it draws the areas it was just
    // given. A cancelled dialog touches nothing.
    void DoInterface(int32_t item) override;
};

class CMenu_ManageOA : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ManageOA(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
