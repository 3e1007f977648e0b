#pragma once
// The guideline tool "qf_Guideline Tool": one click places one "QV_Guideline" with its type's defaults,
// through the host's point tool.

#include "host/VWExtensionTool.h"
#include "host/VWToolDefaultPoint_EventSink.h"
#include "symbols/SymbolsIdentifiers.h"

namespace Zeruzid {

class Guideline_DefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit Guideline_DefTool_EventSink(IVWUnknown* parent);
};

class Guideline_DefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit Guideline_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_Guideline_DefTool; }

    TXString GetUniversalName() override { return "qf_Guideline Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new Guideline_DefTool_EventSink(parent);
    }
};

} // namespace Zeruzid
