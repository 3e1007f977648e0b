#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_SelectSystem::CMEPSettingsDialog_SelectSystem(MEP::eDiscipline,
                                                                 const VWFC::Definitions::sSystem& system)
    : fSystem(system) {}

int16_t CMEPSettingsDialog_SelectSystem::RunDialogLayout(const TXString&) {
    // the chooser's layout comes with the choosers; until then no choice is made
    return 0;
}

} // namespace VWFC::VWUI
