#pragma once
// The event sink that every point-placed equipment object type builds on: it declares the types' extended
// properties when the host defines a type and answers the host's plug-in style events, handing the host
// the equipment style map when a style is made. Regeneration, state tracking and the tool name belong to
// the sinks of the object types.

#include "frame/ExtendedPropertyList.h"
#include "host/ParametricEventSink.h"

#include <span>

namespace Zeruzid {

class MEPEquipment_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    // Program variable 590 set to 3, then the equipment properties in order. Always 0.
    EventResult OnInitXProperties(int32_t objectTypeID) override;

    // The plug-in style events, on the event's object (the new style's own instance for the two of a style
    // being made): the framework's answers, and the style map's settings when a style is made.
    EventResult OnCreatePluginStyle() override;
    EventResult OnFinalizeCreatePluginStyle() override;
    EventResult OnEditPluginStyle() override;
    EventResult OnUpdateStyledObject() override;
    EventResult OnFinalizeUpdateStyledObject() override;

protected:
    // The equipment properties in declaration order.
    static std::span<const sExtendedProperty> EquipmentProperties();
};

} // namespace Zeruzid
