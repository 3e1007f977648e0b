#pragma once
// The panel chooser of the panel dialog: a pull-down of "Unassigned" and the panels by name, opening on the
// panel whose circuits the dialog lists (found by name, so of two panels of one name the first).
//
// Calling order: construct with the panels and the listed panel's ID (-1 for none), RunDialogLayout, then
// GetPanelID on OK: -1 for "Unassigned", else the chosen panel's ID.

#include "electrical/VWPanelObj.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class COEP_Assign : public VWDialog {
public:
    COEP_Assign(std::vector<MEP::Electrical::sPanel> panels, int32_t panelId);

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;
    int32_t GetPanelID() const { return fPanelID; }

    enum EControl : TControlID { kLabel = 3, kPanels = 4 };

private:
    std::vector<MEP::Electrical::sPanel> fPanels;
    int32_t fPanelID;
    VWStaticTextCtrl fLabel{kLabel};
    VWPullDownMenuCtrl fPanelsMenu{kPanels};
};

} // namespace VWFC::VWUI
