#pragma once
// Registration entries: each serves one class for the host's three requests. -3 registers the class's
// identifier (in its group or alone), -4 makes an instance when the host asks for the class, -5 deletes an
// instance of the class that the host hands back. The four kinds differ in where the identifiers come
// from, how the instance is made and how they set the reply (which starts at 0 and only becomes 12).

#include "host/HostIdentifiers.h"
#include "host/ModuleExports.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid::Registration {

enum class MadeWith { CallbackBlock, DefaultConstructor };

template <class T, MadeWith how> T* MakeInstance(CallBackBlock* callbackBlock) {
    if constexpr (how == MadeWith::CallbackBlock)
        return new T(callbackBlock);
    else
        return new T();
}

// Deletes the object in the in/out pointer when it is one of T, and clears the pointer.
template <class T> bool DeleteInstance(IVWUnknown*& inOutInterface) {
    T* instance = inOutInterface ? dynamic_cast<T*>(inOutInterface) : nullptr;
    if (!instance)
        return false;
    delete instance;
    inOutInterface = nullptr;
    return true;
}

// The rules that extension and system-test entries share: -4 keeps a reply of 12, -5 always sets it.
template <class T, MadeWith how>
VCOMError ClassEntry(const VWIID& group, const VWIID& classIID, int32_t action, void* moduleInfo,
                     const VWIID& iid, IVWUnknown*& inOutInterface, CallBackBlock* callbackBlock,
                     VCOMError& reply) {
    switch (action) {
    case kModuleAction_Register:
        return GS_VWRegisterInterface(classIID, group, moduleInfo, true);
    case kModuleAction_GetInterface:
        if (iid == classIID) {
            inOutInterface = MakeInstance<T, how>(callbackBlock);
            if (reply != kVCOMError_NoError)
                reply = kVCOMError_NoInstance;
        }
        break;
    case kModuleAction_ReleaseInterface:
        if (iid == classIID) {
            DeleteInstance<T>(inOutInterface);
            reply = kVCOMError_NoInstance;
        }
        break;
    }
    return kVCOMError_NoError;
}

// Menu commands, tools, parametric objects and the script-function library: the class knows its identifier.
template <class T>
VCOMError ExtensionEntry(const VWIID& group, int32_t action, void* moduleInfo, const VWIID& iid,
                         IVWUnknown*& inOutInterface, CallBackBlock* callbackBlock, VCOMError& reply) {
    return ClassEntry<T, MadeWith::CallbackBlock>(group, T::_GetIID(), action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock, reply);
}

// One entry call of the host as every entry receives it, passed on whole so that an entry is one line.
struct EntryCall {
    int32_t action;
    void* moduleInfo;
    const VWIID& iid;
    IVWUnknown*& inOutInterface;
    CallBackBlock* callbackBlock;
    VCOMError& reply;
};

template <class T> VCOMError ExtensionEntry(const EntryCall& call, const VWIID& group) {
    return ExtensionEntry<T>(group, call.action, call.moduleInfo, call.iid, call.inOutInterface,
                             call.callbackBlock, call.reply);
}

template <class T>
VCOMError SystemTestEntry(const VWIID& classIID, int32_t action, void* moduleInfo, const VWIID& iid,
                          IVWUnknown*& inOutInterface, CallBackBlock* callbackBlock, VCOMError& reply) {
    return ClassEntry<T, MadeWith::DefaultConstructor>(GROUPID_SystemTest, classIID, action, moduleInfo, iid,
                                                       inOutInterface, callbackBlock, reply);
}

// Object-update supports, calculation and sizing methods, the void-type definition, the flow transfer.
template <class T, MadeWith how>
VCOMError GroupMemberEntry(const VWIID& group, const VWIID& classIID, int32_t action, void* moduleInfo,
                           const VWIID& iid, IVWUnknown*& inOutInterface, CallBackBlock* callbackBlock,
                           VCOMError& reply) {
    switch (action) {
    case kModuleAction_Register:
        return GS_VWRegisterInterface(classIID, group, moduleInfo, true);
    case kModuleAction_GetInterface:
        if (iid == classIID)
            inOutInterface = MakeInstance<T, how>(callbackBlock);
        else if (!inOutInterface && reply == kVCOMError_NoError)
            reply = kVCOMError_NoInstance;
        break;
    case kModuleAction_ReleaseInterface:
        if (iid == classIID && !DeleteInstance<T>(inOutInterface) && reply == kVCOMError_NoError)
            reply = kVCOMError_NoInstance;
        break;
    }
    return kVCOMError_NoError;
}

template <class T, MadeWith how>
VCOMError GroupMemberEntry(const EntryCall& call, const VWIID& group, const VWIID& classIID) {
    return GroupMemberEntry<T, how>(group, classIID, call.action, call.moduleInfo, call.iid,
                                    call.inOutInterface, call.callbackBlock, call.reply);
}

// Services and discipline markers: registered alone.
template <class T, MadeWith how>
VCOMError ServiceEntry(const VWIID& classIID, int32_t action, void* moduleInfo, const VWIID& iid,
                       IVWUnknown*& inOutInterface, CallBackBlock* callbackBlock, VCOMError& reply) {
    switch (action) {
    case kModuleAction_Register:
        return GS_VWRegisterInterface(classIID, moduleInfo, true);
    case kModuleAction_GetInterface:
        if (iid == classIID)
            inOutInterface = MakeInstance<T, how>(callbackBlock);
        if (!inOutInterface || reply != kVCOMError_NoError)
            reply = kVCOMError_NoInstance;
        break;
    case kModuleAction_ReleaseInterface:
        if (iid == classIID) {
            DeleteInstance<T>(inOutInterface);
            reply = kVCOMError_NoInstance;
        }
        break;
    }
    return kVCOMError_NoError;
}

template <class T, MadeWith how> VCOMError ServiceEntry(const EntryCall& call, const VWIID& classIID) {
    return ServiceEntry<T, how>(classIID, call.action, call.moduleInfo, call.iid, call.inOutInterface,
                                call.callbackBlock, call.reply);
}

// Offers one entry call to every registration entry, in the fixed registration order.
void OfferToEntries(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOutInterface,
                    CallBackBlock* callbackBlock, VCOMError& reply);

} // namespace Zeruzid::Registration
