/*
 * Has the host make the right-aligned text first and attaches the control to its dialog only if
 * that succeeded; SetStyle then reaches the text by the two ids.
 */
#include "frame/VWRightStaticTextCtrl.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

bool VWRightStaticTextCtrl::CreateControl(VWDialog* dialog, const TXString& text, int16_t width) {
    return dialog && gSDK->CreateRightStaticText(dialog->GetDialogID(), GetControlID(), text, width) &&
           AttachControl(dialog);
}

void VWRightStaticTextCtrl::SetStyle(EStaticTextCtrlStyle style) {
    gSDK->SetStaticTextStyle(GetDialogID(), GetControlID(), style);
}

} // namespace VWFC::VWUI
