/*
 * Wraps the host's text, number and search controls, which are addressed by dialog and control ID.
 * CreateControl makes the host control first and attaches the wrapper only on success; a null
 * dialog gives false. The wrappers keep no copy of the text or value, so reads ask the host each
 * time. Only the real-number field has state of its own, the edit type.
 */
#include "host/VWTextCtrls.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

// The text type is left unnamed because it has no effect on the created control.
bool VWStaticTextCtrl::CreateControl(VWDialog* dialog, const TXString& text, int16_t width, EStaticTextType) {
    return dialog && gSDK->CreateStaticText(dialog->GetDialogID(), GetControlID(), text, width) &&
           AttachControl(dialog);
}

void VWStaticTextCtrl::SetText(const TXString& text) {
    gSDK->SetControlText(GetDialogID(), GetControlID(), text);
}

TXString VWStaticTextCtrl::GetText() const {
    // The text starts empty, and the host fills it through the reference.
    TXString text;
    gSDK->GetControlText(GetDialogID(), GetControlID(), text);
    return text;
}

void VWStaticTextCtrl::SetStyle(EStaticTextCtrlStyle style) {
    gSDK->SetStaticTextStyle(GetDialogID(), GetControlID(), style);
}

bool VWEditTextCtrl::CreateControl(VWDialog* dialog, const TXString& text, int16_t width, int16_t height) {
    return dialog && gSDK->CreateEditText(dialog->GetDialogID(), GetControlID(), text, width, height) &&
           AttachControl(dialog);
}

void VWEditTextCtrl::SetText(const TXString& text) {
    gSDK->SetControlText(GetDialogID(), GetControlID(), text);
}

TXString VWEditTextCtrl::GetText() const {
    TXString text;
    gSDK->GetControlText(GetDialogID(), GetControlID(), text);
    return text;
}

void VWEditTextCtrl::SetEditable(bool editable) {
    gSDK->SetControlEditable(GetDialogID(), GetControlID(), editable);
}

bool VWEditRealCtrl::CreateControl(VWDialog* dialog, double value, int16_t width, EEditControlType type) {
    // The type is stored before the host is asked, so it is set even when the creation fails.
    fType = type;
    return dialog && gSDK->CreateEditReal(dialog->GetDialogID(), GetControlID(), type, value, width) &&
           AttachControl(dialog);
}

void VWEditRealCtrl::SetValue(double value) {
    // The type given at creation decides how the number is treated.
    SetValue(value, fType);
}

// The type holds for this call only. After a SetValue with another type, GetValue without a type
// still uses the one from CreateControl, so a caller that departs from that type must pass it on
// reading too.
void VWEditRealCtrl::SetValue(double value, EEditControlType type) {
    gSDK->SetEditReal(GetDialogID(), GetControlID(), type, value);
}

bool VWEditRealCtrl::GetValue(double& value) const {
    return GetValue(value, fType);
}

bool VWEditRealCtrl::GetValue(double& value, EEditControlType type) const {
    return gSDK->GetEditReal(GetDialogID(), GetControlID(), type, value);
}

void VWEditRealCtrl::SetEditable(bool editable) {
    gSDK->SetControlEditable(GetDialogID(), GetControlID(), editable);
}

bool VWEditIntegerCtrl::CreateControl(VWDialog* dialog, int32_t value, int16_t width) {
    return dialog && gSDK->CreateEditInteger(dialog->GetDialogID(), GetControlID(), value, width) &&
           AttachControl(dialog);
}

void VWEditIntegerCtrl::SetValue(int32_t value) {
    gSDK->SetEditInteger(GetDialogID(), GetControlID(), value);
}

// The result tells whether the host delivered a number; check it before using value.
bool VWEditIntegerCtrl::GetValue(int32_t& value) const {
    return gSDK->GetEditInteger(GetDialogID(), GetControlID(), value);
}

bool VWSearchBoxCtrl::CreateControl(VWDialog* dialog, const TXString& promptText, int16_t width) {
    return dialog && gSDK->CreateSearchBox(dialog->GetDialogID(), GetControlID(), promptText, width) &&
           AttachControl(dialog);
}

void VWSearchBoxCtrl::SetText(const TXString& text) {
    gSDK->SetControlText(GetDialogID(), GetControlID(), text);
}

TXString VWSearchBoxCtrl::GetText() const {
    TXString text;
    gSDK->GetControlText(GetDialogID(), GetControlID(), text);
    return text;
}

} // namespace VWFC::VWUI
