/*
 * Edits the current value of one circuit breaker size, accepts it at OK only when it is within its
 * limits, and gives a size that has no index yet a new one.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewCircuitBreakerSize.h"

#include "definitions/TableIndexes.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_NewCircuitBreakerSize::CMEPSettingsDialog_NewCircuitBreakerSize(
    const sCircuitBreakerSize& size, const std::vector<sCircuitBreakerSize>& sizes)
    : fSize(size), fSizes(sizes) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewCircuitBreakerSize");
}

bool CMEPSettingsDialog_NewCircuitBreakerSize::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "CircuitBreakerSize"), false))
        return false;
    // Creation and placing form one && chain, so the first failure makes the whole layout answer
    // false. The field starts with the value of the size handed in.
    return fValueLabel.CreateControl(
               this, MarkedLabel(TXResStr("Global", "param_Value"), TXResStr("Units", "Ampere_unitMark")),
               kEditorFieldWidth) &&
           fValueField.CreateControl(this, fSize.value, kEditorFieldWidth, kEditControlReal) &&
           PlaceLabelledFields(*this, {{&fValueLabel, &fValueField}});
}

void CMEPSettingsDialog_NewCircuitBreakerSize::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    // The breaker file keeps only sizes above 0.
    const std::optional<double> value = VWFC::PluginSupport::CheckedFieldNumber(
        fValueField, fValueLabel.GetText(), VWFC::PluginSupport::FieldLimits::kBreakerCurrent, {},
        {.aboveLeast = true});
    // No value means the entry was refused: the dialog stays open and fSize keeps its former
    // value.
    if (!value) {
        SetDialogClose(false);
        return;
    }
    fSize.value = *value;
    // An index of -1 marks a size that has none yet. An edited size keeps its own index.
    if (fSize.index == -1)
        fSize.index =
            VWFC::Definitions::NewIndex(fSizes, MEP::Electrical::sCircuitBreakerSize::HighestIndexInFile());
}

} // namespace VWFC::VWUI
