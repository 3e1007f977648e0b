#include "settings_dialogs/CMEPSettingsDialog_ChooseConnector.h"

namespace VWFC::VWUI {

namespace {

constexpr int32_t kCancelled = 2;

} // namespace

CMEPSettingsDialog_ChooseConnector::CMEPSettingsDialog_ChooseConnector(const std::vector<MCObjectHandle>&,
                                                                       MEP::eDiscipline,
                                                                       const VWFC::Definitions::sSystem&) {}

int32_t CMEPSettingsDialog_ChooseConnector::RunDialogLayout(const TXString&) {
    // the chooser's dialog comes with the choosers; until then it is cancelled
    return kCancelled;
}

} // namespace VWFC::VWUI
