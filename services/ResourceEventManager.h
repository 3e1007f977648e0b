#pragma once
// The resource-browser listeners of the three disciplines, asked in the order pipes, ducts, cable
// carriers.

#include "services/ResourceManagerListener.h"

#include <memory>
#include <vector>

class cResourceEventManager {
public:
    cResourceEventManager();

    // The first listener to which the resource is valid names the tool; false when none does.
    bool OnResourceDoubleClick(MCObjectHandle resource, TXString& toolName);

private:
    std::vector<std::unique_ptr<cResourceManagerListener>> fListeners;
};
