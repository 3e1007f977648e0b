// The fluids, floor heating and family-type cells of the piping settings dialog. A fluid or temperature row
// is stored in the drawing as soon as its editor confirms it, inside the dialog's undo event, and the
// pull-down is refilled with the same fluid chosen again; correction factors change only in the dialog's
// list until OK.

#include "definitions/ContentFolder.h"
#include "host/ISDK.h"
#include "host/SDKDialogs.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCorrectionFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFluid.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFluidData.h"
#include "settings_dialogs/CPipingSettingsDialog.h"
#include "settings_dialogs/FileNotWrittenAlert.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include <algorithm>

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

// The numbers must match the order in which the family-type list gets its columns, because
// SetFTSettings writes its cells by these positions.
enum EFluidColumn : int32_t { kFluidColumn = 3, kTemperatureColumn = 4, kDegreeOfFillingColumn = 5 };

// The position of the first selected row among `count` rows; -1 without a selection.
int32_t FirstSelected(const VWListBrowserCtrl& list, size_t count) {
    const std::vector<int32_t> selected = list.GetSelectedRows();
    // Callers index a vector with the result, so a row at or past the count also gives -1: with 3
    // entries, row 3 is refused. A negative row turns into a huge value in the cast and is refused
    // the same way.
    return selected.empty() || size_t(selected.front()) >= count ? -1 : selected.front();
}

} // namespace

eUnit_Temperature CPipingSettingsDialog::TemperatureUnit() const {
    return fUnits.ChosenTemperatureUnit(fPipingSettings.Unit_Temperature);
}

// Item 0 of the menu is "-", so item n stands for fFluids[n - 1]: item 3 gives fFluids[2], and a
// position below 1 gives null. The pointer leads into fFluids, so it must not be used after
// ReloadFluids has replaced that list.
const sFluid* CPipingSettingsDialog::SelectedFluid() const {
    const int32_t position = fFluidMenu.GetSelectedIndex();
    return position >= 1 && size_t(position) <= fFluids.size() ? &fFluids[size_t(position - 1)] : nullptr;
}

int32_t CPipingSettingsDialog::SelectedTemperature() const {
    const sFluid* fluid = SelectedFluid();
    // ReloadTemperatures adds one list row per entry, in order, which is why the list position can
    // serve as the index into the fluid's rows.
    return fluid ? FirstSelected(fTemperatureList, fluid->rows.size()) : -1;
}

int32_t CPipingSettingsDialog::SelectedCorrectionFactor() const {
    return FirstSelected(fCorrectionFactorList, fCorrectionFactors.size());
}

// Menu and fFluids are rebuilt together, since SelectedFluid maps one to the other by position. An
// id that is no longer in the drawing falls back to "-", which leaves the temperature list empty.
void CPipingSettingsDialog::ReloadFluids(int32_t fluidId) {
    fFluidMenu.DeleteAllItems();
    fFluidMenu.AddItem("-");
    fFluids = Fluids::Get();
    int32_t chosen = 0;
    for (const sFluid& fluid : fFluids) {
        const int32_t item = fFluidMenu.AddItem(fluid.name);
        // While chosen is still 0 nothing has matched, so the first fluid with the id wins.
        if (fluidId != -1 && fluid.id == fluidId && chosen == 0)
            chosen = item;
    }
    fFluidMenu.SelectItem(chosen);
    // Must follow SelectItem, because the rows are read from the fluid the menu now shows.
    ReloadTemperatures();
}

void CPipingSettingsDialog::ReloadTemperatures() {
    fTemperatureList.DeleteAllRows();
    const sFluid* fluid = SelectedFluid();
    if (!fluid || fluid->rows.empty())
        return;
    const eUnit_Temperature unit = TemperatureUnit();
    const TXString temperatureMark = Units::GetUnitMark(unit);
    const TXString densityMark = Units::GetDensityMark(eUnit_Weight_Kilogram, eUnit_Volume_CubicMeters);
    // The viscosity follows the pressure unit as stored: a unit chosen now shows after OK and reopening.
    const eUnit_Pressure pressure = fPipingSettings.Unit_Pressure;
    const TXString viscosityMark = Units::GetViscosityMark(pressure, eUnit_Time_Second);
    for (const sFluidData& data : fluid->rows) {
        const int32_t row = fTemperatureList.AddRow("");
        // Only the displayed number is converted, and without rounding; the entry in fFluids keeps
        // its stored value.
        const double shownTemperature =
            Units::WorldTemperatureToDouble(unit, data.temperature, eUnitPrecision_NoRounding);
        const double shownViscosity =
            Units::WorldPressureToDouble(pressure, data.viscosity, eUnitPrecision_NoRounding);
        SetCellText(fTemperatureList, row, 0, MarkedNumberText(shownTemperature, temperatureMark),
                    kListBrowserJustifyRight);
        SetCellText(fTemperatureList, row, 1, MarkedNumberText(shownViscosity, viscosityMark),
                    kListBrowserJustifyRight);
        // Density is printed as stored, with no conversion, so its mark is fixed and ignores the
        // units chosen in the dialog.
        SetCellText(fTemperatureList, row, 2, MarkedNumberText(data.density, densityMark),
                    kListBrowserJustifyRight);
    }
}

void CPipingSettingsDialog::ReloadCorrectionFactors() {
    fCorrectionFactorList.DeleteAllRows();
    for (const sFHCorrectionFactor& factor : fCorrectionFactors) {
        const int32_t row = fCorrectionFactorList.AddRow(factor.name);
        fCorrectionFactorList.GetItem(row, 1).SetItemText(factor.description);
        SetCellText(fCorrectionFactorList, row, 2,
                    gSDK->NumberToStyledText(factor.factor, kNumberStyleGeneral, 0, 0),
                    kListBrowserJustifyRight);
    }
}

void CPipingSettingsDialog::EditFluid(const sFluid& start) {
    CMEPSettingsDialog_NewFluid editor{start};
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    sFluid fluid = editor.Get();
    if (start.id == -1) {
        Fluids::Add(fluid);
    } else {
        Fluids::Edit(fluid);
        // Set only when a stored fluid changes; adding one leaves the flag as it was.
        fMediumChanged = true;
    }
    // The id is read after storing. For an added fluid it has to be the new one by then, since -1
    // would select "-".
    ReloadFluids(fluid.id);
}

void CPipingSettingsDialog::RemoveFluid() {
    if (const sFluid* selected = SelectedFluid()) {
        Fluids::Remove(*selected);
        fMediumChanged = true;
        ReloadFluids(-1);
    }
}

void CPipingSettingsDialog::EditTemperature(const sFluidData& start) {
    const sFluid* fluid = SelectedFluid();
    if (!fluid)
        return;
    CMEPSettingsDialog_NewFluidData editor{TemperatureUnit(), *fluid, start};
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    // Copied before the reload, which replaces fFluids and leaves the fluid pointer dangling.
    const int32_t fluidId = fluid->id;
    sFluidData row = editor.GetTemperature();
    if (start.id == -1) {
        Fluids::AddTemperature(row);
    } else {
        Fluids::EditTemperature(row);
        fMediumChanged = true;
    }
    ReloadFluids(fluidId);
}

void CPipingSettingsDialog::RemoveTemperature() {
    const int32_t selected = SelectedTemperature();
    if (selected == -1)
        return;
    // The dereference relies on SelectedTemperature, which gives a row other than -1 only while a
    // fluid is selected.
    const sFluid& fluid = *SelectedFluid();
    const int32_t fluidId = fluid.id;
    Fluids::RemoveTemperature((unsigned long)fluid.rows[size_t(selected)].id);
    fMediumChanged = true;
    ReloadFluids(fluidId);
}

// The position must be -1 or a valid index, as it is not checked here. Neither this method nor
// RemoveCorrectionFactor asks CorrectionFactorsUsable, so the caller has to do so first.
void CPipingSettingsDialog::EditCorrectionFactor(int32_t position) {
    CMEPSettingsDialog_NewCorrectionFactor editor{position == -1 ? sFHCorrectionFactor{}
                                                                 : fCorrectionFactors[size_t(position)]};
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    if (position == -1)
        fCorrectionFactors.push_back(editor.Get());
    else
        fCorrectionFactors[size_t(position)] = editor.Get();
    ReloadCorrectionFactors();
}

// Asking has a visible effect: RefuseTableChange shows its alert when it refuses, so call this
// only in answer to a user's action.
bool CPipingSettingsDialog::CorrectionFactorsUsable() const {
    return !RefuseTableChange(ContentFolder::kFloorHeating, sFHCorrectionFactor::kFileName);
}

void CPipingSettingsDialog::RemoveCorrectionFactor() {
    if (const int32_t selected = SelectedCorrectionFactor(); selected != -1) {
        fCorrectionFactors.erase(fCorrectionFactors.begin() + selected);
        ReloadCorrectionFactors();
    }
}

// Fluid names and temperatures are looked up in fFluids, so that list must be loaded before the
// family-type rows are filled. A type without stored settings or without a fluid keeps all three
// cells untouched, the degree of filling included.
void CPipingSettingsDialog::SetFTSettings(int32_t row, int32_t familyTypeId) {
    sFTSettings_Piping settings;
    FamilyTypes::GetSettings(familyTypeId, settings);
    if (settings.id == -1 || settings.fluidIndex == -1)
        return;
    // Despite their names, fluidIndex and fluidDataIndex are compared with ids, not used as
    // positions. If the fluid is not found, its name and temperature are both skipped; if only the
    // row is missing, the name still appears.
    const auto fluid = std::ranges::find(fFluids, settings.fluidIndex, &sFluid::id);
    if (fluid != fFluids.end()) {
        SetCellText(fFamilyTypeList, row, kFluidColumn, fluid->name, kListBrowserJustifyLeft);
        const auto data = std::ranges::find(fluid->rows, settings.fluidDataIndex, &sFluidData::id);
        if (data != fluid->rows.end()) {
            const eUnit_Temperature unit = TemperatureUnit();
            SetCellText(fFamilyTypeList, row, kTemperatureColumn,
                        MarkedNumberText(Units::WorldTemperatureToDouble(unit, data->temperature,
                                                                         eUnitPrecision_NoRounding),
                                         Units::GetUnitMark(unit)),
                        kListBrowserJustifyRight);
        }
    }
    // The degree is stored as a fraction and shown as a percentage: 0.5 becomes 50. It is written
    // even when the fluid was not found.
    SetCellText(fFamilyTypeList, row, kDegreeOfFillingColumn,
                MarkedNumberText(settings.degreeOfFilling * 100, TXResStr("Units", "Percent_unitMark")),
                kListBrowserJustifyRight);
}

} // namespace VWFC::VWUI
