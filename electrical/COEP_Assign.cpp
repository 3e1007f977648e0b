/*
 * Runs a small OK/Cancel dialog that answers one panel ID. fPanelID carries the preselection in
 * and the answer out: set-up reads it to choose a menu row, and only the OK event overwrites it.
 * Menu rows are "Unassigned" and then the panels in fPanels order, so both events depend on that
 * order staying the same.
 */
#include "electrical/COEP_Assign.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

COEP_Assign::COEP_Assign(std::vector<MEP::Electrical::sPanel> panels, int32_t panelId)
    : fPanels(std::move(panels)), fPanelID(panelId) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "OEPAssignment");
}

bool COEP_Assign::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, TXResStr("OEP", "assign_Title"), false))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    return fLabel.CreateControl(this, TXResStr("OEP", "assign_Panel"), 25) &&
           fPanelsMenu.CreateControl(this, 25) && AddFirstGroupControl(&fLabel) &&
           AddRightControl(&fLabel, &fPanelsMenu);
}

void COEP_Assign::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    fPanelsMenu.AddItem(TXResStr("OEP", "assign_Unassigned"));
    // Stays selected when fPanelID matches no panel, as with -1.
    fPanelsMenu.SelectItem(0);
    for (const MEP::Electrical::sPanel& panel : fPanels)
        fPanelsMenu.AddItem(panel.name);
    // By name: the first panel showing the listed panel's name is chosen.
    for (const MEP::Electrical::sPanel& panel : fPanels)
        if (panel.panelId == fPanelID) {
            fPanelsMenu.SelectItem(panel.name);
            break;
        }
}

void COEP_Assign::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const int32_t chosen = fPanelsMenu.GetSelectedIndex();
    // "Unassigned" takes index 0, so index 3 reads fPanels[2]; index 0, a negative index or one
    // past the list gives -1.
    fPanelID = chosen >= 1 && size_t(chosen) <= fPanels.size() ? fPanels[size_t(chosen - 1)].panelId : -1;
}

} // namespace VWFC::VWUI
