#pragma once
// The void's event sink: regeneration through VWVoidObj and the type's extended properties; the rest keep
// the host's defaults (a void has no tool, and a state change asks nothing of it).

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class Void_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    EventResult Recalculate() override;
    // Seven properties, program variable 590 set to 3, then six more. Always 0.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
};

} // namespace Zeruzid
