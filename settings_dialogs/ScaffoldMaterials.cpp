// Temporary: empty bodies of the materials page's functions until their branch lands, so that the frame
// links. The branch that implements them deletes this file.
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {
void CMepSettingsDialog::SetUpDimensionLists() {}
void CMepSettingsDialog::ReloadMaterials(const TXString&) {}
void CMepSettingsDialog::ReloadDimensions() {}
void CMepSettingsDialog::AddDimension(const sMEPSize&) {}
sMEPSize CMepSettingsDialog::GetSelectedDimension(VWListBrowserCtrl*) const {
    return {};
}
void CMepSettingsDialog::InsertDimension(const TXString&, const sMEPSize&) {}
sMEPMaterial* CMepSettingsDialog::ChosenMaterial() {
    return nullptr;
}
VWListBrowserCtrl* CMepSettingsDialog::ActiveDimensionList() {
    return nullptr;
}
void CMepSettingsDialog::NewDimension() {}
void CMepSettingsDialog::EditDimension() {}
void CMepSettingsDialog::RemoveDimension() {}
void CMepSettingsDialog::NewMaterial() {}
void CMepSettingsDialog::EditMaterial() {}
void CMepSettingsDialog::RemoveMaterial() {}
void CMepSettingsDialog::DuplicateMaterial() {}
TXString CMepSettingsDialog::AskMaterialName(const TXString&, const sMEPMaterial*) {
    return {};
}
void CMepSettingsDialog::DimensionFlagClicked(VWDialogEventArgs&) {}
bool CMepSettingsDialog::ExportDimensions() {
    return false;
}
} // namespace VWFC::VWUI
