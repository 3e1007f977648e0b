/*
 * Links a self-drawn control to the host, which receives the control itself as handler at creation
 * and calls it back. Paint requests and user events arrive at the two private handler methods,
 * which pass them on to the virtual hooks. Painting and scrolling state stay with the host,
 * reached by dialog and control id.
 */
#include "host/VWCustomCtrl.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

VWCustomCtrl::VWCustomCtrl(TControlID controlId, bool takesFocus)
    : VWControl(controlId), fTakesFocus(takesFocus) {}

bool VWCustomCtrl::CreateControl(VWDialog* dialog, int32_t width, int32_t height) {
    // The order counts: the null check guards the dialog's id, and the host must have made the
    // control before AttachControl asks whether it exists.
    if (!dialog ||
        !gSDK->CreateCustomControl(dialog->GetDialogID(), GetControlID(), width, height, fTakesFocus, this) ||
        !AttachControl(dialog))
        return false;
    // Stored before the hook runs, so that an OnControlAttached override can already use GetWidth
    // and GetHeight.
    fWidth = width;
    fHeight = height;
    OnControlAttached();
    return true;
}

void VWCustomCtrl::EnableToolTips(bool on) {
    gSDK->SetCustomControlToolTips(GetDialogID(), GetControlID(), on);
}

void VWCustomCtrl::EnableExtendedEvents(bool on) {
    gSDK->SetCustomControlExtendedEvents(GetDialogID(), GetControlID(), on);
}

void VWCustomCtrl::Refresh() {
    gSDK->RefreshCustomControl(GetDialogID(), GetControlID());
}

void VWCustomCtrl::UpdateScrollArea(int32_t width, int32_t height, int32_t left, int32_t top, int32_t step,
                                    bool horizontalBar, bool verticalBar, bool liveScrolling) {
    gSDK->SetCustomControlScrollArea(
        GetDialogID(), GetControlID(),
        {width, height, left, top, step, horizontalBar, verticalBar, liveScrolling});
}

void VWCustomCtrl::GetScrollPosition(int32_t& left, int32_t& top) const {
    // Zeroed first, so the caller has a defined position even if the host fills in nothing.
    left = 0;
    top = 0;
    gSDK->GetCustomControlScrollPosition(GetDialogID(), GetControlID(), left, top);
}

void VWCustomCtrl::PaintCustomControl(IDrawingContext& context) {
    OnPaint(context);
    OnAfterPaint(context);
}

void VWCustomCtrl::HandleCustomControlEvent(const SCustomControlEvent& event) {
    using Kind = SCustomControlEvent::Kind;
    // One event reaches one hook; a kind without a case is ignored.
    switch (event.kind) {
    case Kind::MouseMove:
        OnMouseMoved(event);
        break;
    case Kind::MouseDown:
        OnMouseDown(event);
        break;
    case Kind::MouseUp:
        OnMouseUp(event);
        break;
    case Kind::MouseDoubleClick:
        OnMouseDblClick(event);
        break;
    case Kind::Wheel:
        OnMouseWheel(event, event.wheelX, event.wheelY);
        break;
    case Kind::KeyDown:
        OnKeyDown(event);
        break;
    case Kind::KeyUp:
        OnKeyUp(event);
        break;
    case Kind::Char:
        OnChar(event);
        break;
    }
}

} // namespace VWFC::VWUI
