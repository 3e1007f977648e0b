#pragma once
// The plug-in types a host knows from the modules registered in it.

#include "host/ExtensionParametric.h"
#include "standin/application/Application.h"

#include <string>
#include <vector>

// The universal names of the parametric types the module, registered in the host, registers.
inline std::vector<std::string> RegisteredTypesIn(Standin::Application& app) {
    std::vector<std::string> names;
    for (const Standin::Registration& entry : app.Registrations()) {
        IVWUnknown* instance = nullptr;
        if (entry.group != GROUPID_ExtensionParametric ||
            app.QueryInterface(entry.iid, &instance) != kVCOMError_NoError || !instance)
            continue;
        if (auto* extension = dynamic_cast<IExtensionParametric*>(instance))
            names.push_back(extension->GetUniversalName().GetStdString());
        instance->Release();
    }
    return names;
}
