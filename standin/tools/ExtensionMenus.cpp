// Menu commands of the modules, run by universal name as a host runs them. The host makes each extension
// (menu command or tool) on its first query and keeps it (one reference) until shutdown, so that an
// extension and its event sink are made once. Like a host, it runs a menu command inside an undo event
// named after the command's universal name, so that what the command changes is undone in one step; a
// command that changed nothing leaves no event. An exception that ends a command ends it with the host's
// critical alert naming the command and the fault (ModuleCalls.cpp), and what the command changed before
// stays in its undo event.

#include "standin/application/Application.h"

#include "host/ExtensionMenu.h"
#include "host/HostIdentifiers.h"

namespace Standin {

IVWUnknown* Application::FindExtension(const VWIID& group, const std::function<bool(IVWUnknown*)>& wanted) {
    for (const Registration& registration : fRegistrations) {
        if (registration.group != group)
            continue;
        IVWUnknown* instance = nullptr;
        if (QueryInterface(registration.iid, &instance) != kVCOMError_NoError)
            continue;
        if (fInstances.at(instance).heldByHost)
            instance->Release(); // the host's own reference stays
        else
            HoldInstance(instance);
        if (wanted(instance))
            return instance;
    }
    return nullptr;
}

IExtensionMenu* Application::FindExtensionMenu(const TXString& universalName) {
    return dynamic_cast<IExtensionMenu*>(FindExtension(GROUPID_ExtensionMenu, [&](IVWUnknown* instance) {
        auto* found = dynamic_cast<IExtensionMenu*>(instance);
        return found && found->GetUniversalName() == universalName;
    }));
}

std::vector<TXString> Application::ExtensionNames(const VWIID& group,
                                                  const std::function<TXString(IVWUnknown*)>& name) {
    std::vector<TXString> names;
    FindExtension(group, [&](IVWUnknown* instance) {
        if (TXString named = name(instance); !named.IsEmpty())
            names.push_back(std::move(named));
        return false;
    });
    return names;
}

std::vector<TXString> Application::ExtensionMenuNames() {
    return ExtensionNames(GROUPID_ExtensionMenu, [](IVWUnknown* instance) {
        auto* menu = dynamic_cast<IExtensionMenu*>(instance);
        return menu ? menu->GetUniversalName() : TXString();
    });
}

bool Application::RunExtensionMenu(const TXString& universalName, int32_t item) {
    IExtensionMenu* menu = FindExtensionMenu(universalName);
    if (!menu)
        return false;
    IMenuEventSink* sink = menu->GetMenuEventSink();
    if (!sink)
        return false;
    fDocument.OpenUndoEvent();
    fDocument.NameUndoEvent(universalName);
    RunGuarded("The menu command " + universalName.GetStdString(), "What it changed can be undone.",
               [&] { sink->DoInterface(item); });
    fDocument.EndUndoEvent();
    return true;
}

} // namespace Standin
