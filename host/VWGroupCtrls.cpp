/*
 * Creates group boxes, tab panes and the tab control of a dialog, and sets or reads their state
 * through the host. The on/off state and the selected pane are not stored here; the getters ask
 * the host each time. The dialog has to be made before its controls, because each creation passes
 * the dialog's ID to the host.
 */
#include "host/VWGroupCtrls.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

bool VWGroupBoxCtrl::CreateControl(VWDialog* dialog, const TXString& text, bool hasFrame) {
    // The order of the tests matters: a null dialog stops before its ID is read, and a control the
    // host did not make is never attached. The other CreateControl methods keep the same order.
    return dialog && gSDK->CreateGroupBox(dialog->GetDialogID(), GetControlID(), text, hasFrame) &&
           AttachControl(dialog);
}

void VWGroupBoxCtrl::SetText(const TXString& text) {
    gSDK->SetControlText(GetDialogID(), GetControlID(), text);
}

bool VWCheckGroupBoxCtrl::CreateControl(VWDialog* dialog, const TXString& text, bool hasFrame) {
    return dialog && gSDK->CreateCheckGroupBox(dialog->GetDialogID(), GetControlID(), text, hasFrame) &&
           AttachControl(dialog);
}

void VWCheckGroupBoxCtrl::SetState(bool on) {
    // The host takes the state as a number, 1 for on and 0 for off; GetState counts nothing but 1
    // as on.
    gSDK->SetControlState(GetDialogID(), GetControlID(), on ? 1 : 0);
}

bool VWCheckGroupBoxCtrl::GetState() const {
    return gSDK->GetControlState(GetDialogID(), GetControlID()) == 1;
}

bool VWRadioGroupBoxCtrl::CreateControl(VWDialog* dialog, const TXString& text, bool hasFrame) {
    return dialog && gSDK->CreateRadioGroupBox(dialog->GetDialogID(), GetControlID(), text, hasFrame) &&
           AttachControl(dialog);
}

void VWRadioGroupBoxCtrl::SetState(bool on) {
    // Sets this box alone; no other radio box is switched off from here.
    gSDK->SetControlState(GetDialogID(), GetControlID(), on ? 1 : 0);
}

bool VWRadioGroupBoxCtrl::GetState() const {
    return gSDK->GetControlState(GetDialogID(), GetControlID()) == 1;
}

bool VWTabPaneCtrl::CreateControl(VWDialog* dialog, const TXString& title) {
    // The pane is not yet tied to a tab control here; the dialog's AddTabPaneControl takes the two
    // together.
    return dialog && gSDK->CreateTabPane(dialog->GetDialogID(), GetControlID(), title) &&
           AttachControl(dialog);
}

bool VWTabCtrl::CreateControl(VWDialog* dialog) {
    return dialog && gSDK->CreateTabControl(dialog->GetDialogID(), GetControlID()) && AttachControl(dialog);
}

void VWTabCtrl::SelectPane(TControlID paneId) {
    // The pane is named by its control ID, not by its position among the tabs, and GetSelectedPane
    // answers in the same terms.
    gSDK->SetActivePane(GetDialogID(), GetControlID(), paneId);
}

TControlID VWTabCtrl::GetSelectedPane() const {
    return gSDK->GetActivePane(GetDialogID(), GetControlID());
}

} // namespace VWFC::VWUI
