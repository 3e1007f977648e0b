/*
 * Creates the centred text through the host, then attaches it to the dialog; the first step that
 * fails ends the chain with false.
 */
#include "frame/VWCenteredStaticTextCtrl.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

bool VWCenteredStaticTextCtrl::CreateControl(VWDialog* dialog, const TXString& text, int16_t width,
                                             EStaticTextType) {
    return dialog && gSDK->CreateCenteredStaticText(dialog->GetDialogID(), GetControlID(), text, width) &&
           AttachControl(dialog);
}

} // namespace VWFC::VWUI
