/*
 * Takes a start and a thickness and checks them against its own copy of the whole range list. The
 * constructor notes which entry is the one being edited, so that the later comparison of starts
 * can skip it. While the user types, the OK button follows the thickness; pressing it raises
 * negatives to 0, tests both limits and then looks for another range at that start.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewInsulationRange.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/RecordFieldLimits.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWUI {

using VWFC::Definitions::sInsulationRange;
using VWFC::Definitions::TInsulationRanges;

namespace {

// Starts closer than this (mm) count as one: a second range there would differ from the first by rounding
// only.
constexpr double kSameStart = 0.01;

// The value begins as the fallback, so that is what the caller gets if GetValue writes nothing.
double ReadLength(const VWEditRealCtrl& field, double fallback) {
    double value = fallback;
    field.GetValue(value, kEditControlDimension);
    return value;
}

} // namespace

CMEPSettingsDialog_NewInsulationRange::CMEPSettingsDialog_NewInsulationRange(const TInsulationRanges& ranges,
                                                                             const sInsulationRange& range)
    : fRanges(ranges) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewInsulationRange");
    if (range.material == -1)
        return;
    fRange = range;
    // Exact equality is enough because the start is compared as handed over, before any typing. If
    // nothing matches, fOwnEntry stays empty and no entry is skipped.
    const auto own = std::ranges::find_if(fRanges, [&](const sInsulationRange& entry) {
        return entry.material == range.material && entry.from == range.from;
    });
    if (own != fRanges.end())
        fOwnEntry = size_t(own - fRanges.begin());
}

bool CMEPSettingsDialog_NewInsulationRange::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "dialog_NewInsulationRangeTitle"), false))
        return false;
    return fStartLabel.CreateControl(this, TXResStr("InsulationObject", "StartingFrom"), kEditorFieldWidth) &&
           fStartField.CreateControl(this, fRange.from, kEditorFieldWidth, kEditControlDimension) &&
           fThicknessLabel.CreateControl(this, TXResStr("Global", "param_Thickness"), kEditorFieldWidth) &&
           fThicknessField.CreateControl(this, fRange.thickness, kEditorFieldWidth, kEditControlDimension) &&
           AddFirstGroupControl(&fStartLabel) && AddRightControl(&fStartLabel, &fStartField) &&
           AddBelowControl(&fStartLabel, &fThicknessLabel) &&
           AddRightControl(&fThicknessLabel, &fThicknessField);
}

void CMEPSettingsDialog_NewInsulationRange::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    // With a fallback of 0, a field that yields no number keeps OK disabled, just as 0 or a
    // negative thickness does.
    EnableControl(kDefaultButtonID, ReadLength(fThicknessField, 0) > 0);
}

// A start or thickness below 0 is taken as 0; one larger than the largest run is refused, naming the field
// and its limits.
void CMEPSettingsDialog_NewInsulationRange::OnDefaultButtonEvent() {
    namespace Rows = VWFC::PluginSupport::RecordLimitRows;
    const double thickness = std::max(0.0, ReadLength(fThicknessField, fRange.thickness));
    const double from = std::max(0.0, ReadLength(fStartField, fRange.from));
    const VWFC::PluginSupport::FieldLimitsStated lengths{.lengths = true};
    // The test stops at the first refusal, so two values outside their limits raise one alert, the
    // start's.
    if (VWFC::PluginSupport::RefuseFieldOutsideLimits(fStartLabel.GetText(), from, Rows::kRangeFrom.least,
                                                      Rows::kRangeFrom.greatest, lengths) ||
        VWFC::PluginSupport::RefuseFieldOutsideLimits(fThicknessLabel.GetText(), thickness,
                                                      Rows::kRangeThickness.least,
                                                      Rows::kRangeThickness.greatest, lengths)) {
        SetDialogClose(false);
        return;
    }
    fRange.thickness = thickness;
    fRange.from = from;
    // Compared after the raise to 0, so a typed start of -5 collides with another range that
    // starts at 0.
    if (StartInUse(fRange.from)) {
        gSDK->AlertInform(TXResStr("InsulationObject", "RangeInUse"), "", false);
        SetDialogClose(false);
        return;
    }
    VWDialog::OnDefaultButtonEvent();
}

// The bound is strict: beside a range at 50, a start of 50.005 is in use and 50.02 is free. An
// empty fOwnEntry equals no index, so for a new range every entry is compared.
bool CMEPSettingsDialog_NewInsulationRange::StartInUse(double from) const {
    for (size_t entry = 0; entry < fRanges.size(); ++entry)
        if (entry != fOwnEntry && std::abs(fRanges[entry].from - from) < kSameStart)
            return true;
    return false;
}

} // namespace VWFC::VWUI
