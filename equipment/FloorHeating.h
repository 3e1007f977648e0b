#pragma once
// The floor heating object type "QV_FloorHeating" on a plan polygon path and its event sink. The module
// registers neither: they stand ready for a build that offers the floor heating.

#include "host/VWExtensionParametric.h"

namespace Zeruzid {

class FloorHeating_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    // Draws the object anew through its wrapper.
    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    EventResult OnAddState(const ParametricObjectState&) override { return kParametricEventResult_Done; }
    TXString OnGetToolName() const override { return "qf_FloorHeating Tool"; }
};

class FloorHeating : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit FloorHeating(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new FloorHeating_EventSink(parent);
    }
    // Offers the Object-Info pane only.
    void DefineSinks() override;

private:
    TXString fUniversalName;
};

} // namespace Zeruzid
