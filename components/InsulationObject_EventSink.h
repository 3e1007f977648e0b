#pragma once
// The event sink of the insulation and lining objects: a regenerate event draws the object's body through
// its wrapper; when the host defines the type the sink declares the type's extended properties; object
// states are only remembered.

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class InsulationObject_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    explicit InsulationObject_EventSink(IVWUnknown* parent) : VWParametric_EventSink(parent) {}

    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    EventResult OnAddState(const ParametricObjectState& state) override;

    int32_t LastStateType() const { return fLastState; }

private:
    int32_t fLastState = -1; // type of the last object state received
};

} // namespace Zeruzid
