#pragma once
// The stand-in host with the module loaded and registered, as the benchmarks start from.

#include "host/ModuleExports.h"
#include "standin/application/Application.h"

struct LoadedHost {
    LoadedHost() {
        module = &app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit);
        app.Register(*module);
    }
    Standin::Application app;
    Standin::LoadedModule* module;
};
