#pragma once
// The menu command "ReplaceSymbol": with something selected it runs the replace-symbol dialog, which does
// its work itself (CReplaceSymbolDialog); with nothing selected the user is told so and no dialog opens.

#include "host/VWExtensionMenu.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class CMenu_ReplaceSymbol_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Whatever item was chosen.
    void DoInterface(int32_t item) override;
};

class CMenu_ReplaceSymbol : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ReplaceSymbol(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CMenu_ReplaceSymbol; }

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
