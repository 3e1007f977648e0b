// The user's mouse and keys over a custom-drawn control.

#include "standin/dialogs/DialogUser.h"

namespace Standin {

namespace {

// The event at the point, where the mouse now is over the control.
SCustomControlEvent MouseEvent(CustomControl& control, SCustomControlEvent::Kind kind, int32_t x, int32_t y) {
    // The point is stored in the control before the event goes out. TurnWheel later reads it back,
    // so a wheel turn happens where the mouse last was.
    control.mouseX = x;
    control.mouseY = y;
    SCustomControlEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    return event;
}

} // namespace

// Answers the control only when each check passes; otherwise RejectControl gets the first reason
// that applies and the answer is null. Points count from 0 and the far edges lie outside: a
// control 100 wide takes x from 0 to 99. The extended flag is for mouse moves and the wheel, which
// a control must have asked for.
DialogControl* DialogUser::UsableCustom(TControlID id, int32_t x, int32_t y, bool extended) {
    DialogControl* control = Usable(id);
    if (!control)
        return nullptr;
    const CustomControl* custom = control->custom.get();
    if (!custom)
        RejectControl(*control, "not a custom control");
    else if (x < 0 || y < 0 || x >= custom->width || y >= custom->height)
        RejectControl(*control, "(" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") lies outside the control (" + std::to_string(custom->width) + " x " +
                                    std::to_string(custom->height) + ")");
    else if (extended && !custom->extendedEvents)
        RejectControl(*control, "takes no mouse moves or wheel");
    else
        return control;
    return nullptr;
}

bool DialogUser::MoveMouse(TControlID id, int32_t x, int32_t y) {
    DialogControl* control = UsableCustom(id, x, y, true);
    if (control)
        fEngine.SendCustomEvent(fDialog, *control,
                                MouseEvent(*control->custom, SCustomControlEvent::Kind::MouseMove, x, y));
    return control != nullptr;
}

bool DialogUser::MouseEvents(TControlID id, int32_t x, int32_t y,
                             std::initializer_list<SCustomControlEvent::Kind> kinds) {
    DialogControl* control = UsableCustom(id, x, y, false);
    if (!control)
        return false;
    // The dialog is tested anew before each event, because handling one may close it. The
    // remaining events are then dropped, yet the answer is still true.
    for (const auto kind : kinds)
        if (fDialog.open)
            fEngine.SendCustomEvent(fDialog, *control, MouseEvent(*control->custom, kind, x, y));
    return true;
}

bool DialogUser::Click(TControlID id, int32_t x, int32_t y) {
    using Kind = SCustomControlEvent::Kind;
    return MouseEvents(id, x, y, {Kind::MouseDown, Kind::MouseUp});
}

bool DialogUser::DoubleClick(TControlID id, int32_t x, int32_t y) {
    using Kind = SCustomControlEvent::Kind;
    // The second press arrives as MouseDoubleClick in place of a second MouseDown, and it has a
    // MouseUp of its own.
    return MouseEvents(id, x, y, {Kind::MouseDown, Kind::MouseUp, Kind::MouseDoubleClick, Kind::MouseUp});
}

bool DialogUser::TurnWheel(TControlID id, int16_t deltaX, int16_t deltaY) {
    // The wheel has no point of its own, so 0, 0 merely satisfies the bounds check, which any
    // control with a positive size passes.
    DialogControl* control = UsableCustom(id, 0, 0, true);
    if (!control)
        return false;
    CustomControl& custom = *control->custom;
    SCustomControlEvent event =
        MouseEvent(custom, SCustomControlEvent::Kind::Wheel, custom.mouseX, custom.mouseY);
    event.wheelX = deltaX;
    event.wheelY = deltaY;
    fEngine.SendCustomEvent(fDialog, *control, event);
    return true;
}

bool DialogUser::TypeKey(TControlID id, int32_t key) {
    DialogControl* control = UsableCustom(id, 0, 0, false);
    if (!control)
        return false;
    if (!control->custom->takesFocus)
        return RejectControl(*control, "takes no keys");
    // One key press is three events in this order, each sent only while the dialog is still open.
    // No point is set in them and the stored mouse position stays as it was.
    for (const auto kind : {SCustomControlEvent::Kind::KeyDown, SCustomControlEvent::Kind::Char,
                            SCustomControlEvent::Kind::KeyUp})
        if (fDialog.open) {
            SCustomControlEvent event;
            event.kind = kind;
            event.key = key;
            fEngine.SendCustomEvent(fDialog, *control, event);
        }
    return true;
}

bool DialogUser::ScrollTo(TControlID id, int32_t left, int32_t top) {
    DialogControl* control = UsableCustom(id, 0, 0, false);
    if (!control)
        return false;
    CustomControl& custom = *control->custom;
    if (!custom.area)
        return RejectControl(*control, "has no scroll area");
    // The new scroll position must be in place before the painting, and paintAsked marks this
    // control as one to repaint.
    custom.ScrollTo(left, top);
    custom.paintAsked = true;
    fEngine.PaintCustomControls(fDialog, false);
    return true;
}

} // namespace Standin
