#pragma once
// The editor of one load classification: its name, the demand factor that weights its loads (chosen among
// the given demand factors, in their order) and its load class type ("Power", "Lighting", "Other"). An empty
// name is refused with an alert, the dialog staying open; any other is taken, made fit for the table file
// (each line end one blank, each ";" a ","). A classification whose demand factor is not among the given
// ones opens with none chosen and, unless one is chosen, is confirmed with none (-1). The index is never
// changed: a new classification keeps -1 until its table is written. The editor writes nothing: its
// opener keeps what Get answers in its list.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/DemandFactor.h"
#include "definitions/LoadClassification.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewLoadClassification : public VWDialog {
public:
    using sLoadClassification = MEP::Electrical::sLoadClassification;
    using sDemandFactor = MEP::Electrical::sDemandFactor;

    // Edits a copy of the classification; the demand factors are the ones it may refer to.
    CMEPSettingsDialog_NewLoadClassification(const sLoadClassification& classification,
                                             const std::vector<sDemandFactor>& factors);

    // The classification as confirmed. The given one until OK.
    sLoadClassification Get() const { return fClassification; }

    bool CreateDialogLayout() override;
    // Fills the demand factors and the types, each with the classification's own chosen; a type outside the
    // three leaves the type pull-down without a choice.
    void OnSetUpEvent() override;
    // Refuses an empty name; otherwise takes the name, the chosen demand factor and, when one is chosen, the
    // type.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kNameLabel = 3,
        kNameField = 4,
        kFactorLabel = 5,
        kFactorMenu = 6,
        kTypeLabel = 7,
        kTypeMenu = 8,
    };

private:
    sLoadClassification fClassification;
    std::vector<sDemandFactor> fFactors; // the demand-factor pull-down's order

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fFactorLabel{kFactorLabel};
    VWPullDownMenuCtrl fFactorMenu{kFactorMenu};
    VWStaticTextCtrl fTypeLabel{kTypeLabel};
    VWPullDownMenuCtrl fTypeMenu{kTypeMenu};
};

} // namespace VWFC::VWUI
