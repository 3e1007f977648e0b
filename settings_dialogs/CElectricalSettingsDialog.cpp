#include "settings_dialogs/CElectricalSettingsDialog.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

CElectricalSettingsDialog::CElectricalSettingsDialog() : CMepSettingsDialog(MEP::kElectrical) {
    fCurrentSettings = &fElectricalSettings;
}

const CMepSettingsDialog::TEventMap& CElectricalSettingsDialog::GetEventMap() const {
    static const TEventMap map = BaseEventMap(MEP::kElectrical);
    return map;
}

bool CElectricalSettingsDialog::CreateDialogLayout() {
    return CMepSettingsDialog::CreateDialogLayout() &&
           AddFirstGroupControl(&fGeneralPage, &fFittingLineGroup);
}

void CElectricalSettingsDialog::OnSetUpEvent() {
    CMepSettingsDialog::OnSetUpEvent();
    SetTitle(TXResStr("ElectricalSettings", "menu_title"));
    EnableControl(kVerifyLayout, false);
}

} // namespace VWFC::VWUI
