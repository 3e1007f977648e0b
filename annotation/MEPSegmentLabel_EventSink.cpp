/*
 * Handles the segment label's events by preparing the object and passing the real work on.
 * Recalculate settles parameters, host flag and text size before VWMEPLabelObj draws the label;
 * the other handlers declare extended properties and fill in a new plug-in style.
 */
#include "annotation/MEPSegmentLabel_EventSink.h"

#include "annotation/VWMEPLabelObj.h"
#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ISDK.h"
#include "services/UtilityText.h"

namespace Zeruzid {

using VWFC::PluginSupport::VWStyledParametricObj;

namespace {

// A label's texts smaller than this are raised to the readable size.
constexpr double kMinimumTextSize = 3.5;
constexpr double kReadableTextSize = 30;

// Declared before and after the point-object run.
constexpr sExtendedProperty kLeadingProperties[] = {
    BooleanProperty(49, true),
    BooleanProperty(54, false),
    BooleanProperty(55, false),
};
constexpr sExtendedProperty kTrailingProperties[] = {ByteProperty(81, 2)};

} // namespace

// The drawing step comes last because it works on the parameters and text settings the earlier
// steps leave on the label.
EventResult MEPSegmentLabel_EventSink::Recalculate() {
    const MCObjectHandle label = GetParametricHandle();
    VWFC::PluginSupport::ReadWithinTypeLimits(label);
    gSDK->SetObjectVariable(label, kObjectVariable_1160, TVariableBlock(false));
    Utility::SetMinimumFontSize(label, kMinimumTextSize, kReadableTextSize);
    VWFC::VWObjects::VWMEPLabelObj(label).RecalculateObject();
    return kParametricEventResult_Done;
}

EventResult MEPSegmentLabel_EventSink::OnInitXProperties(int32_t objectTypeID) {
    // The three groups are joined in the order given, so the point-object run stays between the
    // leading and trailing properties.
    SetExtendedProperties(
        objectTypeID, JoinedProperties({kLeadingProperties, kPointObjectProperties, kTrailingProperties}));
    return kParametricEventResult_Done;
}

// The handle here is the new style, not a label. The style map is applied before the default
// handling, whose result is the one returned.
EventResult MEPSegmentLabel_EventSink::OnFinalizeCreatePluginStyle() {
    const MCObjectHandle style = GetParametricHandle();
    VWStyledParametricObj::OnFinalizeCreatePluginStyle(style, VWFC::VWObjects::VWMEPLabelObj::GetStyleMap());
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(style);
}

} // namespace Zeruzid
