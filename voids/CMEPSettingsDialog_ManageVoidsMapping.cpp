// Scaffolding: the mapping page is being written on its own branch.
#include "voids/CMEPSettingsDialog_ManageVoids.h"

namespace VWFC::VWUI {

bool CMEPSettingsDialog_ManageVoids::CreateMappingPage() {
    return true;
}

void CMEPSettingsDialog_ManageVoids::SetUpMappingPage() {}

void CMEPSettingsDialog_ManageVoids::UpdateMappingPage() {}

void CMEPSettingsDialog_ManageVoids::MappingLists_Events(TControlID, VWDialogEventArgs&) {}

void CMEPSettingsDialog_ManageVoids::Mapping_Events(TControlID, VWDialogEventArgs&) {}

void CMEPSettingsDialog_ManageVoids::ReloadMappings(const TXString&) {}

void CMEPSettingsDialog_ManageVoids::ReloadMappingDefinitions() {}

int32_t CMEPSettingsDialog_ManageVoids::GetSelectedDefinitionIndex() {
    return -1;
}

} // namespace VWFC::VWUI
