#pragma once
// The menu command "ShowDisconnects": asks in its options dialog which disciplines to examine for
// disconnected objects and reads the choices on OK; it changes nothing in the drawing. The module does not
// register it.

#include "host/VWExtensionMenu.h"

#include <array>

namespace Zeruzid {

class CMenu_ShowDisconnects_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

    // The four choices of the last confirmed dialog (ducts, pipes, cable trays and conduits, electrical);
    // false after a cancelled one.
    const std::array<bool, 4>& GetChoices() const { return fChoices; }

private:
    std::array<bool, 4> fChoices{};
};

class CMenu_ShowDisconnects : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ShowDisconnects(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
