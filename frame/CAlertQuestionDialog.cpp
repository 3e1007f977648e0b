/*
 * Gives the dialog its saved-settings tag and takes its whole layout from a host resource file.
 */
#include "frame/CAlertQuestionDialog.h"

namespace VWFC::VWUI {

CAlertQuestionDialog::CAlertQuestionDialog() {
    SetSavedSettingsTag("Zeruzid", "/AlertQuestion");
}

bool CAlertQuestionDialog::CreateDialogLayout() {
    return CreateDialogLayoutFromVWR("Vazavazerev/DialogLayout/4148 Organization Dialog.vs");
}

} // namespace VWFC::VWUI
