/*
 * Shows an alignment code as a grid of radio buttons and turns the chosen button back into a code.
 * ButtonIndex is the one link between codes and buttons: OnSetUpEvent uses it to switch on the
 * starting button, OnDefaultButtonEvent to find the button of each code.
 */
#include "frame/CAlignmentDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

namespace {

constexpr int32_t kCodes[] = {11, 12, 13, 21, 22, 23, 31, 32, 33};

// The position of the code's button among the nine, row by row; -1 for a code that is not one of them.
int32_t ButtonIndex(int32_t code) {
    // Code 23 gives row 2 and column 3, so index 3 x 1 + 2 = 5; codes 10 and 14 fail on the
    // column.
    const int32_t row = code / 10;
    const int32_t column = code % 10;
    if (row < 1 || row > 3 || column < 1 || column > 3)
        return -1;
    return 3 * (row - 1) + (column - 1);
}

} // namespace

CAlignmentDialog::CAlignmentDialog(int32_t code) : fValue(code) {
    SetSavedSettingsTag("AlignmentDialog", "AlignmentDialog");
}

bool CAlignmentDialog::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, TXResStr("Global", "param_Alignment"), false) ||
        !fGroup.CreateControl(this, "", true) || !AddFirstGroupControl(&fGroup))
        return false;
    for (size_t index = 0; index < fButtons.size(); ++index) {
        VWRadioButtonCtrl& button = fButtons[index];
        if (!button.CreateControl(this, ""))
            return false;
        // Button 3 goes below button 0 and button 4 right of button 3, so each anchor is already
        // placed.
        const bool placed = index == 0       ? AddFirstGroupControl(&fGroup, &button)
                            : index % 3 == 0 ? AddBelowControl(&fButtons[index - 3], &button, 0, 0)
                                             : AddRightControl(&fButtons[index - 1], &button, 0, 0);
        if (!placed)
            return false;
    }
    return true;
}

void CAlignmentDialog::OnSetUpEvent() {
    if (const int32_t index = ButtonIndex(fValue); index >= 0)
        fButtons[size_t(index)].SetState(true);
}

void CAlignmentDialog::OnDefaultButtonEvent() {
    // Each entry of kCodes has a button, so -1 does not reach the cast.
    for (int32_t code : kCodes)
        if (fButtons[size_t(ButtonIndex(code))].GetState())
            fValue = code;
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
