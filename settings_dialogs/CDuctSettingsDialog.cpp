#include "settings_dialogs/CDuctSettingsDialog.h"

#include "host/TXResStr.h"

#include <initializer_list>

namespace VWFC::VWUI {

namespace {

using namespace VWFC::Definitions;

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kFieldWidth = 25;
constexpr int16_t kUnitLabelWidth = 20;
constexpr int16_t kUnitMenuWidth = 25;
constexpr int16_t kSampleWidth = 20;

TXString Text(const char* key) {
    return TXResStr("MEPSettings", key);
}

TXString GlobalText(const char* key) {
    return TXResStr("Global", key);
}

} // namespace

CDuctSettingsDialog::CDuctSettingsDialog() : CMepSettingsDialog(MEP::kDucting) {
    SetSavedSettingsTag("Zeruzid", "/DuctSettings");
    fCurrentSettings = &fDuctSettings;
}

const CMepSettingsDialog::TEventMap& CDuctSettingsDialog::GetEventMap() const {
    static const TEventMap map = [] {
        TEventMap events = BaseEventMap(MEP::kDucting);
        for (const TControlID id : {kFlowVolume, kFlowTime, kVelocityLength, kVelocityTime, kPressure})
            events[id].dialogEvent = &CMepSettingsDialog::PD_Events;
        for (const TControlID id : {kRectPrefix, kRectSeparator, kRectSuffix, kRoundPrefix, kRoundSuffix})
            events[id].dialogEvent = &CMepSettingsDialog::ET_Events;
        return events;
    }();
    return map;
}

bool CDuctSettingsDialog::CreateDialogLayout() {
    return CMepSettingsDialog::CreateDialogLayout() && CreateGeneralPage() && CreateAirFields() &&
           CreateUnitsPage();
}

bool CDuctSettingsDialog::CreateGeneralPage() {
    return fSizeLabels.Create(*this, fGeneralPage) &&
           fShowDiameterSymbol.CreateControl(this, Text("dialog_CB_ShowDiameterSymbol")) &&
           AddBelowControl(&fSizeLabels.LastLabel(), &fShowDiameterSymbol) &&
           AddRightControl(&fSizeLabels.Group(), &fFittingLineGroup) &&
           fReportingGroup.CreateControl(this, Text("dialog_GB_Reporting"), true) &&
           AddBelowControl(&fSizeLabels.Group(), &fReportingGroup) &&
           fMaxDimensionRatioLabel.CreateControl(this, Text("dialog_ST_MaxDimensionRatio"), kLabelWidth) &&
           fMaxDimensionRatio.CreateControl(this, 0, kFieldWidth, kEditControlReal) &&
           AddFirstGroupControl(&fReportingGroup, &fMaxDimensionRatioLabel) &&
           AddRightControl(&fMaxDimensionRatioLabel, &fMaxDimensionRatio) &&
           SetHelpText(kMaxDimensionRatio, Text("dialog_ER_MaxDimensionRatio_Help"));
}

// Below the calculation methods, held to the page's left and bottom edges as the list grows.
bool CDuctSettingsDialog::CreateAirFields() {
    if (!fAirDensityLabel.CreateControl(this, Text("dialog_ST_AirDensity"), kLabelWidth) ||
        !fAirDensity.CreateControl(this, 0, kFieldWidth, kEditControlReal) ||
        !fAirViscosityLabel.CreateControl(this, Text("dialog_ST_AirViscosity"), kLabelWidth) ||
        !fAirViscosity.CreateControl(this, 0, kFieldWidth, kEditControlReal) ||
        !AddBelowControl(&fCalculationMethodList, &fAirDensityLabel) ||
        !AddRightControl(&fAirDensityLabel, &fAirDensity) ||
        !AddBelowControl(&fAirDensityLabel, &fAirViscosityLabel) ||
        !AddRightControl(&fAirViscosityLabel, &fAirViscosity) ||
        !SetHelpText(kAirDensity, Text("dialog_ST_AirDensity_Help")) ||
        !SetHelpText(kAirViscosity, Text("dialog_ST_AirViscosity_Help")))
        return false;
    for (VWControl* control : std::initializer_list<VWControl*>{&fAirDensityLabel, &fAirDensity,
                                                                &fAirViscosityLabel, &fAirViscosity})
        control->SetEdgeBinding(true, false, false, true);
    return true;
}

bool CDuctSettingsDialog::CreateUnitsPage() {
    const TXString precision = GlobalText("param_DecimalPrecision");
    const TXString time = TXResStr("Time", "Time");
    const TXString length = GlobalText("param_Length");
    return CreateUnitGroup(
               fFlow, GlobalText("param_Flow"),
               {TXResStr("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "143"), time, precision}) &&
           CreateUnitGroup(fVelocity, GlobalText("param_Velocity"), {length, time, precision}) &&
           CreateUnitGroup(fPressure, GlobalText("param_PressureDrop"),
                           {GlobalText("param_PressureDrop"), length, precision}) &&
           AddFirstGroupControl(&fUnitsPage, &fFlow.group) &&
           AddRightControl(&fFlow.group, &fVelocity.group) && AddBelowControl(&fFlow.group, &fPressure.group);
}

bool CDuctSettingsDialog::CreateUnitGroup(SUnitGroup& unitGroup, const TXString& caption,
                                          const std::array<TXString, 3>& rowLabels) {
    if (!unitGroup.group.CreateControl(this, caption, true) ||
        !SetHelpText(unitGroup.group.GetControlID(), Text("dialog_GB_SetupUnit")))
        return false;
    for (size_t row = 0; row < unitGroup.rows.size(); ++row) {
        SUnitRow& unit = unitGroup.rows[row];
        if (!unit.label.CreateControl(this, rowLabels[row], kUnitLabelWidth) ||
            !unit.menu.CreateControl(this, kUnitMenuWidth, false, false) ||
            !(row == 0 ? AddFirstGroupControl(&unitGroup.group, &unit.label)
                       : AddBelowControl(&unitGroup.rows[row - 1].label, &unit.label)) ||
            !AddRightControl(&unit.label, &unit.menu))
            return false;
    }
    return unitGroup.unitMark.CreateControl(this, GlobalText("param_ShowUnitMark")) &&
           AddBelowControl(&unitGroup.rows.back().menu, &unitGroup.unitMark) &&
           unitGroup.sample.CreateControl(this, "", kSampleWidth) &&
           AddBelowControl(&unitGroup.unitMark, &unitGroup.sample);
}

void CDuctSettingsDialog::OnDDXInitialize() {
    CMepSettingsDialog::OnDDXInitialize();
    AddDDX_CheckButton(kShowDiameterSymbol, &fDuctSettings.ShowDiameterSymbol);
    AddDDX_EditReal(kAirDensity, &fDuctSettings.AirDensity, kEditControlReal);
    AddDDX_EditReal(kAirViscosity, &fDuctSettings.AirViscosity, kEditControlReal);
    AddDDX_EditReal(kMaxDimensionRatio, &fDuctSettings.MaxDimensionRatio, kEditControlReal);
    fSizeLabels.Bind(*this, fDuctSettings);
}

void CDuctSettingsDialog::OnSetUpEvent() {
    CMepSettingsDialog::OnSetUpEvent();
    fVelocity.unitMark.SetState(fDuctSettings.ShowUnitMark_Velocity);
    fFlow.unitMark.SetState(fDuctSettings.ShowUnitMark_Flow);
    fPressure.unitMark.SetState(fDuctSettings.ShowUnitMark_Pressure);
    FillUnitMenus();
    SetTitle(TXResStr("DuctingSettings", "menu_title"));
    fVerifyLayout.Show(false);
    // Duct runs are never split into segments (the ducting settings keep no such switch), so the switch
    // stays off rather than being dropped at OK.
    fSegmentiseBox.Enable(false);
    PushBoundValues();
    for (const TControlID id : {kFlowVolume, kVelocityLength, kPressure})
        ShowUnitSample(id);
}

void CDuctSettingsDialog::FillUnitMenus() {
    fPressure.rows[0].menu.OnSetupEvent(fDuctSettings.Unit_Pressure);
    fPressure.rows[1].menu.OnSetupEvent(fDuctSettings.Unit_PressureDrop_Length);
    fVelocity.rows[1].menu.OnSetupEvent(fDuctSettings.Unit_Velocity_Time);
    fVelocity.rows[0].menu.OnSetupEvent(fDuctSettings.Unit_Velocity_Length);
    fFlow.rows[1].menu.OnSetupEvent(fDuctSettings.Unit_Flow_Time);
    fFlow.rows[0].menu.OnSetupEvent(fDuctSettings.Unit_Flow_Volume);
    fFlow.rows[2].menu.OnSetupEvent(fDuctSettings.UnitPrecision_Flow);
    fVelocity.rows[2].menu.OnSetupEvent(fDuctSettings.UnitPrecision_Velocity);
    fPressure.rows[2].menu.OnSetupEvent(fDuctSettings.UnitPrecision_Pressure);
}

bool CDuctSettingsDialog::ShowUnitSample(TControlID controlId) {
    switch (controlId) {
    case kFlowVolume:
    case kFlowTime:
        fFlow.sample.SetText(
            Units::GetFlowMark(eUnit_Volume(fFlow.Selected(0)), eUnit_Time(fFlow.Selected(1))));
        break;
    case kVelocityLength:
    case kVelocityTime:
        fVelocity.sample.SetText(
            Units::GetVelocityMark(eUnit_Length(fVelocity.Selected(0)), eUnit_Time(fVelocity.Selected(1))));
        break;
    case kPressure:
        fPressure.sample.SetText(Units::GetUnitMark(eUnit_Pressure(fPressure.Selected(0))));
        break;
    default:
        return false;
    }
    fUnitsChanged = true;
    return true;
}

void CDuctSettingsDialog::PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    CMepSettingsDialog::PD_Events(controlId, eventArgs);
    ShowUnitSample(controlId);
}

void CDuctSettingsDialog::ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    CMepSettingsDialog::ET_Events(controlId, eventArgs);
    if (fSizeLabels.IsField(controlId))
        fLabelsChanged = true;
}

void CDuctSettingsDialog::OnDefaultButtonEvent() {
    fDuctSettings.Unit_Flow_Volume = eUnit_Volume(fFlow.Selected(0));
    fDuctSettings.Unit_Flow_Time = eUnit_Time(fFlow.Selected(1));
    fDuctSettings.Unit_Velocity_Length = eUnit_Length(fVelocity.Selected(0));
    fDuctSettings.Unit_Velocity_Time = eUnit_Time(fVelocity.Selected(1));
    fDuctSettings.Unit_Pressure = eUnit_Pressure(fPressure.Selected(0));
    fDuctSettings.Unit_PressureDrop_Length = eUnit_Length(fPressure.Selected(1));
    fDuctSettings.ShowUnitMark_Velocity = fVelocity.unitMark.GetState();
    fDuctSettings.ShowUnitMark_Flow = fFlow.unitMark.GetState();
    fDuctSettings.ShowUnitMark_Pressure = fPressure.unitMark.GetState();
    fDuctSettings.UnitPrecision_Velocity = eUnitPrecision(fVelocity.Selected(2));
    fDuctSettings.UnitPrecision_Flow = eUnitPrecision(fFlow.Selected(2));
    fDuctSettings.UnitPrecision_Pressure = eUnitPrecision(fPressure.Selected(2));
    CMepSettingsDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
