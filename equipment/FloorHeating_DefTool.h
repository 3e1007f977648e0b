#pragma once
// The tool "qf_FloorHeating Tool", which places a floor heating in a picked space. The module does not
// register it.

#include "equipment/VWToolFloorHeating_EventSink.h"
#include "host/VWExtensionTool.h"

namespace Zeruzid {

class FloorHeating_DefTool_EventSink : public VWFC::PluginSupport::VWToolFloorHeating_EventSink {
public:
    using VWToolFloorHeating_EventSink::VWToolFloorHeating_EventSink;
};

class FloorHeating_DefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit FloorHeating_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return "qf_FloorHeating Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new FloorHeating_DefTool_EventSink(parent);
    }
};

} // namespace Zeruzid
