// Temporary: empty bodies of the insulation and reference-levels pages' functions until their branch lands,
// so that the frame links. The branch that implements them deletes this file.
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {
void CMepSettingsDialog::SetUpInsulationColumns() {}
void CMepSettingsDialog::ReloadInsulation() {}
void CMepSettingsDialog::ReloadLining() {}
void CMepSettingsDialog::EditInsulation(bool) {}
void CMepSettingsDialog::RemoveInsulation() {}
void CMepSettingsDialog::EditLining(bool) {}
void CMepSettingsDialog::RemoveLining() {}
void CMepSettingsDialog::SetUpLevelColumns() {}
void CMepSettingsDialog::ReLoadLevels() {}
void CMepSettingsDialog::UpdateLevelDisplay() {}
void CMepSettingsDialog::EditLevel(bool) {}
void CMepSettingsDialog::RemoveLevel() {}
void CMepSettingsDialog::LevelSelectionChanged() {}
} // namespace VWFC::VWUI
