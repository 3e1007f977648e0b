/*
 * Builds a text prompt from a frame without help button or resizing and one edit field; a failed
 * step ends the layout.
 */
#include "frame/CstrDialog.h"

#include "frame/DialogLayoutSteps.h"

namespace VWFC::VWUI {

CstrDialog::CstrDialog(const TXString& title, const TXString& initialText)
    : fTitle(title), fInitialText(initialText) {
    SetSavedSettingsTag("strDialog", "strDialog");
}

bool CstrDialog::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, fTitle, false) && fEditText.CreateControl(this, fInitialText, 30, 1) &&
           AddFirstGroupControl(&fEditText);
}

void CstrDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    // Filled only here, so GetValue does not follow the field during typing.
    fValue = fEditText.GetText();
}

} // namespace VWFC::VWUI
