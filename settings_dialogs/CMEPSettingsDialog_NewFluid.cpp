/*
 * Edits the name of one fluid held in fFluid, whose id of -1 marks it as new. The layout shows
 * that name, set-up offers the drawing's fluids to a new one only, and OK builds the result. The
 * list in fExisting and the menu share one order, so a position finds the fluid to copy.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewFluid.h"

#include "frame/DialogLayoutSteps.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using VWFC::Definitions::Fluids;

CMEPSettingsDialog_NewFluid::CMEPSettingsDialog_NewFluid(const sFluid& fluid) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewFluid");
    // Whatever else a fluid of id -1 holds, it is not stored: the editor starts a new fluid from nothing.
    if (fluid.id != -1)
        fFluid = fluid;
}

bool CMEPSettingsDialog_NewFluid::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "NewFluid"), false))
        return false;
    return fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fFluid.name, kEditorFieldWidth) &&
           fExistingBox.CreateControl(this, TXResStr("MEPSettings", "dialog_CB_ExistingFluid")) &&
           fExistingMenu.CreateControl(this, kEditorFieldWidth) && AddFirstGroupControl(&fNameLabel) &&
           AddRightControl(&fNameLabel, &fNameField) && AddBelowControl(&fNameLabel, &fExistingBox) &&
           AddRightControl(&fExistingBox, &fExistingMenu);
}

void CMEPSettingsDialog_NewFluid::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    if (!IsNew()) {
        fExistingBox.Show(false);
        fExistingMenu.Show(false);
        return;
    }
    // Kept as a member because OK needs the whole fluid, not just the name shown.
    fExisting = Fluids::Get();
    for (const sFluid& fluid : fExisting)
        fExistingMenu.AddItem(fluid.name);
}

void CMEPSettingsDialog_NewFluid::OnUpdateUI() {
    EnableControl(kExistingMenu, fExistingBox.GetState());
    VWDialog::OnUpdateUI();
}

void CMEPSettingsDialog_NewFluid::OnDefaultButtonEvent() {
    const TXString name = fNameField.GetText();
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    // IsNew must be asked before the copy, which brings the source's id with it. A ticked box
    // without a choice leaves an empty fluid.
    if (IsNew() && fExistingBox.GetState()) {
        const int32_t chosen = fExistingMenu.GetSelectedIndex();
        if (chosen >= 0 && size_t(chosen) < fExisting.size())
            fFluid = fExisting[size_t(chosen)];
    }
    // Set after the copy, which would otherwise overwrite the typed name with the source's.
    fFluid.name = name;
    // Comes last, so a refused name never reaches it.
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
