// The editors of the electrical definition tables as the table buttons open them: each run from a start row
// with copies of the rows it must know, its result taken only when the user pressed OK.

#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDistributionSystem.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLoadClassification.h"
#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"

#include <functional>
#include <type_traits>

namespace VWFC::VWUI {

using namespace MEP::Electrical;

namespace {

// Runs the editor; what `get` reads of it after OK, none after Cancel.
template <class Editor, class Get> auto Result(Editor& editor, Get get) {
    using Row = std::decay_t<std::invoke_result_t<Get, const Editor&>>;
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return std::optional<Row>();
    return std::optional<Row>(std::invoke(get, editor));
}

} // namespace

std::optional<sLoadClassification>
CElectricalSettingsDialog::RunEditor(const sLoadClassification& start) const {
    CMEPSettingsDialog_NewLoadClassification editor(start, fDemandFactors);
    return Result(editor, &CMEPSettingsDialog_NewLoadClassification::Get);
}

std::optional<sDemandFactor> CElectricalSettingsDialog::RunEditor(const sDemandFactor& start) const {
    CMEPSettingsDialog_NewDemandFactor editor(start, fDemandFactors);
    return Result(editor, &CMEPSettingsDialog_NewDemandFactor::GetFactor);
}

// The editor needs the voltage definitions only; the other systems do not constrain a system.
std::optional<sDistributionSystem>
CElectricalSettingsDialog::RunEditor(const sDistributionSystem& start) const {
    CMEPSettingsDialog_NewDistributionSystem editor(start, fVoltageDefinitions);
    return Result(editor, &CMEPSettingsDialog_NewDistributionSystem::Get);
}

std::optional<sVoltageDefinition>
CElectricalSettingsDialog::RunEditor(const sVoltageDefinition& start) const {
    CMEPSettingsDialog_NewVoltageDefinition editor(start, fVoltageDefinitions);
    return Result(editor, &CMEPSettingsDialog_NewVoltageDefinition::Get);
}

std::optional<sCircuitBreakerSize>
CElectricalSettingsDialog::RunEditor(const sCircuitBreakerSize& start) const {
    CMEPSettingsDialog_NewCircuitBreakerSize editor(start, fCircuitBreakerSizes);
    return Result(editor, &CMEPSettingsDialog_NewCircuitBreakerSize::Get);
}

} // namespace VWFC::VWUI
