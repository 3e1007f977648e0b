// Temporary: empty bodies of the family-type and method-list functions until their branch lands, so that
// the frame links. The branch that implements them deletes this file.
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {
void CMepSettingsDialog::SetUpFamilyTypeList() {}
void CMepSettingsDialog::ReloadFamilyTypes() {}
int32_t CMepSettingsDialog::GetSelectedFamilyType() const {
    return -1;
}
void CMepSettingsDialog::NewFamilyType() {}
void CMepSettingsDialog::EditFamilyType() {}
void CMepSettingsDialog::RemoveFamilyType() {}
void CMepSettingsDialog::StoreFamilyTypeSettings(const CMEPSettingsDialog_NewFamilyType&, int32_t) {}
void CMepSettingsDialog::FamilyTypeRowClicked(VWDialogEventArgs&) {}
void CMepSettingsDialog::SetUpMethodColumns(VWListBrowserCtrl&) {}
void CMepSettingsDialog::ReloadSizingMethods() {}
void CMepSettingsDialog::ReloadCalculationMethods() {}
void CMepSettingsDialog::AddSizingMethodRow(VWListBrowserCtrl*, const TXString&, const TXString&,
                                            const TXString&) {}
} // namespace VWFC::VWUI
