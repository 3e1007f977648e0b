#pragma once
// The editor of one floor-heating correction factor: its name, a description of up to three lines and the
// factor. An empty name is refused with an alert, the dialog staying open, and OK is disabled while the
// factor is not above 0 (the factor file keeps no such factor). As the factor file holds one factor per line
// with ";" between the fields, OK makes each line end of the name and description one blank and each ";" a
// ",". The editor writes nothing: its opener keeps what Get answers in its list.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/FHCorrectionFactor.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewCorrectionFactor : public VWDialog {
public:
    using sFHCorrectionFactor = VWFC::Definitions::sFHCorrectionFactor;

    // Edits a copy of the factor; a new one comes with index -1.
    explicit CMEPSettingsDialog_NewCorrectionFactor(const sFHCorrectionFactor& factor);

    // The factor as confirmed, with its index as given. The given factor until OK.
    const sFHCorrectionFactor& Get() const { return fFactor; }

    bool CreateDialogLayout() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kNameLabel = 3,
        kNameField = 4,
        kDescriptionLabel = 5,
        kDescriptionField = 6,
        kFactorLabel = 7,
        kFactorField = 8,
    };

private:
    sFHCorrectionFactor fFactor;

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fDescriptionLabel{kDescriptionLabel};
    VWEditTextCtrl fDescriptionField{kDescriptionField};
    VWStaticTextCtrl fFactorLabel{kFactorLabel};
    VWEditRealCtrl fFactorField{kFactorField};
};

} // namespace VWFC::VWUI
