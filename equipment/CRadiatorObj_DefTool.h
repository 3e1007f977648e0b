#pragma once
// The tool "qf_Radiator Tool": one click places one "QV_Radiator" with its type's defaults, through the
// host's point tool.

#include "equipment/EquipmentIdentifiers.h"
#include "host/VWExtensionTool.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

class CRadiatorObj_DefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit CRadiatorObj_DefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_Radiator") {}
};

class CRadiatorObj_DefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit CRadiatorObj_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CRadiatorObj_DefTool; }

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new CRadiatorObj_DefTool_EventSink(parent);
    }

private:
    TXString fUniversalName = "qf_Radiator Tool";
};

} // namespace Zeruzid
