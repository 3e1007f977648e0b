#pragma once
// The editor of one voltage definition: its name and its minimum, nominal value and maximum in volts, each
// above 0 and within what a connector takes. OK refuses, naming the field and its range, a minimum above
// the value or a maximum below it, and stays open; equal values are taken. The frame, the refusal of an
// empty name, the cleaning of the name and the index of a new definition are CElectricalRowEditor's.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/VoltageDefinition.h"
#include "settings_dialogs/CElectricalRowEditor.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewVoltageDefinition : public CElectricalRowEditor {
public:
    using sVoltageDefinition = MEP::Electrical::sVoltageDefinition;

    // Edits a copy of the definition (index -1 for a new one); `definitions` are the table's rows, whose
    // indexes a new definition must not take.
    CMEPSettingsDialog_NewVoltageDefinition(const sVoltageDefinition& definition,
                                            const std::vector<sVoltageDefinition>& definitions);

    // The definition as confirmed; as given until OK.
    sVoltageDefinition Get() const;

    enum EValueControl : TControlID {
        kMinimumLabel = 5,
        kMinimumField = 6,
        kValueLabel = 7,
        kValueField = 8,
        kMaximumLabel = 9,
        kMaximumField = 10,
    };

protected:
    bool RefusesTogether(const std::vector<double>& values) const override;
};

} // namespace VWFC::VWUI
