/*
 * Lays out groups of unit pull-downs and carries their choices between the controls and the
 * settings. Rows are addressed by index, so the labels given in Create, the values set in Fill and
 * the casts in Store and ShowSample must agree on the row order. Create comes first, then Fill,
 * and Store afterwards, since it writes whatever the controls hold at that moment. Samples change
 * only through ShowSample or ShowSamples; Fill leaves them alone.
 */
#include "settings_dialogs/SettingsUnitsPage.h"

#include "definitions/Units.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

constexpr int16_t kUnitsLabelWidth = 20;
constexpr int16_t kMenuWidth = 25;
constexpr int16_t kSampleWidth = 20;

TXString UnitText(const char* key) {
    return TXResStr("Global", key);
}

} // namespace

// The check box and sample ids follow the last row. With group id 123 and three rows, the rows
// take 124 to 129, the check box 130 and the sample 131, which matches SettingsUnitIds.
SettingsUnitGroup::SettingsUnitGroup(TControlID groupId, size_t rowCount)
    : fGroup(groupId), fUnitMark(TControlID(groupId + 1 + 2 * rowCount)),
      fSample(TControlID(groupId + 2 + 2 * rowCount)) {
    // Label and pull-down alternate, so row 1 of group 123 gets 126 and 127. The rows are built in
    // place because the controls cannot be moved.
    for (size_t row = 0; row < rowCount; ++row)
        fRows.emplace_back(TControlID(groupId + 1 + 2 * row), TControlID(groupId + 2 + 2 * row));
}

bool SettingsUnitGroup::Create(VWDialog& dialog, const TXString& caption,
                               const std::vector<TXString>& rowLabels) {
    if (!fGroup.CreateControl(&dialog, caption, true) ||
        !dialog.SetHelpText(fGroup.GetControlID(), TXResStr("MEPSettings", "dialog_GB_SetupUnit")))
        return false;
    // There must be at least as many labels as rows, as rowLabels is indexed without a check. Row
    // 0 opens the group; later rows hang below the previous label, not its pull-down, which keeps
    // the labels in one column.
    for (size_t row = 0; row < fRows.size(); ++row) {
        SRow& unit = fRows[row];
        if (!unit.label.CreateControl(&dialog, rowLabels[row], kUnitsLabelWidth) ||
            !unit.menu.CreateControl(&dialog, kMenuWidth, false, false) ||
            !(row == 0 ? dialog.AddFirstGroupControl(&fGroup, &unit.label)
                       : dialog.AddBelowControl(&fRows[row - 1].label, &unit.label)) ||
            !dialog.AddRightControl(&unit.label, &unit.menu))
            return false;
    }
    // The check box goes below the last pull-down, so it lines up with the menus rather than the
    // labels. This needs at least one row. The sample starts empty until ShowSample sets its text.
    return fUnitMark.CreateControl(&dialog, UnitText("param_ShowUnitMark")) &&
           dialog.AddBelowControl(&fRows.back().menu, &fUnitMark) &&
           fSample.CreateControl(&dialog, "", kSampleWidth) && dialog.AddBelowControl(&fUnitMark, &fSample);
}

// Pressure comes after temperature in the id sequence, so its first id depends on whether that
// group exists. From 123, flow takes 123 to 131 and velocity 132 to 140. With temperature, that
// group takes 141 to 147 and pressure starts at 148; without it, pressure starts at 141. Dialogs
// that use fixed ids for these groups must follow the same arithmetic.
SettingsUnitsPage::SettingsUnitsPage(TControlID firstId, bool withTemperature)
    : fFlow(firstId, 3), fVelocity(TControlID(firstId + SettingsUnitGroup::IdCount(3)), 3),
      fPressure(TControlID(firstId + 2 * SettingsUnitGroup::IdCount(3) +
                           (withTemperature ? SettingsUnitGroup::IdCount(2) : 0)),
                3) {
    if (withTemperature)
        fTemperature.emplace(TControlID(firstId + 2 * SettingsUnitGroup::IdCount(3)), 2);
}

bool SettingsUnitsPage::Create(VWDialog& dialog, VWTabPaneCtrl& page) {
    const TXString precision = UnitText("param_DecimalPrecision");
    const TXString time = TXResStr("Time", "Time");
    const TXString length = UnitText("param_Length");
    if (!fFlow.Create(
            dialog, UnitText("param_Flow"),
            {TXResStr("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "143"), time, precision}) ||
        !fVelocity.Create(dialog, UnitText("param_Velocity"), {length, time, precision}) ||
        !fPressure.Create(dialog, UnitText("param_PressureDrop"),
                          {UnitText("param_PressureDrop"), length, precision}) ||
        !dialog.AddFirstGroupControl(&page, &fFlow.Group()) ||
        !dialog.AddRightControl(&fFlow.Group(), &fVelocity.Group()))
        return false;
    // The pressure group already has its controls here; only its position depends on temperature,
    // so each branch places it once.
    if (!fTemperature)
        return dialog.AddBelowControl(&fFlow.Group(), &fPressure.Group());
    const TXString temperature = UnitText("param_Temperature");
    return fTemperature->Create(dialog, temperature, {temperature, precision}) &&
           dialog.AddBelowControl(&fFlow.Group(), &fTemperature->Group()) &&
           dialog.AddRightControl(&fTemperature->Group(), &fPressure.Group());
}

// Each menu receives the stored enum value as its selection. Precision sits in row 2 of the
// three-row groups but in row 1 for temperature, which has no second unit.
void SettingsUnitsPage::Fill(const MEPSettings& settings) {
    fFlow.UnitMark().SetState(settings.ShowUnitMark_Flow);
    fVelocity.UnitMark().SetState(settings.ShowUnitMark_Velocity);
    fPressure.UnitMark().SetState(settings.ShowUnitMark_Pressure);
    fFlow.Menu(0).OnSetupEvent(settings.Unit_Flow_Volume);
    fFlow.Menu(1).OnSetupEvent(settings.Unit_Flow_Time);
    fFlow.Menu(2).OnSetupEvent(settings.UnitPrecision_Flow);
    fVelocity.Menu(0).OnSetupEvent(settings.Unit_Velocity_Length);
    fVelocity.Menu(1).OnSetupEvent(settings.Unit_Velocity_Time);
    fVelocity.Menu(2).OnSetupEvent(settings.UnitPrecision_Velocity);
    fPressure.Menu(0).OnSetupEvent(settings.Unit_Pressure);
    fPressure.Menu(1).OnSetupEvent(settings.Unit_PressureDrop_Length);
    fPressure.Menu(2).OnSetupEvent(settings.UnitPrecision_Pressure);
    if (fTemperature) {
        fTemperature->UnitMark().SetState(settings.ShowUnitMark_Temperature);
        fTemperature->Menu(0).OnSetupEvent(settings.Unit_Temperature);
        fTemperature->Menu(1).OnSetupEvent(settings.UnitPrecision_Temperature);
    }
}

// The chosen position is cast straight to the enum, so the entries of each pull-down must stand in
// the order of the enum's values. Without a temperature group, the temperature settings keep what
// they held.
void SettingsUnitsPage::Store(MEPSettings& settings) const {
    settings.Unit_Flow_Volume = eUnit_Volume(fFlow.Selected(0));
    settings.Unit_Flow_Time = eUnit_Time(fFlow.Selected(1));
    settings.UnitPrecision_Flow = eUnitPrecision(fFlow.Selected(2));
    settings.ShowUnitMark_Flow = fFlow.UnitMark().GetState();
    settings.Unit_Velocity_Length = eUnit_Length(fVelocity.Selected(0));
    settings.Unit_Velocity_Time = eUnit_Time(fVelocity.Selected(1));
    settings.UnitPrecision_Velocity = eUnitPrecision(fVelocity.Selected(2));
    settings.ShowUnitMark_Velocity = fVelocity.UnitMark().GetState();
    settings.Unit_Pressure = eUnit_Pressure(fPressure.Selected(0));
    settings.Unit_PressureDrop_Length = eUnit_Length(fPressure.Selected(1));
    settings.UnitPrecision_Pressure = eUnitPrecision(fPressure.Selected(2));
    settings.ShowUnitMark_Pressure = fPressure.UnitMark().GetState();
    if (fTemperature) {
        settings.Unit_Temperature = eUnit_Temperature(fTemperature->Selected(0));
        settings.UnitPrecision_Temperature = eUnitPrecision(fTemperature->Selected(1));
        settings.ShowUnitMark_Temperature = fTemperature->UnitMark().GetState();
    }
}

// Flow and velocity marks combine two units, so a change in either menu rebuilds the mark from
// both. In a page starting at 123, ids 125 and 127 refresh the flow sample, while 129, the
// precision, answers false. The length row of pressure drop also answers false, because that
// sample shows the pressure unit alone.
bool SettingsUnitsPage::ShowSample(TControlID controlId) {
    if (controlId == fFlow.MenuID(0) || controlId == fFlow.MenuID(1))
        fFlow.ShowSample(Units::GetFlowMark(eUnit_Volume(fFlow.Selected(0)), eUnit_Time(fFlow.Selected(1))));
    else if (controlId == fVelocity.MenuID(0) || controlId == fVelocity.MenuID(1))
        fVelocity.ShowSample(
            Units::GetVelocityMark(eUnit_Length(fVelocity.Selected(0)), eUnit_Time(fVelocity.Selected(1))));
    else if (controlId == fPressure.MenuID(0))
        fPressure.ShowSample(Units::GetUnitMark(eUnit_Pressure(fPressure.Selected(0))));
    else if (fTemperature && controlId == fTemperature->MenuID(0))
        fTemperature->ShowSample(Units::GetUnit(eUnit_Temperature(fTemperature->Selected(0))));
    else
        return false;
    return true;
}

// Flow and velocity appear with two menus each, so their samples are set twice with the same text.
void SettingsUnitsPage::ShowSamples() {
    for (const TControlID id : SampleMenus())
        ShowSample(id);
}

// Keep this list in step with the conditions in ShowSample: a menu missing here is left out by
// callers that rely on the list, and an extra one would get false.
std::vector<TControlID> SettingsUnitsPage::SampleMenus() const {
    std::vector<TControlID> menus{fFlow.MenuID(0), fFlow.MenuID(1), fVelocity.MenuID(0), fVelocity.MenuID(1),
                                  fPressure.MenuID(0)};
    if (fTemperature)
        menus.push_back(fTemperature->MenuID(0));
    return menus;
}

// A missing group and an empty selection both become -1, so one test covers the two cases and -1
// is never cast to a unit.
eUnit_Temperature SettingsUnitsPage::ChosenTemperatureUnit(eUnit_Temperature fallback) const {
    const int32_t chosen = fTemperature ? fTemperature->Selected(0) : -1;
    return chosen == -1 ? fallback : eUnit_Temperature(chosen);
}

} // namespace VWFC::VWUI
