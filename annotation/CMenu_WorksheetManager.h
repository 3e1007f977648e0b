#pragma once
// The menu command "QV_WorksheetManager": the worksheet exchange with workbooks. Item 1 exports worksheets
// of the drawing into ".xlsx" workbooks, item 2 imports such workbooks back into the objects' records.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_WorksheetManager_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_WorksheetManager : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_WorksheetManager(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
