/*
 * Starts the host's default tool anew at each set-up, under the universal name, before the base
 * class sets up.
 */
#include "host/VWToolDefaultPoint_EventSink.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

bool VWToolDefaultPoint_EventSink::DoSetUp(bool restore, bool withModeBar) {
    gSDK->InitDefaultTool(GetDefaultToolKind(), 0, fUniversalName, false);
    return VWToolDefault_EventSink::DoSetUp(restore, withModeBar);
}

} // namespace VWFC::PluginSupport
