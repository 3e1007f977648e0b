/*
 * Creates the buttons of a dialog and passes their state, text and image to and from the host.
 * CreateControl first has the host make the control and attaches it to the dialog only if that
 * worked; a null dialog gives false. The other methods keep nothing here: they name the control to
 * the host by dialog and control identifier at each call, through gSDK, which must be set by then.
 */
#include "host/VWButtonCtrls.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

bool VWCheckButtonCtrl::CreateControl(VWDialog* dialog, const TXString& text, bool threeState) {
    return dialog && gSDK->CreateCheckBox(dialog->GetDialogID(), GetControlID(), text, threeState) &&
           AttachControl(dialog);
}

// Writes 0 or 1 only, so calling it on a mixed check box ends the mixed state.
void VWCheckButtonCtrl::SetState(bool on) {
    SetThreeState(on ? 1 : 0);
}

// Only state 1 counts as on: a mixed check box (2) reads false, just like one that is off. Use
// GetThreeState to tell them apart.
bool VWCheckButtonCtrl::GetState() const {
    return GetThreeState() == 1;
}

void VWCheckButtonCtrl::SetThreeState(int32_t state) {
    gSDK->SetControlState(GetDialogID(), GetControlID(), state);
}

int32_t VWCheckButtonCtrl::GetThreeState() const {
    return gSDK->GetControlState(GetDialogID(), GetControlID());
}

bool VWRadioButtonCtrl::CreateControl(VWDialog* dialog, const TXString& text) {
    return dialog && gSDK->CreateRadioButton(dialog->GetDialogID(), GetControlID(), text) &&
           AttachControl(dialog);
}

void VWRadioButtonCtrl::SetState(bool on) {
    gSDK->SetControlState(GetDialogID(), GetControlID(), on ? 1 : 0);
}

// Reads the host's current state, so it also reflects a button that went off because the user
// chose another one of its group.
bool VWRadioButtonCtrl::GetState() const {
    return gSDK->GetControlState(GetDialogID(), GetControlID()) == 1;
}

bool VWPushButtonCtrl::CreateControl(VWDialog* dialog, const TXString& text) {
    return dialog && gSDK->CreatePushButton(dialog->GetDialogID(), GetControlID(), text) &&
           AttachControl(dialog);
}

bool VWImageButtonCtrl::CreateControl(VWDialog* dialog, const TXString& imageSpec) {
    return dialog && gSDK->CreateImageButton(dialog->GetDialogID(), GetControlID(), imageSpec) &&
           AttachControl(dialog);
}

void VWPushButtonCtrl::SetText(const TXString& text) {
    gSDK->SetControlText(GetDialogID(), GetControlID(), text);
}

void VWPushButtonCtrl::SetImage(const TXString& imageSpec) {
    gSDK->SetControlImage(GetDialogID(), GetControlID(), imageSpec);
}

} // namespace VWFC::VWUI
