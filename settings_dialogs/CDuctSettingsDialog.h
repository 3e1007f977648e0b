#pragma once
// The ducting settings dialog: the discipline settings dialog for ducts, editing the drawing's
// "DuctSettings".
//
// Calling order: construct, RunDialogLayout with an empty layout name, destroy. The dialog stores its
// settings at OK and takes its changes back at Cancel itself.

#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {

class CDuctSettingsDialog : public CMepSettingsDialog {
public:
    CDuctSettingsDialog();

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;

protected:
    const TEventMap& GetEventMap() const override;
};

} // namespace VWFC::VWUI
