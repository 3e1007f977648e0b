#pragma once
// The object definition "QV_Radiator" and the event sink it makes. Regeneration hands the object to its
// wrapper (VWRadiatorbj); the sink also declares the type's extended properties, names its tool and answers
// the host's plug-in style events, giving a new style the radiator's style map.

#include "equipment/EquipmentIdentifiers.h"
#include "host/ParametricEventSink.h"
#include "host/VWExtensionParametric.h"

namespace Zeruzid {

class CRadiatorObj_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    explicit CRadiatorObj_EventSink(IVWUnknown* parent) : VWParametric_EventSink(parent) {}

    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    EventResult OnAddState(const ParametricObjectState&) override { return kParametricEventResult_Done; }
    TXString OnGetToolName() const override { return "qf_Radiator Tool"; }

    // The host's plug-in style events, on the object the sink holds.
    EventResult OnCreatePluginStyle() override;
    EventResult OnEditPluginStyle() override;
    EventResult OnUpdateStyledObject() override;
    EventResult OnFinalizeUpdateStyledObject() override;
    // Gives the new style the radiator's style map, then answers the default.
    EventResult OnFinalizeCreatePluginStyle() override;
};

class CRadiatorObj : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit CRadiatorObj(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CRadiatorObj; }

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new CRadiatorObj_EventSink(parent);
    }
    // The Object-Info pane, then the select-similar provider.
    void DefineSinks() override;

private:
    TXString fUniversalName = "QV_Radiator";
};

} // namespace Zeruzid
