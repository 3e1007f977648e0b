#pragma once
// The menu command "InsertConnector": gives each selected object one new connector object of the chosen
// kind (item 1 pipe, 2 duct, 3 electrical, 4 cable carrier) at (0, 0) with no family, in the object's
// profile group, which is made when the object has none. One undo event "Insert Connectors".

#include "definitions/MEPTypes.h"
#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_InsertConnector_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

    // The connector kind of a menu item; kNotAConnector for an item the menu does not have.
    static MEP::eConnectorType KindOfItem(int32_t item);
};

class CMenu_InsertConnector : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_InsertConnector(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
