#pragma once
// The guideline type "QV_Guideline": placed at one point, it draws an axis cross through VWGuidelineObj. Of
// the providers it offers select-similar, and a pane of its parameters as the host's own pane shows them.

#include "host/VWExtensionParametric.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class Guideline : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit Guideline(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_Guideline; }

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override;
    void DefineSinks() override;

private:
    TXString fUniversalName;
};

} // namespace Zeruzid
