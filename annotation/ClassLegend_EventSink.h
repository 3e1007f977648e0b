#pragma once
// The class legend's event sink: regeneration through VWClassLegendObj with the legend's host flag 800 on;
// the type's extended properties; the legend tool's name; of the plug-in style events, a new style getting
// the legend's style map and a legend following a style that sets "__ManageClasses" taking the style's
// class list (the other events answer the host's defaults).

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class ClassLegend_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    EventResult Recalculate() override;
    // The properties in declaration order; program variable 590 is left as it is. Always 0.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return "qf_ClassLegend Tool"; }

    EventResult OnFinalizeCreatePluginStyle() override;
    // Copies the class list of the legend in the style's definition when the style sets "__ManageClasses";
    // nothing is copied from a style whose first member is no legend. Answers the default in every case.
    EventResult OnUpdateStyledObject() override;
};

} // namespace Zeruzid
