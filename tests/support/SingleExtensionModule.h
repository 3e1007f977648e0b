#pragma once
// The entry of a tests' module that registers one extension class in one group, for the host to load with
// Application::LoadLinked(name, &SingleExtensionModuleMain<T, GROUP>, &SingleExtensionModuleVersion,
// &SingleExtensionModuleDeinit).

#include "frame/ExtensionRegistration.h"

template <class Extension, const VWIID& group>
VCOMError SingleExtensionModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                                    CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<Extension>(group, action, moduleInfo, iid, inOut, block, reply);
    return reply;
}
inline int32_t SingleExtensionModuleVersion() {
    return 1;
}
inline void SingleExtensionModuleDeinit() {}
