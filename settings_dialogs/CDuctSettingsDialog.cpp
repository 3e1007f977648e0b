#include "settings_dialogs/CDuctSettingsDialog.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

CDuctSettingsDialog::CDuctSettingsDialog() : CMepSettingsDialog(MEP::kDucting) {
    SetSavedSettingsTag("Zeruzid/DuctSettings", "");
    fCurrentSettings = &fDuctSettings;
}

const CMepSettingsDialog::TEventMap& CDuctSettingsDialog::GetEventMap() const {
    static const TEventMap map = BaseEventMap(MEP::kDucting);
    return map;
}

bool CDuctSettingsDialog::CreateDialogLayout() {
    return CMepSettingsDialog::CreateDialogLayout() &&
           AddFirstGroupControl(&fGeneralPage, &fFittingLineGroup);
}

void CDuctSettingsDialog::OnSetUpEvent() {
    CMepSettingsDialog::OnSetUpEvent();
    SetTitle(TXResStr("DuctingSettings", "menu_title"));
}

} // namespace VWFC::VWUI
