#pragma once
// The menu command "ConvertToArrayObject": turns the selection into one array object ("VW_Array") standing
// where the first selected object stands, whose profile group takes the selected objects as its reference
// objects, each on the array's origin in plan; the whole run is one undo event "Convert to array". The
// script routine "QV_ConvertToArray" runs the same conversion.

#include "host/VWExtensionMenu.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class CMenu_ConvertToArrayObject_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // Converts whatever item was chosen.
    void DoInterface(int32_t item) override;

    // Converts the selected objects of the first selected object's list that are no arrays, in the host's
    // order. With nothing selected the user is told so and nothing else happens; a selection of arrays only
    // changes nothing and opens no undo event. When the host makes no array, nothing moves.
    static void ConvertToArray();
};

class CMenu_ConvertToArrayObject : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ConvertToArrayObject(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CMenu_ConvertToArrayObject; }

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
