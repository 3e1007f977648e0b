// Custom-drawn dialog controls: made with the control's painter, their host switches, repaint requests and
// scroll areas. The engine paints them (DialogEngine::PaintCustomControls).

#include "standin/application/Application.h"
#include "standin/dialogs/DialogLookup.h"

namespace Standin {

namespace {

// Applies the change to the custom control; false for another control.
template <class Change>
bool ChangeCustom(DialogEngine& engine, int32_t dialog, TControlID id, Change change) {
    // The lookup is limited to custom controls, so the code below may dereference custom without
    // testing the kind again. Both an unknown control and one of another kind come back as null.
    DialogControl* control = FindDialogControl(engine, dialog, id, {ControlKind::CustomControl});
    if (control)
        change(*control->custom);
    return control != nullptr;
}

} // namespace

bool HostSDK::CreateCustomControl(int32_t dialog, TControlID id, int32_t width, int32_t height,
                                  bool takesFocus, ICustomControlHandler* handler) {
    Dialog* found = fApp.Dialogs().Find(dialog);
    // Everything is checked before AddControl, so a call refused here adds no control to the
    // dialog.
    if (!found || !handler || width <= 0 || height <= 0)
        return false;
    DialogControl* control = found->AddControl(ControlKind::CustomControl, id, "");
    if (!control)
        return false;
    // The painter and the size are filled in after the control exists, because AddControl takes
    // only the kind, the id and a label, which is empty here.
    control->custom->handler = handler;
    control->custom->width = width;
    control->custom->height = height;
    control->custom->takesFocus = takesFocus;
    return true;
}

bool HostSDK::SetCustomControlToolTips(int32_t dialog, TControlID id, bool on) {
    return ChangeCustom(fApp.Dialogs(), dialog, id, [on](CustomControl& custom) { custom.toolTips = on; });
}

bool HostSDK::SetCustomControlExtendedEvents(int32_t dialog, TControlID id, bool on) {
    return ChangeCustom(fApp.Dialogs(), dialog, id,
                        [on](CustomControl& custom) { custom.extendedEvents = on; });
}

bool HostSDK::RefreshCustomControl(int32_t dialog, TControlID id) {
    // Nothing is painted during this call; it only raises a flag, so several requests before the
    // next painting leave the same single flag set.
    return ChangeCustom(fApp.Dialogs(), dialog, id, [](CustomControl& custom) { custom.paintAsked = true; });
}

bool HostSDK::SetCustomControlScrollArea(int32_t dialog, TControlID id,
                                         const SCustomControlScrollArea& area) {
    return ChangeCustom(fApp.Dialogs(), dialog, id,
                        [&area](CustomControl& custom) { custom.SetScrollArea(area); });
}

bool HostSDK::GetCustomControlScrollPosition(int32_t dialog, TControlID id, int32_t& left, int32_t& top) {
    // Reads through the same helper as the setters. The lambda runs before ChangeCustom returns,
    // so capturing left and top by reference is sound; when the control isn't found, both keep the
    // caller's values.
    return ChangeCustom(fApp.Dialogs(), dialog, id, [&](const CustomControl& custom) {
        left = custom.left;
        top = custom.top;
    });
}

} // namespace Standin
