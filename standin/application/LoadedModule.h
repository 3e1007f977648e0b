#pragma once
// A module loaded into the stand-in host: its entry functions, its callback block and what the host
// learnt from it.

#include "host/ModuleExports.h"

#include <string>
#include <vector>

namespace Standin {

class Application;

struct LoadedModule {
    Application* app = nullptr;
    std::string name;
    PluginModuleMainFunc main = nullptr;
    PluginModuleVerFunc version = nullptr;
    PluginModuleDeinitFunc deinit = nullptr;
    void* libraryHandle = nullptr; // from dlopen; null for a module linked into the program
    CallBackBlock callbackBlock;
    std::vector<int32_t> versionsReceived; // one per request 499, in order
};

} // namespace Standin
