#include "annotation/ClassLegend_EventSink.h"

#include "annotation/VWClassLegendObj.h"
#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ISDK.h"

namespace Zeruzid {

using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::VWObjects::VWClassLegendObj;

namespace {

// A flag of the host's that the legend turns on on itself at every regeneration, passed on as it is.
constexpr int16_t kObjectVariable_800 = 800;
// The style setting of a parameter whose value the style fixes.
constexpr int16_t kSetByStyle = 1;

constexpr sExtendedProperty kProperties[] = {
    ByteProperty(81, 2),        BooleanProperty(49, true),  BooleanProperty(53, true),
    BooleanProperty(54, false), BooleanProperty(55, false), BooleanProperty(45, false),
};

// The legend inside the definition of the style the object follows; null when there is none.
MCObjectHandle StyleLegendOf(MCObjectHandle object) {
    const MCObjectHandle first = VWStyledParametricObj::StyleInstanceOf(object);
    return VWClassLegendObj::IsClassLegendObj(first) ? first : nullptr;
}

} // namespace

EventResult ClassLegend_EventSink::Recalculate() {
    const MCObjectHandle legend = GetParametricHandle();
    VWFC::PluginSupport::ReadWithinTypeLimits(legend);
    gSDK->SetObjectVariable(legend, kObjectVariable_800, TVariableBlock(true));
    VWClassLegendObj(legend).DrawObject();
    return kParametricEventResult_Done;
}

EventResult ClassLegend_EventSink::OnInitXProperties(int32_t objectTypeID) {
    SetExtendedProperties(objectTypeID, kProperties);
    return kParametricEventResult_Done;
}

EventResult ClassLegend_EventSink::OnFinalizeCreatePluginStyle() {
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle(GetParametricHandle(),
                                                              VWClassLegendObj::GetStyleMap());
}

EventResult ClassLegend_EventSink::OnUpdateStyledObject() {
    const MCObjectHandle legend = GetParametricHandle();
    int16_t setting = 0;
    if (gSDK->GetPluginStyleSetting(legend, "__ManageClasses", setting) && setting == kSetByStyle)
        if (const MCObjectHandle styleLegend = StyleLegendOf(legend); styleLegend && styleLegend != legend)
            VWClassLegendObj(legend).SetClasses(VWClassLegendObj(styleLegend).GetClasses());
    return VWStyledParametricObj::OnUpdateStyledObject_Default(legend);
}

} // namespace Zeruzid
