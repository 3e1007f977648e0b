/*
 * Answers the host's events for a guideline: redrawing it, setting up its type and finishing a new
 * style. The handlers keep no state of their own; they work on the object from GetParametricHandle
 * or on the type id they are given.
 */
#include "symbols/Guideline_EventSink.h"

#include "frame/ExtendedPropertyList.h"
#include "frame/VWStyledParametricObj.h"
#include "symbols/VWGuidelineObj.h"

namespace Zeruzid {

using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::VWObjects::VWGuidelineObj;

namespace {

constexpr sExtendedProperty kGuidelineProperties[] = {
    BooleanProperty(49, true),  BooleanProperty(54, false), BooleanProperty(55, false),
    BooleanProperty(45, false), ByteProperty(81, 2),
};

} // namespace

EventResult Guideline_EventSink::Recalculate() {
    VWGuidelineObj(GetParametricHandle()).DrawObject();
    return kParametricEventResult_Done;
}

EventResult Guideline_EventSink::OnInitXProperties(int32_t objectTypeID) {
    SetExtendedProperties(objectTypeID, kGuidelineProperties);
    return kParametricEventResult_Done;
}

EventResult Guideline_EventSink::OnFinalizeCreatePluginStyle() {
    const MCObjectHandle object = GetParametricHandle();
    // The style map goes in before the default handling, whose result alone is returned to the
    // host.
    VWStyledParametricObj::OnFinalizeCreatePluginStyle(object, VWGuidelineObj::GetStyleMap());
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(object);
}

} // namespace Zeruzid
