#pragma once
// The electrical settings dialog: the discipline settings dialog for circuits and cable carriers, editing
// the drawing's "ElectricalSettings", with the reference levels page and the tick-mark symbols.
//
// Calling order: construct, RunDialogLayout with an empty layout name, destroy. The dialog stores its
// settings at OK and takes its changes back at Cancel itself.

#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {

class CElectricalSettingsDialog : public CMepSettingsDialog {
public:
    CElectricalSettingsDialog();

    bool CreateDialogLayout() override;
    // The base's set-up, the title; the layout check of the performance page has no use here.
    void OnSetUpEvent() override;

protected:
    const TEventMap& GetEventMap() const override;
};

} // namespace VWFC::VWUI
