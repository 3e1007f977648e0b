#pragma once
// The array object's event sink: regeneration through VWArrayObj, the type's extended properties and the
// tool's name; state changes are left to the host.

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class ArrayObject_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    // VWArrayObj::Recalculate on the event's object; answers its result.
    EventResult Recalculate() override;
    // The properties in their order, program variable 590 set to 3 after the seventh. Answers -12.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return "qf_ArrayObject Tool"; }
};

} // namespace Zeruzid
