/*
 * Prompts for one number: the title, start value and edit type kept by the constructor feed the
 * layout step, and OK copies the field's number into fValue.
 */
#include "frame/CRealDialog.h"

#include "frame/DialogLayoutSteps.h"

namespace VWFC::VWUI {

CRealDialog::CRealDialog(const TXString& title, const double& value,
                         VWEditRealCtrl::EEditControlType editType)
    : fTitle(title), fInitialValue(value), fEditType(editType) {
    SetSavedSettingsTag("strDialog", "strDialog");
}

bool CRealDialog::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, fTitle, false) &&
           fEditReal.CreateControl(this, fInitialValue, 10, fEditType) && AddFirstGroupControl(&fEditReal);
}

void CRealDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    // Read with the edit type the field was created with.
    fEditReal.GetValue(fValue, fEditType);
}

} // namespace VWFC::VWUI
