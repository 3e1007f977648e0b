// Temporary: empty bodies of the symbols and angles pages' functions and of loading the settings until
// their branch lands, so that the frame links. The branch that implements them deletes this file.
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {
void CMepSettingsDialog::LoadSettings() {}
void CMepSettingsDialog::SetUpSymbolList() {}
void CMepSettingsDialog::ReloadSymbols() {}
void CMepSettingsDialog::SetMEPSymbol(int32_t, const sMEPSymbol&) {}
sMEPSymbol CMepSettingsDialog::GetMEPSymbol(int32_t) const {
    return {};
}
void CMepSettingsDialog::UpdateSymbolDisplay(const TXString&) {}
void CMepSettingsDialog::SymbolRowClicked(VWDialogEventArgs&) {}
void CMepSettingsDialog::ChooseSymbol() {}
void CMepSettingsDialog::EditSymbol() {}
void CMepSettingsDialog::ClearSymbol() {}
void CMepSettingsDialog::ReloadAngles() {}
void CMepSettingsDialog::AddAngle() {}
void CMepSettingsDialog::RemoveAngle() {}
} // namespace VWFC::VWUI
