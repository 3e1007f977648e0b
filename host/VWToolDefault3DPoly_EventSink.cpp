#include "host/VWToolDefault3DPoly_EventSink.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

namespace {

constexpr int32_t kDefaultToolInitMessage = -1;

} // namespace

void VWToolDefault3DPoly_EventSink::Init(const TXString& toolName) {
    VWToolDefault_EventSink::Init(toolName);
    gSDK->InitDefaultTool(GetDefaultToolKind(), kDefaultToolInitMessage, fParametricName, false);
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
