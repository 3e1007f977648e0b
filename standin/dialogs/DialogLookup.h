#pragma once
// The control of a stand-in dialog that a host call names, for the dialog operations of HostSDK.

#include "standin/dialogs/DialogEngine.h"

#include <initializer_list>

namespace Standin {

// The control, or null for an unknown dialog or control.
inline DialogControl* FindDialogControl(DialogEngine& engine, int32_t dialog, TControlID id) {
    const Dialog* found = engine.Find(dialog);
    return found ? found->Find(id) : nullptr;
}

// The control when it is of one of the kinds, else null.
inline DialogControl* FindDialogControl(DialogEngine& engine, int32_t dialog, TControlID id,
                                        std::initializer_list<ControlKind> kinds) {
    DialogControl* control = FindDialogControl(engine, dialog, id);
    for (ControlKind kind : kinds)
        if (control && control->kind == kind)
            return control;
    return nullptr;
}

} // namespace Standin
