// Scaffolding: the exchange file is being written on its own branch.
#include "voids/CMEPSettingsDialog_ManageVoids.h"

namespace VWFC::VWUI {

void CMEPSettingsDialog_ManageVoids::ExportXML() {}

void CMEPSettingsDialog_ManageVoids::ImportXML() {}

} // namespace VWFC::VWUI
