#pragma once
// The array tool "qf_ArrayObject Tool": one click places one "VW_Array" with its type's defaults, through the
// host's point tool. The module registers no entry for it, so the host never offers it; arrays are made by
// converting a selection.

#include "host/VWExtensionTool.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

class ArrayObjectDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit ArrayObjectDefTool_EventSink(IVWUnknown* parent);
};

class ArrayObjectDefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit ArrayObjectDefTool(CallBackBlock* callbackBlock);

    TXString GetUniversalName() override { return "qf_ArrayObject Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new ArrayObjectDefTool_EventSink(parent);
    }
};

} // namespace Zeruzid
