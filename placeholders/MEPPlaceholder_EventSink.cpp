/*
 * Hands the host's regenerate, type-setup and tool-name events to shared helpers; of these, only
 * the tool name uses the sink's discipline.
 */
#include "placeholders/MEPPlaceholder_EventSink.h"

#include "components/PathObjectProperties.h"
#include "frame/ParameterLimits.h"
#include "placeholders/VWMEPPlaceholderObj.h"

namespace Zeruzid {

namespace {

using VWFC::VWObjects::VWMEPPlaceholderObj;

} // namespace

EventResult MEPPlaceholder_EventSink::Recalculate() {
    VWFC::PluginSupport::ReadWithinTypeLimits(GetParametricHandle());
    // Built after the limits step, on the same handle; false asks for the full wrapper, while the
    // drag code passes true.
    VWMEPPlaceholderObj placeholder(GetParametricHandle(), false);
    return placeholder.RecalculateObject(true);
}

EventResult MEPPlaceholder_EventSink::OnInitXProperties(int32_t objectTypeID) {
    DeclareExtendedProperties(objectTypeID, kPathObjectProperties);
    return kParametricEventResult_Done;
}

TXString MEPPlaceholder_EventSink::OnGetToolName() const {
    return VWMEPPlaceholderObj::GetToolName(fDiscipline);
}

} // namespace Zeruzid
