#pragma once
// The base of the host framework's dialog controls. A control is made with its id; its class's
// CreateControl asks the host to create it in a dialog and then attaches it (AttachControl), after which
// the control reaches the host through the dialog's id. In a dialog laid out by a layout file the host made
// the controls already: AttachToLayout attaches each.

#include "host/SDKDialogs.h"

namespace VWFC::VWUI {

class VWDialog;

class VWControl {
public:
    explicit VWControl(TControlID controlId) : fControlID(controlId) {}
    VWControl(const VWControl&) = delete;
    VWControl& operator=(const VWControl&) = delete;
    virtual ~VWControl() = default;

    TControlID GetControlID() const { return fControlID; }
    // The control of this id that the dialog's layout file made; false when the layout has none.
    bool AttachToLayout(VWDialog* dialog) { return AttachControl(dialog); }
    VWDialog* GetDialog() const { return fDialog; }
    // The dialog's id, 0 before the control is attached.
    int32_t GetDialogID() const;

    void SetHelpText(const TXString& text);
    void Enable(bool enable);
    bool IsEnabled() const;
    void Show(bool show);
    bool IsVisible() const;
    // The four edges of the dialog that the control follows when the dialog is resized.
    void SetEdgeBinding(bool left, bool right, bool top, bool bottom);
    // Keeps the edge in line with the same edge of the reference control when the dialog is resized.
    void AlignEdge(EDialogEdge edge, TControlID reference);
    // Where the host laid the control out (once the dialog runs); false before.
    bool GetLayoutRect(SLayoutRect& rect) const;
    // Shifts the laid-out control by whole pixels.
    void MoveBy(int32_t dx, int32_t dy);
    // Gives the control a size in pixels in place of the host's.
    void SetComponentSize(int32_t width, int32_t height);
    // Hands the control the host's symbol-display update request.
    void UpdateSymbolDisplay(const TXString& symbolName, const SSymbolDisplayValues& values);

protected:
    // Registers the control with the dialog (the common last step of every CreateControl); true when the
    // host holds a control of this id in the dialog.
    virtual bool AttachControl(VWDialog* dialog);

private:
    TControlID fControlID;
    VWDialog* fDialog = nullptr;
};

} // namespace VWFC::VWUI
