#pragma once
// The symbol object's event sink: regeneration through VWSymbolObjectObj, or, for a layer reference the host
// shows on a further layer, a copy of its source's contents; the label kept in place when the object is
// turned or mirrored; a new number for a new or duplicated object; the type's extended properties; the
// tool's name; of the plug-in style events, a new style taking the style map and a styled object the style's
// further layers when the style sets them (the other events answer the host's defaults).

#include "host/ParametricEventSink.h"

namespace Zeruzid {

class SymbolObject_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    // A reference whose source is no plug-in object stays empty. Always 0.
    EventResult Recalculate() override;
    // The properties in their order, program variable 590 set to 3 among them. Always 0.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    // State 2 (turned or mirrored) moves the label back to where it stood; state 13 (added to the drawing)
    // clears "ID" and regenerates the object, which numbers it anew. Always 0.
    EventResult OnAddState(const ParametricObjectState& state) override;
    TXString OnGetToolName() const override { return "qf_SymbolObject Tool"; }

    // A new style gets the style map (VWSymbolObjectObj::GetStyleMap). Answers the default.
    EventResult OnFinalizeCreatePluginStyle() override;
    // Takes a copy of the "SymbolObject_Layers" record of the symbol object in the style's definition when
    // the style sets "numReferencedObjects"; nothing from a style whose first member is no symbol object or
    // has no such record. Answers the default in every case.
    EventResult OnUpdateStyledObject() override;
};

} // namespace Zeruzid
