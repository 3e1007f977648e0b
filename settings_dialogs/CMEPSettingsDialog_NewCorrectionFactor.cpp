/*
 * Shows one factor in three labelled rows and, when confirmed, copies the rows back into the copy
 * held in fFactor, which Get answers. The two checks sit in different places: OnUpdateUI keeps OK
 * disabled until the number is usable, while the name is checked only at OK. Name and description
 * pass through FittedField on the way back.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewCorrectionFactor.h"

#include "definitions/TableText.h"
#include "frame/DialogLayoutSteps.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using VWFC::Definitions::TableText::FittedField;

namespace {

constexpr int16_t kDescriptionLines = 3;

} // namespace

CMEPSettingsDialog_NewCorrectionFactor::CMEPSettingsDialog_NewCorrectionFactor(
    const sFHCorrectionFactor& factor)
    : fFactor(factor) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewCorrectionFactor");
}

bool CMEPSettingsDialog_NewCorrectionFactor::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("Global", "param_Factor"), false))
        return false;
    // The chain stops at the first step that fails and reports it as a failed layout. All six
    // controls are created before the first is placed, and each placement refers to a label placed
    // earlier.
    return fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fFactor.name, kEditorFieldWidth) &&
           fDescriptionLabel.CreateControl(this, TXResStr("Global", "param_Description"),
                                           kEditorFieldWidth) &&
           fDescriptionField.CreateControl(this, fFactor.description, kEditorFieldWidth, kDescriptionLines) &&
           fFactorLabel.CreateControl(this, TXResStr("Global", "param_Factor"), kEditorFieldWidth) &&
           fFactorField.CreateControl(this, fFactor.factor, kEditorFieldWidth, kEditControlReal) &&
           AddFirstGroupControl(&fNameLabel) && AddRightControl(&fNameLabel, &fNameField) &&
           AddBelowControl(&fNameLabel, &fDescriptionLabel) &&
           AddRightControl(&fDescriptionLabel, &fDescriptionField) &&
           AddBelowControl(&fDescriptionLabel, &fFactorLabel) &&
           AddRightControl(&fFactorLabel, &fFactorField);
}

void CMEPSettingsDialog_NewCorrectionFactor::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    double factor = 0;
    // Text that does not read as a number disables OK just as 0 or -1 does; 0.5 enables it.
    EnableControl(kDefaultButtonID, fFactorField.GetValue(factor) && factor > 0);
}

void CMEPSettingsDialog_NewCorrectionFactor::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    // A refusal returns before fFactor is touched, so Get still answers the given factor.
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    fFactor.name = FittedField(name);
    fFactor.description = FittedField(fDescriptionField.GetText());
    // The result needs no test here, as OnUpdateUI enables OK only while this field reads as a
    // number above 0.
    fFactorField.GetValue(fFactor.factor);
}

} // namespace VWFC::VWUI
