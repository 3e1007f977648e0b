#pragma once
// The class legend tool "qf_ClassLegend Tool": one click places one "QV_ClassLegend" with its type's
// defaults, through the host's point tool.

#include "annotation/AnnotationIdentifiers.h"
#include "host/VWExtensionTool.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

class CClassLegendObj_DefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit CClassLegendObj_DefTool_EventSink(IVWUnknown* parent);
};

class CClassLegendObj_DefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit CClassLegendObj_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CClassLegendObj_DefTool; }

    TXString GetUniversalName() override { return "qf_ClassLegend Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new CClassLegendObj_DefTool_EventSink(parent);
    }
};

} // namespace Zeruzid
