/*
 * Passes each control operation to the host, addressed by the pair of dialog id and control id. No
 * state of the control is kept here, so the getters ask the host each time. AttachControl supplies
 * the dialog half of the address; calls made before it go out with dialog id 0.
 */
#include "host/VWControl.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

int32_t VWControl::GetDialogID() const {
    // Taken from the dialog at each call, not cached, so the control follows the id the dialog
    // then reports.
    return fDialog ? fDialog->GetDialogID() : 0;
}

bool VWControl::AttachControl(VWDialog* dialog) {
    if (!dialog)
        return false;
    // The pointer and the registration are set before the host is asked, so both remain even when
    // the answer is false.
    fDialog = dialog;
    dialog->RegisterControl(this);
    return gSDK->HasControl(dialog->GetDialogID(), fControlID);
}

void VWControl::SetHelpText(const TXString& text) {
    gSDK->SetHelpText(GetDialogID(), fControlID, text);
}

void VWControl::Enable(bool enable) {
    gSDK->EnableControl(GetDialogID(), fControlID, enable);
}

bool VWControl::IsEnabled() const {
    return gSDK->IsControlEnabled(GetDialogID(), fControlID);
}

void VWControl::Show(bool show) {
    gSDK->ShowControl(GetDialogID(), fControlID, show);
}

bool VWControl::IsVisible() const {
    return gSDK->IsControlVisible(GetDialogID(), fControlID);
}

void VWControl::SetEdgeBinding(bool left, bool right, bool top, bool bottom) {
    gSDK->SetEdgeBinding(GetDialogID(), fControlID, left, right, top, bottom);
}

void VWControl::AlignEdge(EDialogEdge edge, TControlID reference) {
    gSDK->AlignItemEdge(GetDialogID(), fControlID, edge, reference);
}

bool VWControl::GetLayoutRect(SLayoutRect& rect) const {
    return gSDK->GetControlLayoutRect(GetDialogID(), fControlID, rect);
}

void VWControl::MoveBy(int32_t dx, int32_t dy) {
    gSDK->MoveControlBy(GetDialogID(), fControlID, dx, dy);
}

void VWControl::UpdateSymbolDisplay(const TXString& symbolName, const SSymbolDisplayValues& values) {
    gSDK->UpdateSymbolDisplay(GetDialogID(), fControlID, symbolName, values);
}

void VWControl::SetComponentSize(int32_t width, int32_t height) {
    gSDK->SetComponentSize(GetDialogID(), fControlID, width, height);
}

} // namespace VWFC::VWUI
