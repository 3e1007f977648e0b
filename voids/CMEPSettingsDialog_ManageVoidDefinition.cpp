// Scaffolding: the definition dialog is being written on its own branch.
#include "voids/CMEPSettingsDialog_ManageVoidDefinition.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_ManageVoidDefinition::CMEPSettingsDialog_ManageVoidDefinition(
    const VWFC::Definitions::sVoidDefinition&, const std::vector<VWFC::Definitions::sVoidDefinition>&) {}

VWFC::Definitions::sVoidDefinition CMEPSettingsDialog_ManageVoidDefinition::Get() const {
    return {};
}

} // namespace VWFC::VWUI
