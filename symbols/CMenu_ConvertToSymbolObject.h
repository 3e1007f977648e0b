#pragma once
// The menu command "ConvertToSymbolObject": replaces each selected symbol instance by a symbol object
// ("QV_SymbolObject") at its place, in its layer and class, with its symbol as reference symbol, its scale
// and copies of its records, and deletes the instance; the whole run is one undo event "Convert to
// SymbolObject". The script routine "QV_ConvertToSymbolObject" runs the same conversion.

#include "host/VWExtensionMenu.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class CMenu_ConvertToSymbolObject_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Converts whatever item was chosen.
    void DoInterface(int32_t item) override;

    // Converts the selected symbol instances of the layer being edited. With nothing selected the user is
    // told so and nothing else happens. An instance whose definition is missing, or for which the host makes
    // no symbol object, stays as it was. Tells the user, in a minor alert, how many instances were found,
    // converted or not. Answers 0.
    static int32_t ConvertToSymbolObject();
};

class CMenu_ConvertToSymbolObject : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ConvertToSymbolObject(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CMenu_ConvertToSymbolObject; }

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
