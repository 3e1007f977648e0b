// The module's entry: every host request arrives here, refreshes the host pointers and is offered to the
// registration entries. Registering the module also hands the settings dialogs the routine that regenerates
// every segment label.

#include "annotation/VWMEPLabelObj.h"
#include "frame/ExtensionRegistration.h"
#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "settings_dialogs/SegmentLabelReset.h"

namespace {
constexpr int32_t kModuleVersion = 2800;
}

extern "C" __attribute__((visibility("default"))) VCOMError
plugin_module_main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOutInterface,
                   CallBackBlock* callbackBlock) {
    GS_InitializeVCOM(callbackBlock);
    gCBP = callbackBlock;
    gSDK = VCOMPtr<ISDK>(IID_HostSDK).Get(); // borrowed: the host keeps its own reference

    if (action == kModuleAction_Register)
        VWFC::VWUI::SetSegmentLabelReset(&VWFC::VWObjects::VWMEPLabelObj::ResetAllObjects);
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::OfferToEntries(action, moduleInfo, iid, inOutInterface, callbackBlock, reply);
    return reply;
}

extern "C" __attribute__((visibility("default"))) int32_t plugin_module_ver() {
    return kModuleVersion;
}

extern "C" __attribute__((visibility("default"))) void plugin_module_deinit() {
    gIFC.Release();
    gDataTagSupport.Release();
    gFormatHandlerSupport.Release();
}

const char* DefaultPluginVWRIdentifier() {
    return "Zeruzid";
}
