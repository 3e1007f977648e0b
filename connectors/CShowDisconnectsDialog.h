#pragma once
// The options of the show-disconnects command: which disciplines to examine for disconnected objects
// (ducts, pipes, cable trays and conduits, electrical). The four choices are false until OK copies the
// check boxes into them.
//
// Calling order: construct, RunDialogLayout, GetSettings.

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

class CShowDisconnectsDialog : public VWDialog {
public:
    CShowDisconnectsDialog();

    bool CreateDialogLayout() override;
    void OnDefaultButtonEvent() override;
    void GetSettings(bool& ducts, bool& pipes, bool& cableTraysAndConduits, bool& electrical) const;

    enum EControl : TControlID { kDucts = 3, kPipes = 4, kCableTraysAndConduits = 5, kElectrical = 6 };

private:
    bool fDucts = false;
    bool fPipes = false;
    bool fCableTraysAndConduits = false;
    bool fElectrical = false;

    VWCheckButtonCtrl fDuctsBox{kDucts};
    VWCheckButtonCtrl fPipesBox{kPipes};
    VWCheckButtonCtrl fCableTraysAndConduitsBox{kCableTraysAndConduits};
    VWCheckButtonCtrl fElectricalBox{kElectrical};
};

} // namespace VWFC::VWUI
