#pragma once
// The symbol object tool "qf_SymbolObject Tool": one click places one "QV_SymbolObject" with its type's
// defaults, through the host's point tool.

#include "host/VWExtensionTool.h"
#include "host/VWToolDefaultPoint_EventSink.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class SymbolObjectDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit SymbolObjectDefTool_EventSink(IVWUnknown* parent);
};

class SymbolObjectDefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit SymbolObjectDefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_SymbolObjectDefTool; }

    TXString GetUniversalName() override { return "qf_SymbolObject Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new SymbolObjectDefTool_EventSink(parent);
    }
};

} // namespace Zeruzid
