#pragma once
// The symbol object type "QV_SymbolObject": placed at one point, it draws its reference symbol and label
// symbol through VWSymbolObjectObj and is shown on further layers through the host's layer references. Its
// Object-Info pane and select-similar provider are offered as the host first asks for them.

#include "host/VWExtensionParametric.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class SymbolObject : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit SymbolObject(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_SymbolObject; }

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override;
    void DefineSinks() override;

private:
    TXString fUniversalName;
};

} // namespace Zeruzid
