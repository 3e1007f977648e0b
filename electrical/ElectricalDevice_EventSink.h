#pragma once
// The event sink every electrical device and panel type shares, told apart by the kind of device it
// carries: it regenerates an object through the wrapper of its kind (branch panels and switchboards first
// recompute the loads of every power panel), declares the types' extended properties, names the kind's
// tool and answers the plug-in style events with the device style map. Each object type's subclass only
// sets its kind; the generic electrical device (kind 17) uses this class itself.

#include "definitions/ElectricalTypes.h"
#include "host/ParametricEventSink.h"

namespace MEP::Electrical {

class ElectricalDevice_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    explicit ElectricalDevice_EventSink(IVWUnknown* parent);

    // The wrapper of the kind on the event's object, recalculated; 0 for kind 4 and unknown kinds.
    EventResult Recalculate() override;
    // Program variable 590 set to 3, then the device properties in order. Answers -12.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    EventResult OnSpecialEditID(int& editID) override;
    EventResult OnAddState(const ParametricObjectState& state) override;
    TXString OnGetToolName() const override;
    EventResult OnCreatePluginStyle() override;
    // Hands the host the device style map, then answers the default.
    EventResult OnFinalizeCreatePluginStyle() override;
    EventResult OnEditPluginStyle() override;
    // Copies the operating areas of the style's definition object when the style governs
    // "__ManageOperatingAreas", then answers the default.
    EventResult OnUpdateStyledObject() override;
    EventResult OnFinalizeUpdateStyledObject() override;

    eDeviceType GetDeviceType() const { return fDeviceType; }

protected:
    eDeviceType fDeviceType = kGenericElectricalDevice;
};

} // namespace MEP::Electrical
