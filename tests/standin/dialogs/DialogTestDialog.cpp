/*
 * Lays out a dialog of linked controls, gives them their starting state and logs each event it
 * handles, so that a test can compare the order of the words. The layout must succeed before the
 * set-up can fill, hide or disable controls; the update then reads the value field to decide
 * whether Apply can be pressed.
 */
#include "DialogTestDialog.h"

namespace DialogTests {

bool SampleDialog::CreateDialogLayout() {
    // Each control is created before it is placed against an earlier one, and the first call to
    // fail ends the chain with false.
    return CreateDialog(fTitle, "OK", "Cancel", false, resizable, resizable) &&
           valueField.CreateControl(this, value, 10, valueType) && AddFirstGroupControl(&valueField) &&
           unit.CreateControl(this, 10) && AddRightControl(&valueField, &unit) &&
           apply.CreateControl(this, "Apply") && AddBelowControl(&valueField, &apply) &&
           roundBox.CreateControl(this, "Round") && AddRightControl(&apply, &roundBox) &&
           filter.CreateControl(this, "Filter", 20) && AddBelowControl(&apply, &filter) &&
           path.CreateControl(this, "/projects", 30) && AddBelowControl(&filter, &path) &&
           level.CreateControl(this, 0, 10, 5, 10) && AddBelowControl(&path, &level) &&
           side.CreateControl(this, "Side", true) && AddBelowControl(&level, &side) &&
           left.CreateControl(this, "Left") && AddFirstGroupControl(&side, &left) &&
           right.CreateControl(this, "Right") && AddRightControl(&left, &right) && tabs.CreateControl(this) &&
           AddBelowControl(&side, &tabs) && frontPane.CreateControl(this, "Front") &&
           AddTabPaneControl(&tabs, &frontPane) && backPane.CreateControl(this, "Back") &&
           AddTabPaneControl(&tabs, &backPane);
}

void SampleDialog::OnDDXInitialize() {
    log.push_back("ddx");
    AddDDX_EditReal(kValue, &value, valueType);
    AddDDX_CheckButton(kRound, &round);
}

void SampleDialog::OnSetUpEvent() {
    log.push_back("set-up");
    for (const char* item : {"mm", "cm", "m"})
        unit.AddItem(item);
    unit.SelectItem(TXString("mm"));
    filter.Show(false);
    path.SetEditable(false);
    left.SetState(true);
    side.Enable(sideEnabled);
    side.Show(sideShown);
    backPane.Show(false);
}

void SampleDialog::OnUpdateUI() {
    log.push_back("update");
    double shown = 0;
    // A field that gives no number disables the button as a negative one does: 0 enables it, -1
    // does not.
    apply.Enable(valueField.GetValue(shown) && shown >= 0);
}

void SampleDialog::OnControlEvent(TControlID id, VWFC::VWUI::VWDialogEventArgs&) {
    log.push_back("control " + std::to_string(id));
}

void SampleDialog::OnDefaultButtonEvent() {
    // The base handler runs first, so a refusal by acceptOK has the last word on closing.
    VWDialog::OnDefaultButtonEvent();
    log.push_back("ok");
    if (acceptOK && !acceptOK())
        SetDialogClose(false);
}

} // namespace DialogTests
