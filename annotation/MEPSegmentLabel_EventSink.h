#pragma once
// The segment label's event sink: regeneration through VWMEPLabelObj, with the label's host flag 1160 off
// and a text size below 3.5 raised to 30 first; the type's extended properties; the label tool's name; of
// the plug-in style events, a new style getting the label's style map (the others answer the host's
// defaults).

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class MEPSegmentLabel_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    EventResult Recalculate() override;
    // The properties in declaration order; program variable 590 is left as it is. Always 0.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return "qf_MEP Segment Label Tool"; }

    EventResult OnFinalizeCreatePluginStyle() override;
};

} // namespace Zeruzid
