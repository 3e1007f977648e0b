#pragma once
// The editor of one demand factor: its name, the factor in percent and the additional load in volt-amperes.
// The factor is taken in the range a table file holds (sDemandFactor::InRange: 0 and above 100 included),
// the additional load from 0 to what a building draws (FieldLimits::kAdditionalLoad). The frame, the refusals
// of an empty name and of a factor out of range, the cleaning of the name and the index of a new factor are
// CElectricalRowEditor's.
//
// Calling order: construct, RunDialogLayout; after OK (1) GetFactor.

#include "definitions/DemandFactor.h"
#include "settings_dialogs/CElectricalRowEditor.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewDemandFactor : public CElectricalRowEditor {
public:
    using sDemandFactor = MEP::Electrical::sDemandFactor;

    // Edits a copy of the factor (index -1 for a new one); `factors` are the table's rows, whose indexes a
    // new factor must not take.
    CMEPSettingsDialog_NewDemandFactor(const sDemandFactor& factor,
                                       const std::vector<sDemandFactor>& factors);

    // The factor as confirmed; as given until OK.
    sDemandFactor GetFactor() const;

    enum EValueControl : TControlID {
        kFactorLabel = 5,
        kFactorField = 6,
        kAdditionalLoadLabel = 7,
        kAdditionalLoadField = 8,
    };
};

} // namespace VWFC::VWUI
