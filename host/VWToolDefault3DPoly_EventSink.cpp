/*
 * Starts the host's default tool for the object type in Init, and in DoSetUp adds that tool's mode
 * bar, when asked for, before the base class sets up.
 */
#include "host/VWToolDefault3DPoly_EventSink.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

void VWToolDefault3DPoly_EventSink::Init(const TXString& toolName) {
    InitDefaultTool(toolName, fParametricName);
}

bool VWToolDefault3DPoly_EventSink::DoSetUp(bool restore, bool withModeBar) {
    if (withModeBar)
        gSDK->SetUpDefaultToolModeBar(GetDefaultToolKind());
    return VWToolDefault_EventSink::DoSetUp(restore, withModeBar);
}

TXString VWToolDefault3DPoly_EventSink::GetCursorSpecifier() {
    return "Vazavazerev/Cursors/SmallCrosshair.png";
}

} // namespace VWFC::PluginSupport
