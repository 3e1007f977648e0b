// Loading the discipline's settings record into the dialog: the working values the pages bind, the symbol
// slots, the custom angles, the angle choice and the fitting-line group.

#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {

namespace {

// The six fitting symbols as the record holds them, then for the electrical discipline its three tick marks,
// which neither scale nor rotate.
std::vector<sMEPSymbol> SymbolSlots(const VWFC::Definitions::MEPSettings& settings, bool electrical) {
    std::vector<sMEPSymbol> slots;
    for (const sMEPSymbol* symbol : settings.FittingSymbols())
        slots.push_back(*symbol);
    if (electrical)
        for (const TXString* tickMark : settings.TickMarks())
            slots.push_back(sMEPSymbol{*tickMark});
    return slots;
}

} // namespace

void CMepSettingsDialog::LoadSettings() {
    if (!fCurrentSettings)
        return;
    const VWFC::Definitions::MEPSettings& settings = *fCurrentSettings;
    fExtrudeContent = settings.Performance_ExtrudeContent;
    fPerformanceMode = settings.PerformanceMode;
    fSegmentise = settings.Segmentise;
    fAngleSetting = settings.AngleSetting;
    fAngleIncrement = settings.AngleIncrement;
    fSymbols = SymbolSlots(settings, IsElectrical());

    fShowFittingLines.SetState(settings.ShowFittingLines);
    fFittingLinesBySize.SetState(settings.FittingLines_BySize);
    fFittingLinesByLength.SetState(!settings.FittingLines_BySize);
    fFittingLineLength.SetValue(settings.FittingLines_Length, kEditControlDimension);

    SetUpAngleList();
    LoadCustomAngles(settings.CustomAngles);
    ReloadAngles();
    // A setting outside 0 to 3 checks none of the four.
    const auto angleButtons = AngleButtons();
    for (size_t setting = 0; setting < angleButtons.size(); ++setting)
        angleButtons[setting]->SetState(int32_t(setting) == fAngleSetting);

    if (!fSymbols.empty())
        ReloadSymbols();

    // Responsive dragging is always shown off and cannot be switched on, so OK stores it off.
    fResponsiveDragging = false;
    fResponsiveDraggingBox.Enable(false);
}

} // namespace VWFC::VWUI
