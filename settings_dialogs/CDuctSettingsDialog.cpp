/*
 * Adds the duct controls to the shared settings dialog and ties them to the ducting settings. The
 * layout, binding, set-up and event overrides call the base first and then do their own part; at
 * OK the order turns round, with the limits checked and the units stored before the base runs. In
 * between, the event reactions only raise flags that record what kind of setting was touched.
 */
#include "settings_dialogs/CDuctSettingsDialog.h"

#include "frame/DialogNumberField.h"
#include "host/TXResStr.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kFieldWidth = 25;

} // namespace

CDuctSettingsDialog::CDuctSettingsDialog() : CMepSettingsDialog(MEP::kDucting) {
    SetSavedSettingsTag("Zeruzid", "/DuctSettings");
    // Points the base at the same record that the bindings, the unit page and the OK step here
    // work on.
    fCurrentSettings = &fDuctSettings;
}

const CMepSettingsDialog::TEventMap& CDuctSettingsDialog::GetEventMap() const {
    // Built at the first call and shared by every dialog of this class, so it may hold only what
    // is the same for all of them. That is why temporary objects supply the control ids instead of
    // the members.
    static const TEventMap map = [] {
        TEventMap events = BaseEventMap(MEP::kDucting);
        // The pointer names the base's method, but the method is virtual, so the event reaches the
        // override in this class. The same holds for ET_Events below.
        for (const TControlID id : SettingsUnitsPage(SettingsUnitIds::kFlowGroup, false).SampleMenus())
            events[id].dialogEvent = &CMepSettingsDialog::PD_Events;
        // These arguments must match those of fSizeLabels in the header; otherwise the reactions
        // would be tied to other ids than the fields shown.
        for (const TControlID id : SizeLabelGroup(kSizeLabelGroup, kRectPrefixLabel, 5, true).FieldIDs())
            events[id].dialogEvent = &CMepSettingsDialog::ET_Events;
        return events;
    }();
    return map;
}

// The base goes first because the duct parts are attached to its pages and controls, such as
// fGeneralPage and fFittingLineGroup. The first step that fails ends the layout with false.
bool CDuctSettingsDialog::CreateDialogLayout() {
    return CMepSettingsDialog::CreateDialogLayout() && CreateGeneralPage() && CreateAirFields() &&
           fUnits.Create(*this, fUnitsPage);
}

// The size label group comes first, as the other two groups are placed against it: the fitting
// lines to its right, the reporting group below.
bool CDuctSettingsDialog::CreateGeneralPage() {
    return fSizeLabels.Create(*this, fGeneralPage, SizeLabelGroup::DuctSizeTexts(fDuctSettings)) &&
           AddRightControl(&fSizeLabels.Group(), &fFittingLineGroup) &&
           fReportingGroup.CreateControl(this, SettingsText("dialog_GB_Reporting"), true) &&
           AddBelowControl(&fSizeLabels.Group(), &fReportingGroup) &&
           fMaxDimensionRatioLabel.CreateControl(this, SettingsText("dialog_ST_MaxDimensionRatio"),
                                                 kLabelWidth) &&
           fMaxDimensionRatio.CreateControl(this, 0, kFieldWidth, kEditControlReal) &&
           AddFirstGroupControl(&fReportingGroup, &fMaxDimensionRatioLabel) &&
           AddRightControl(&fMaxDimensionRatioLabel, &fMaxDimensionRatio) &&
           SetHelpText(kMaxDimensionRatio, SettingsText("dialog_ER_MaxDimensionRatio_Help"));
}

// Below the calculation methods, held to the page's left and bottom edges as the list grows.
bool CDuctSettingsDialog::CreateAirFields() {
    if (!fAirDensityLabel.CreateControl(this, SettingsText("dialog_ST_AirDensity"), kLabelWidth) ||
        !fAirDensity.CreateControl(this, 0, kFieldWidth, kEditControlReal) ||
        !fAirViscosityLabel.CreateControl(this, SettingsText("dialog_ST_AirViscosity"), kLabelWidth) ||
        !fAirViscosity.CreateControl(this, 0, kFieldWidth, kEditControlReal) ||
        !AddBelowControl(&fCalculationMethodList, &fAirDensityLabel) ||
        !AddRightControl(&fAirDensityLabel, &fAirDensity) ||
        !AddBelowControl(&fAirDensityLabel, &fAirViscosityLabel) ||
        !AddRightControl(&fAirViscosityLabel, &fAirViscosity) ||
        !SetHelpText(kAirDensity, SettingsText("dialog_ST_AirDensity_Help")) ||
        !SetHelpText(kAirViscosity, SettingsText("dialog_ST_AirViscosity_Help")))
        return false;
    BindEdges({&fAirDensityLabel, &fAirDensity, &fAirViscosityLabel, &fAirViscosity}, true, false, false,
              true);
    return true;
}

void CDuctSettingsDialog::OnDDXInitialize() {
    CMepSettingsDialog::OnDDXInitialize();
    // The bindings here hold addresses of fields inside fDuctSettings, so its values may be
    // replaced while the dialog is open, but the record itself must stay where it is.
    fSizeLabels.Bind(*this, SizeLabelGroup::DuctSizeTexts(fDuctSettings), &fDuctSettings.ShowDiameterSymbol);
    AddDDX_EditReal(kAirDensity, &fDuctSettings.AirDensity, kEditControlReal);
    AddDDX_EditReal(kAirViscosity, &fDuctSettings.AirViscosity, kEditControlReal);
    AddDDX_EditReal(kMaxDimensionRatio, &fDuctSettings.MaxDimensionRatio, kEditControlReal);
}

void CDuctSettingsDialog::OnSetUpEvent() {
    CMepSettingsDialog::OnSetUpEvent();
    // Kept now because the bound fields write into the record as the user types, so at OK the
    // record no longer tells the earlier values.
    fAirAtSetUp = {fDuctSettings.AirDensity, fDuctSettings.AirViscosity};
    fUnits.Fill(fDuctSettings);
    SetTitle(TXResStr("DuctingSettings", "menu_title"));
    fVerifyLayout.Show(false);
    // Duct runs are never split into segments (the ducting settings keep no such switch), so the switch
    // stays off rather than being dropped at OK.
    fSegmentiseBox.Enable(false);
    PushBoundValues();
    // Each sample shows its units' mark, so the units count as changed from here on.
    fUnits.ShowSamples();
    fUnitsChanged = true;
}

void CDuctSettingsDialog::PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    CMepSettingsDialog::PD_Events(controlId, eventArgs);
    // Only a control for which ShowSample answers true marks the units as changed; the base's
    // other menus leave the flag alone.
    if (fUnits.ShowSample(controlId))
        fUnitsChanged = true;
}

void CDuctSettingsDialog::ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    CMepSettingsDialog::ET_Events(controlId, eventArgs);
    // Any event of a size label field counts as a change, even if its text ends up as it was;
    // nothing here clears the flag again.
    if (const std::vector<TControlID> fields = fSizeLabels.FieldIDs();
        std::ranges::find(fields, controlId) != fields.end())
        fLabelsChanged = true;
}

// The angles and fitting lines as every discipline's; the air's density and viscosity lie within a fluid's;
// the ratio is 0 (no sizes left out) or 1 or more.
bool CDuctSettingsDialog::RefuseOutsideLimits() const {
    using VWFC::PluginSupport::CheckedFieldNumber;
    namespace Limits = VWFC::PluginSupport::FieldLimits;
    // The chain stops at the first refused number, so the user gets one alert at a time. With
    // noneTaken, a ratio of 0 passes as well as 1.5, while 0.5 is refused.
    return RefuseAnglesOrLinesOutsideLimits() ||
           !CheckedFieldNumber(fAirDensity, fAirDensityLabel.GetText(), Limits::kAirDensity) ||
           !CheckedFieldNumber(fAirViscosity, fAirViscosityLabel.GetText(), Limits::kAirViscosity) ||
           !CheckedFieldNumber(fMaxDimensionRatio, fMaxDimensionRatioLabel.GetText(),
                               Limits::kMaxDimensionRatio, {}, {.noneTaken = true});
}

void CDuctSettingsDialog::OnDefaultButtonEvent() {
    // Comes before anything is stored: a refusal keeps the dialog open and skips the base's OK
    // altogether.
    if (RefuseOutsideLimits()) {
        SetDialogClose(false);
        return;
    }
    // Units are not bound to the record, so they must be copied before the base stores it.
    fUnits.Store(fDuctSettings);
    // Compares both values as a pair, so a change to either sets the flag, and values equal to
    // those at set-up leave it as it was. It is set before the base's OK so that it already holds
    // when that runs.
    if (std::pair(fDuctSettings.AirDensity, fDuctSettings.AirViscosity) != fAirAtSetUp)
        fMediumChanged = true;
    CMepSettingsDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
