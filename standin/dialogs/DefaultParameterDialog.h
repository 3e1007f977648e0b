#pragma once
// The default-parameter dialog of a plug-in object type, shown by DefineCustomObject in mode 1: titled
// with the type's localized name, one control per parameter (control 3 + the parameter's index; static
// texts shown, not edited; booleans as check boxes; pop-ups with choices as pull-down menus of the choice
// labels; everything else as a text field), OK and Cancel. OK stores the values the user changed as the
// defaults of the type's parametric format.

#include "host/SDKDialogs.h"
#include "standin/document/HostObject.h"

namespace Standin {

class Application;

class DefaultParameterDialog : private IDialogEventHandler {
public:
    DefaultParameterDialog(Application& app, HostObject* format) : fApp(app), fFormat(format) {}
    // True when the user pressed OK.
    bool Run();

    static constexpr TControlID kFirstParameterControl = 3;

private:
    bool HandleDialogEvent(int32_t dialog, SDialogEvent& event) override;
    void Store(int32_t dialog);

    Application& fApp;
    HostObject* fFormat;
};

} // namespace Standin
