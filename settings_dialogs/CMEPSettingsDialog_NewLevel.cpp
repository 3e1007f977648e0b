#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"

#include "frame/DialogLayoutSteps.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_NewLevel::CMEPSettingsDialog_NewLevel(const sReferenceLevel& level) : fLevel(level) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewLevel");
}

bool CMEPSettingsDialog_NewLevel::CreateDialogLayout() {
    // A help button, but a fixed size: two one-line fields gain nothing from a wider window.
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "NewReferenceLevel"), false))
        return false;
    return fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fLevel.name, kEditorFieldWidth) &&
           fHeightLabel.CreateControl(this, TXResStr("Global", "param_Height"), kEditorFieldWidth) &&
           fHeightField.CreateControl(this, fLevel.offset, kEditorFieldWidth, kEditControlDimension) &&
           AddFirstGroupControl(&fNameLabel) && AddRightControl(&fNameLabel, &fNameField) &&
           AddBelowControl(&fNameLabel, &fHeightLabel) && AddRightControl(&fHeightLabel, &fHeightField);
}

void CMEPSettingsDialog_NewLevel::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    fLevel.name = name;
    // The host refuses text that is no number, so the field always reads; the height stays as given if not.
    fHeightField.GetValue(fLevel.offset, kEditControlDimension);
}

} // namespace VWFC::VWUI
