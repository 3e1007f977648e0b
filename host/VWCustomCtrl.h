#pragma once
// A dialog control that draws itself. A subclass overrides the hooks it needs: OnPaint paints the whole
// control through the host's drawing context whenever the host asks (once the dialog is set up, and after
// an event in which Refresh was called); the mouse, wheel and key hooks get the user's actions over the
// control. The control keeps a scroll area (UpdateScrollArea) whose visible part starts at the scroll
// position; the host keeps that position within the area.

#include "host/VWControl.h"

namespace VWFC::VWUI {

class VWCustomCtrl : public VWControl, private ICustomControlHandler {
public:
    // takesFocus: the control takes the keyboard focus, so that keys reach it.
    VWCustomCtrl(TControlID controlId, bool takesFocus);

    // Creates the control in the dialog with its size in pixels and attaches it; OnControlAttached follows
    // when that succeeded. False when the host cannot make it.
    virtual bool CreateControl(VWDialog* dialog, int32_t width, int32_t height);

    bool TakesFocus() const { return fTakesFocus; }
    int32_t GetWidth() const { return fWidth; }
    int32_t GetHeight() const { return fHeight; }

    // Tool tips are on for a new control.
    void EnableToolTips(bool on);
    // The host's mouse moves and wheel events, on for a new control.
    void EnableExtendedEvents(bool on);
    // Asks the host to paint the control once the current event has been handled.
    void Refresh();

    // The area the control scrolls over, its visible part's position, the step of one scroll-bar click and
    // the host's three flags; the host corrects a position outside the area.
    void UpdateScrollArea(int32_t width, int32_t height, int32_t left, int32_t top, int32_t step,
                          bool horizontalBar, bool verticalBar, bool liveScrolling);
    // The scroll position as the host keeps it; (0, 0) before an area is set and outside a dialog.
    void GetScrollPosition(int32_t& left, int32_t& top) const;

protected:
    virtual void OnControlAttached() {}
    virtual void OnPaint(IDrawingContext&) {}
    // Right after OnPaint, with the same context.
    virtual void OnAfterPaint(IDrawingContext&) {}
    virtual void OnMouseMoved(const SCustomControlEvent&) {}
    virtual void OnMouseDown(const SCustomControlEvent&) {}
    virtual void OnMouseUp(const SCustomControlEvent&) {}
    virtual void OnMouseDblClick(const SCustomControlEvent&) {}
    // The event with its horizontal and vertical wheel deltas.
    virtual void OnMouseWheel(const SCustomControlEvent&, int16_t, int16_t) {}
    virtual void OnKeyDown(const SCustomControlEvent&) {}
    virtual void OnKeyUp(const SCustomControlEvent&) {}
    virtual void OnChar(const SCustomControlEvent&) {}

private:
    void PaintCustomControl(IDrawingContext& context) override;
    void HandleCustomControlEvent(const SCustomControlEvent& event) override;

    bool fTakesFocus;
    int32_t fWidth = 0;
    int32_t fHeight = 0;
};

} // namespace VWFC::VWUI
