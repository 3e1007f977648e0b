/*
 * Connects the module to the host through a few global pointers. GS_InitializeVCOM fetches the
 * host's registry table and sets the pointers anew, and the GS_VW functions then forward their
 * arguments to the entries of that table together with its host pointer. Each of them tests the
 * table and its entry at every call, so calling one too early gives an error code and not a crash.
 */
#include "host/ISDK.h"
#include "host/ModuleExports.h"
#include "host/SupportServices.h"

CallBackBlock* gCBP = nullptr;
VCOMCallbackTable* gVCOMCallback = nullptr;
VWMM::Partition* gVWMM = nullptr;
ISDK* gSDK = nullptr;

VazavaZerev::IFCLib::IIFCSupportAccessor gIFC(IID_IFCSupport);
VazavaZerev::Extension::IDataTagSupportAccessor gDataTagSupport(IID_DataTagSupport);
IFormatHandlerSupportAccessor gFormatHandlerSupport(IID_FormatHandlerSupport);

int32_t GS_Kludge(CallBackBlock* callbackBlock, int16_t selector, void* in, void* out) {
    if (!callbackBlock || !callbackBlock->request)
        return kVCOMError_NotInitialized;
    return callbackBlock->request(callbackBlock, selector, in, out);
}

void GS_InitializeVCOM(CallBackBlock* callbackBlock) {
    // Comes first, while the globals still hold the values of the previous entry call; they are
    // replaced only further down.
    plugin_module_deinit();
    const int32_t version = plugin_module_ver();
    VCOMCallbackTable* table = nullptr;
    // The outcome is judged by the table alone: if the request leaves it null, the registry, the
    // partition and gSDK all end up null.
    GS_Kludge(callbackBlock, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &table);
    gVCOMCallback = table;
    gVWMM = table && table->findMemoryPartition ? table->findMemoryPartition(table->host, "VWMainPartition")
                                                : nullptr;
    gCBP = callbackBlock;
    gSDK = nullptr;
    if (table && table->queryInterface) {
        IVWUnknown* sdk = nullptr;
        if (table->queryInterface(table->host, IID_HostSDK, &sdk) == kVCOMError_NoError && sdk) {
            gSDK = dynamic_cast<ISDK*>(sdk);
            // Gives back the reference that came with the query, which leaves gSDK borrowed: it is
            // valid only as long as the host keeps the object. Releasing through sdk returns the
            // reference also when the cast gave null.
            sdk->Release();
        }
    }
}

VCOMError GS_VWRegisterInterface(const VWIID& iid, const VWIID& group, void* moduleInfo, bool flag) {
    if (!gVCOMCallback || !gVCOMCallback->registerInterface)
        return kVCOMError_NotInitialized;
    return gVCOMCallback->registerInterface(gVCOMCallback->host, iid, &group, moduleInfo, flag);
}

VCOMError GS_VWRegisterInterface(const VWIID& iid, void* moduleInfo, bool flag) {
    if (!gVCOMCallback || !gVCOMCallback->registerInterface)
        return kVCOMError_NotInitialized;
    return gVCOMCallback->registerInterface(gVCOMCallback->host, iid, nullptr, moduleInfo, flag);
}

VCOMError GS_VWQueryInterface(const VWIID& iid, IVWUnknown** outInterface) {
    // Tested before the registry, since the caller's pointer is cleared next; thus the caller
    // finds null there even when no registry is present.
    if (!outInterface)
        return kVCOMError_NoInstance;
    *outInterface = nullptr;
    if (!gVCOMCallback || !gVCOMCallback->queryInterface)
        return kVCOMError_NotInitialized;
    return gVCOMCallback->queryInterface(gVCOMCallback->host, iid, outInterface);
}

VCOMError GS_VWGetContainerInterfacesCount(const VWIID& group, size_t& outCount) {
    outCount = 0;
    if (!gVCOMCallback || !gVCOMCallback->getContainerInterfacesCount)
        return kVCOMError_NotInitialized;
    return gVCOMCallback->getContainerInterfacesCount(gVCOMCallback->host, group, &outCount);
}

VCOMError GS_VWGetContainerInterface(const VWIID& group, size_t index, VWIID& outIID) {
    outIID = VWIID{};
    if (!gVCOMCallback || !gVCOMCallback->getContainerInterface)
        return kVCOMError_NotInitialized;
    return gVCOMCallback->getContainerInterface(gVCOMCallback->host, group, index, &outIID);
}

// The result code of the count needs no test, because the count is set to 0 before the registry is
// asked. Positions in the result can differ from the host's indexes: if index 1 of three fails,
// the members 0 and 2 land at positions 0 and 1.
std::vector<VWIID> GetContainerInterfaces(const VWIID& group) {
    size_t count = 0;
    GS_VWGetContainerInterfacesCount(group, count);
    std::vector<VWIID> members;
    for (size_t i = 0; i < count; ++i) {
        VWIID iid;
        if (GS_VWGetContainerInterface(group, i, iid) == kVCOMError_NoError)
            members.push_back(iid);
    }
    return members;
}

VCOMError GS_VWNotifyDeleteInterface(IVWUnknown* instance) {
    if (!gVCOMCallback || !gVCOMCallback->notifyDeleteInterface)
        return kVCOMError_NotInitialized;
    return gVCOMCallback->notifyDeleteInterface(gVCOMCallback->host, instance);
}
