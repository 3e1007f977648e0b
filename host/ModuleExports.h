#pragma once
// The module's exported entry functions, called by the host under their plain names.

#include "host/VCOM.h"

extern "C" {
VCOMError plugin_module_main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOutInterface,
                             CallBackBlock* callbackBlock);
int32_t plugin_module_ver();
void plugin_module_deinit();
}

using PluginModuleMainFunc = decltype(&plugin_module_main);
using PluginModuleVerFunc = decltype(&plugin_module_ver);
using PluginModuleDeinitFunc = decltype(&plugin_module_deinit);

// Entry actions.
inline constexpr int32_t kModuleAction_Register = -3;
inline constexpr int32_t kModuleAction_GetInterface = -4;
inline constexpr int32_t kModuleAction_ReleaseInterface = -5;

// The identifier with which the framework's resource lookups name the module's resource container.
const char* DefaultPluginVWRIdentifier();
