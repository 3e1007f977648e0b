// Temporary: confirming closes the dialog without storing until its branch lands, so that the frame links.
// The branch that implements confirming deletes this file.
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {
void CMepSettingsDialog::OnDefaultButtonEvent() {
    VWUndoDialog::OnDefaultButtonEvent();
}
void CMepSettingsDialog::StoreSettings() {}
void CMepSettingsDialog::RunResets(bool) {}
} // namespace VWFC::VWUI
