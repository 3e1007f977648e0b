// Confirming the electrical settings dialog: the circuit settings into the record, the tables changed in the
// dialog into their files, the base's OK (the record stored, its resets), then the panels summed again when
// the demand factors or load classifications changed, and the circuits renumbered when the numbering choice
// changed, or the circuit objects regenerated when their family types were touched.

#include "definitions/ContentFolder.h"
#include "definitions/Systems.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/VWCircuitObj.h"
#include "frame/DialogNumberField.h"
#include "frame/RecordFieldLimits.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/FileNotWrittenAlert.h"

namespace VWFC::VWUI {

namespace {

// The tick-mark spacing that a spacing not above 0 becomes.
constexpr double kFallbackSpacing = 10 * kWorldCoordsPerMM;

} // namespace

// A spacing not above 0 is taken as the fallback; a larger one lies within its row of the record's limits.
bool CElectricalSettingsDialog::RefuseOutsideLimits() const {
    double spacing = 0;
    return RefuseAnglesOrLinesOutsideLimits() ||
           (fSpacing.GetValue(spacing, kEditControlReal) && spacing > 0 &&
            !VWFC::PluginSupport::CheckedFieldNumber(fSpacing, fSpacingLabel.GetText(),
                                                     VWFC::PluginSupport::RecordLimitRows::kTickMarkSpacing));
}

void CElectricalSettingsDialog::OnDefaultButtonEvent() {
    if (RefuseOutsideLimits()) {
        SetDialogClose(false);
        return;
    }
    const bool numberingChanged = StoreCircuitSettings();
    const bool weighingChanged = fDemandFactorsChanged || fLoadClassificationsChanged;
    WriteChangedTables();
    CMepSettingsDialog::OnDefaultButtonEvent();
    // The panels weigh their circuits' loads by the tables just written.
    if (weighingChanged)
        VWFC::VWObjects::PanelLoadsBatch::CalculatePanels();
    // Circuit objects regenerated for their display already show the numbers they keep.
    if (numberingChanged && !fCircuitDisplayChanged) {
        VWFC::Definitions::Systems::NumberInStoredOrder_(MEP::kElectrical);
        VWFC::VWObjects::VWCircuitObj::ResetAll({});
    } else if (fFamilyTypesEdited) {
        VWFC::VWObjects::VWCircuitObj::ResetAll({});
    }
}

// Any text is taken for the phase labels and the tick-mark order. A numbering pull-down with no entry chosen
// (the record held a choice it does not offer) keeps the stored choice.
bool CElectricalSettingsDialog::StoreCircuitSettings() {
    VWFC::Definitions::MEPSettings& settings = fElectricalSettings;
    for (size_t label = 0; label < fPhaseLabels.size(); ++label)
        *StoredPhaseLabels()[label] = fPhaseLabels[label].field.GetText();
    const int32_t storedRange = settings.CircuitRange;
    if (const int32_t chosen = fCircuitRange.GetSelectedIndex(); chosen != -1)
        settings.CircuitRange = chosen;

    const TXString order = fTickMarkOrder.GetText();
    double spacing = 0;
    fSpacing.GetValue(spacing, kEditControlReal);
    if (!(spacing > 0))
        spacing = kFallbackSpacing;
    const bool slanted = fSlantedLine.GetState();
    const bool shown = fShowTickMarks.GetState();
    if (slanted != settings.SlantedLineAcrossTickMarks || order != settings.TickMarkOrder ||
        shown != settings.ShowTickmarks || spacing != settings.TickMark_Spacing)
        fCircuitDisplayChanged = true;
    settings.SlantedLineAcrossTickMarks = slanted;
    settings.ShowTickmarks = shown;
    settings.TickMark_Spacing = spacing;
    settings.TickMarkOrder = order;
    return settings.CircuitRange != storedRange;
}

// Demand factors go before the load classifications that refer to them. A table that could not be written
// is told by its file; the others, the record and the resets go on.
void CElectricalSettingsDialog::WriteChangedTables() {
    using namespace MEP::Electrical;
    const TXString folder = VWFC::Definitions::ContentFolder::kElectricalTables;
    const auto write = [&folder](bool changed, const char* fileName, const auto& save) {
        if (!changed)
            return;
        if (const VWFC::Definitions::TableFile::Saved saved = save(); !saved)
            AlertFileNotWritten(folder, fileName, saved.reason);
    };
    write(fDemandFactorsChanged, sDemandFactor::kFileName,
          [&] { return sDemandFactor::SetFactors(fDemandFactors); });
    write(fLoadClassificationsChanged, sLoadClassification::kFileName,
          [&] { return sLoadClassification::SetLoadClassifications(fLoadClassifications); });
    write(fVoltageDefinitionsChanged, sVoltageDefinition::kFileName,
          [&] { return sVoltageDefinition::Set(fVoltageDefinitions); });
    write(fDistributionSystemsChanged, sDistributionSystem::kFileName,
          [&] { return sDistributionSystem::Set(fDistributionSystems); });
    write(fCircuitBreakerSizesChanged, sCircuitBreakerSize::kFileName,
          [&] { return sCircuitBreakerSize::Set(fCircuitBreakerSizes); });
}

} // namespace VWFC::VWUI
