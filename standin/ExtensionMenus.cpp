// Menu commands of the modules, run by universal name as a host runs them. The host makes each menu-command
// extension on its first query and keeps it (one reference) until shutdown, so that an extension and its
// event sink are made once. Like a host, it runs the command inside an undo event named after the
// command's universal name, so that what the command changes is undone in one step; a command that
// changed nothing leaves no event.

#include "standin/Application.h"

#include "host/ExtensionMenu.h"
#include "host/HostIdentifiers.h"

namespace Standin {

bool Application::RunExtensionMenu(const TXString& universalName, int32_t item) {
    for (const Registration& registration : fRegistrations) {
        if (registration.group != GROUPID_ExtensionMenu)
            continue;
        IVWUnknown* instance = nullptr;
        if (QueryInterface(registration.iid, &instance) != kVCOMError_NoError)
            continue;
        if (fInstances.at(instance).heldByHost)
            instance->Release(); // the host's own reference stays
        else
            HoldInstance(instance);
        auto* menu = dynamic_cast<IExtensionMenu*>(instance);
        if (!menu || menu->GetUniversalName() != universalName)
            continue;
        IMenuEventSink* sink = menu->GetMenuEventSink();
        if (!sink)
            return false;
        fDocument.OpenUndoEvent();
        fDocument.NameUndoEvent(universalName);
        sink->DoInterface(item);
        fDocument.EndUndoEvent(false);
        return true;
    }
    return false;
}

} // namespace Standin
