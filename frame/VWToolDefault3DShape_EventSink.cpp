/*
 * Resets mode and selection in Init, clears the selection again before the base class handles a
 * new point, and records the mode bar's choice for derived sinks to read through GetMode.
 */
#include "frame/VWToolDefault3DShape_EventSink.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

VWToolDefault3DShape_EventSink::VWToolDefault3DShape_EventSink(IVWUnknown* parent)
    : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon) {}

void VWToolDefault3DShape_EventSink::Init(const TXString& toolName) {
    VWToolDefault_EventSink::Init(toolName);
    gSDK->DeselectAll();
    fMode = 0;
}

void VWToolDefault3DShape_EventSink::PointAdded() {
    gSDK->DeselectAll();
    VWToolDefault_EventSink::PointAdded();
}

void VWToolDefault3DShape_EventSink::DoModeEvent(size_t, size_t item, size_t) {
    fMode = item;
}

} // namespace VWFC::PluginSupport
