/*
 * Edits one temperature row of a fluid: its temperature, viscosity and density. The temperature is
 * kept in Celsius and converted to the unit given by the caller only for display and entry. OK
 * reads all three fields, checks them against their limits and against the fluid's other rows, and
 * writes fRow only when every check has passed.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewFluidData.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"
#include "frame/ParameterLimits.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

constexpr int16_t kAutomaticWidth = 0;

TXString GlobalMarkedLabel(const char* key, const TXString& mark) {
    return MarkedLabel(TXResStr("Global", key), mark);
}

} // namespace

// The whole fluid is copied, not just its name, because OK compares the new temperature with its
// other rows.
CMEPSettingsDialog_NewFluidData::CMEPSettingsDialog_NewFluidData(eUnit_Temperature unit, const sFluid& fluid,
                                                                 const sFluidData& row)
    : fUnit(unit), fFluid(fluid) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewFluidData");
    // A row counts as stored only with both its own id and a fluid's. Otherwise fRow keeps its
    // defaults and the dialog opens for a new row.
    if (row.id != -1 && row.fluid != -1)
        fRow = row;
}

bool CMEPSettingsDialog_NewFluidData::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "NewFluidData"), false))
        return false;
    // Converted without rounding, because OK compares the field with this same conversion to see
    // whether the user changed it.
    const double shownTemperature =
        Units::WorldTemperatureToDouble(fUnit, fRow.temperature, eUnitPrecision_NoRounding);
    return fFluidLabel.CreateControl(this, TXResStr("Global", "Fluid"), kEditorFieldWidth) &&
           fFluidName.CreateControl(this, fFluid.name, kAutomaticWidth) &&
           fTemperatureLabel.CreateControl(
               this, GlobalMarkedLabel("param_Temperature", Units::GetUnit(fUnit)), kEditorFieldWidth) &&
           fTemperatureField.CreateControl(this, shownTemperature, kEditorFieldWidth, kEditControlReal) &&
           fViscosityLabel.CreateControl(
               this,
               GlobalMarkedLabel("param_DynamicViscosity",
                                 Units::GetViscosityMark(eUnit_Pressure_Pa, eUnit_Time_Second)),
               kEditorFieldWidth) &&
           fViscosityField.CreateControl(this, fRow.viscosity, kEditorFieldWidth, kEditControlReal) &&
           fDensityLabel.CreateControl(
               this,
               GlobalMarkedLabel("param_Density",
                                 Units::GetDensityMark(eUnit_Weight_Kilogram, eUnit_Volume_CubicMeters)),
               kEditorFieldWidth) &&
           fDensityField.CreateControl(this, fRow.density, kEditorFieldWidth, kEditControlReal) &&
           AddFirstGroupControl(&fFluidLabel) && AddRightControl(&fFluidLabel, &fFluidName) &&
           AddBelowControl(&fFluidLabel, &fTemperatureLabel) &&
           AddRightControl(&fTemperatureLabel, &fTemperatureField) &&
           AddBelowControl(&fTemperatureLabel, &fViscosityLabel) &&
           AddRightControl(&fViscosityLabel, &fViscosityField) &&
           AddBelowControl(&fViscosityLabel, &fDensityLabel) &&
           AddRightControl(&fDensityLabel, &fDensityField);
}

void CMEPSettingsDialog_NewFluidData::OnSetUpEvent() {
    // The fluid is chosen in the settings dialog: here it only says whose row this is.
    EnableControl(kFluidName, false);
    VWDialog::OnSetUpEvent();
}

void CMEPSettingsDialog_NewFluidData::OnDefaultButtonEvent() {
    // The base handler runs first, and each refusal below then calls SetDialogClose(false) so that
    // the dialog stays open.
    VWDialog::OnDefaultButtonEvent();
    // The host refuses text that is no number, so the fields always read; a value stays as opened if not.
    double viscosity = fRow.viscosity;
    // Read into locals, so a refusal leaves fRow as it was opened.
    double density = fRow.density;
    fViscosityField.GetValue(viscosity);
    fDensityField.GetValue(density);
    using VWFC::PluginSupport::RefuseFieldOutsideLimits;
    using namespace VWFC::PluginSupport::FieldLimits;
    // The checks run from viscosity to density and stop at the first refusal.
    if (RefuseFieldOutsideLimits(fViscosityLabel.GetText(), viscosity, kDynamicViscosity.least,
                                 kDynamicViscosity.greatest) ||
        RefuseFieldOutsideLimits(fDensityLabel.GetText(), density, kDensity.least, kDensity.greatest)) {
        SetDialogClose(false);
        return;
    }
    // The temperature within the limits a fluid row is read with (not below absolute zero), in the unit the
    // field shows; the temperature as opened when it is untouched, so that it is not converted both ways.
    const double opened = Units::WorldTemperatureToDouble(fUnit, fRow.temperature, eUnitPrecision_NoRounding);
    // The limits are in Celsius, so the converter brings them to the shown unit: 20 °C is compared
    // as 68 in Fahrenheit. An empty result means the entry was refused.
    const std::optional<double> shown = VWFC::PluginSupport::CheckedFieldNumber(
        fTemperatureField, fTemperatureLabel.GetText(), kFluidTemperature,
        {[this](double celsius) {
             return Units::WorldTemperatureToDouble(fUnit, celsius, eUnitPrecision_NoRounding);
         },
         Units::GetUnitMark(fUnit)});
    if (!shown) {
        SetDialogClose(false);
        return;
    }
    // A row of 20 °C opens as 68 in Fahrenheit. If 68 is still there, the stored 20 is used again,
    // free of the small error a conversion back could add. Typing 50 gives 10 °C.
    const double celsius =
        *shown == opened ? fRow.temperature : Units::DoubleToWorldTemperature(fUnit, *shown);
    // One temperature of a fluid has one viscosity and one density.
    if (Fluids::OtherRowAt(fFluid.rows, celsius, fRow.id)) {
        // The row's own id was passed to the search, so that an edited row does not clash with
        // itself. The alert shows the temperature in the unit the user typed.
        gSDK->AlertCritical(TXResStr("Global", "Alert_TemperatureRepeated_Title"),
                            fFluid.name + ", " + gSDK->NumberToText(*shown) + " " + Units::GetUnit(fUnit));
        SetDialogClose(false);
        return;
    }
    // Ties the row to the fluid shown, which matters for a new row. The row's id is left alone.
    fRow.fluid = fFluid.id;
    fRow.temperature = celsius;
    fRow.viscosity = viscosity;
    fRow.density = density;
}

} // namespace VWFC::VWUI
