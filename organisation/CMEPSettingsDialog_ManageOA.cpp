#include "organisation/CMEPSettingsDialog_ManageOA.h"

#include "host/SDKDialogs.h"

namespace VWFC::VWUI {

int16_t CMEPSettingsDialog_ManageOA::RunDialogLayout(const TXString&) {
    return kDialogResult_Cancel;
}

} // namespace VWFC::VWUI
