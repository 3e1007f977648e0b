#pragma once
// The event sink of the circuit object type. A circuit object draws over devices in plan coordinates, so it
// stays at the drawing origin without rotation: a move or turn of the user is taken back when the host
// reports it. Regenerating hands the object to the circuit wrapper; the type has no tool.

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class ElectricalCircuit_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    explicit ElectricalCircuit_EventSink(IVWUnknown* parent) : VWParametric_EventSink(parent) {}

    // Object variable 800 set, then the circuit wrapper's regeneration.
    EventResult Recalculate() override;
    // Program variable 590 set to 3, then the properties 18, 45, 47, 9 and 81. Answers -12.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    // States 1 and 2: the object is transformed back to the origin, unrotated.
    EventResult OnAddState(const ParametricObjectState& state) override;
    TXString OnGetToolName() const override { return {}; }
};

} // namespace Zeruzid
