#pragma once
// The menu command "Organisation - Records": opens the editor of the record mapping.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_OrganisationRecords_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Runs the organisation records dialog once; its answer is not used.
    void DoInterface(int32_t item) override;
};

class CMenu_OrganisationRecords : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_OrganisationRecords(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
