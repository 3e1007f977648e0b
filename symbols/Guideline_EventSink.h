#pragma once
// The guideline's event sink: regeneration through VWGuidelineObj, the type's extended properties, the
// tool's name, and of the plug-in style events a new style taking the style map (the other events answer
// the host's defaults).

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class Guideline_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    // VWGuidelineObj::DrawObject on the event's object. Always 0.
    EventResult Recalculate() override;
    // The properties in their order, program variable 590 left as it is. Always 0.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return "qf_Guideline Tool"; }

    // A new style gets the style map (VWGuidelineObj::GetStyleMap). Answers the default.
    EventResult OnFinalizeCreatePluginStyle() override;
};

} // namespace Zeruzid
