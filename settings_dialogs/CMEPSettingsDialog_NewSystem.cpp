#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(MEP::eDiscipline,
                                                           const VWFC::Definitions::sSystem& system)
    : fSystem(system) {}

CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(MEP::eDiscipline, bool) {}

int16_t CMEPSettingsDialog_NewSystem::RunDialogLayout(const TXString&) {
    // the editor's layout comes with the choosers; until then nothing is entered
    return 0;
}

} // namespace VWFC::VWUI
