#pragma once
// The array object type "VW_Array": placed at one point, it repeats the objects of its profile group on a 3D
// grid through VWArrayObj. Its Object-Info pane, cursor handles, special groups and select-similar provider
// are offered as the host first asks for them.

#include "host/VWExtensionParametric.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class ArrayObject : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit ArrayObject(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_ArrayObject; }

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override;
    // The pane, the cursor handles, the special groups and the select-similar provider; no tag label.
    void DefineSinks() override;

private:
    TXString fUniversalName;
};

} // namespace Zeruzid
