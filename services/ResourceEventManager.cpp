/*
 * Routes a double-click to the first listener that accepts the resource, in the order the
 * constructor adds them; that listener's answer is final, even when it is false.
 */
#include "services/ResourceEventManager.h"

cResourceEventManager::cResourceEventManager() {
    fListeners.push_back(std::make_unique<cResourceManagerPipes>());
    fListeners.push_back(std::make_unique<cResourceManagerDucts>());
    fListeners.push_back(std::make_unique<cResourceManagerCableTrays>());
}

bool cResourceEventManager::OnResourceDoubleClick(MCObjectHandle resource, TXString& toolName) {
    if (!resource)
        return false;
    for (const auto& listener : fListeners)
        if (listener->ResourceIsValid(resource))
            return listener->OnResourceDoubleClick(resource, toolName);
    return false;
}
