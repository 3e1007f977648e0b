/*
 * Offers the sizing methods of one discipline and family for ticking, along with the limits and
 * size locks that go with them. The calculation service holds the stored choices: OnSetUpEvent
 * copies them into the controls, OnUpdateUI enables controls according to the ticks, and
 * OnDefaultButtonEvent checks the velocity and writes everything back. List row n stands for
 * fMethods[n] until OK drops the unticked entries from fMethods. A tick is known only by its
 * image, so SetUpMethodList has to store the image numbers before a row is judged. Limits are
 * stored in internal units and converted on the way into and out of the fields.
 */
#include "settings_dialogs/CMEPSettingsDialog_ChooseMethod.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/ParameterLimits.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWUI {

namespace {

using VazavaZerev::Objects::IMEPCalculationSupport;
using VWFC::Definitions::sSizingMethod_Settings;
using VWFC::Definitions::Units;

constexpr int16_t kMethodFieldWidth = 30;

TXString MethodTitle(MEP::eDiscipline discipline) {
    // There is no default label, so a compiler can warn when a new discipline is not handled here.
    // kDisciplineNone and values outside the enumerators end at the empty title below.
    switch (discipline) {
    case MEP::kPiping:
        return TXResStr("MEPSizing", "menu_Piping");
    case MEP::kDucting:
        return TXResStr("MEPSizing", "menu_Ducting");
    case MEP::kElectrical:
        return TXResStr("MEPSizing", "menu_Electrical");
    case MEP::kDisciplineNone:
        break;
    }
    return "";
}

// "Maximum velocity (m/s)": the label's text with the unit mark.
} // namespace

CMEPSettingsDialog_ChooseMethod::CMEPSettingsDialog_ChooseMethod(
    MEP::eDiscipline discipline, uint64_t family, const sMEPMaterial& material,
    const VWFC::Definitions::MEPSettings* settings)
    : fDiscipline(discipline), fFamily(family), fMaterial(material), fSettings(settings) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "ChooseMethod");
}

void CMEPSettingsDialog_ChooseMethod::GetSettings(sSizingMethod_Settings& settings) {
    VCOMPtr<IMEPCalculationSupport> service(Zeruzid::IID_IMEPCalculationSupport);
    if (service)
        settings = service->settings;
}

bool CMEPSettingsDialog_ChooseMethod::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, MethodTitle(fDiscipline), true))
        return false;

    // The marks are made from the same unit pairs that SetUpLimits and the OK handler convert
    // with, so the label and the number beside it agree.
    const TXString velocityMark =
        fSettings ? Units::GetVelocityMark(fSettings->Unit_Velocity_Length, fSettings->Unit_Velocity_Time)
                  : "";
    const TXString pressureDropMark =
        fSettings ? Units::GetPressureLossMark(fSettings->Unit_Pressure, fSettings->Unit_PressureDrop_Length)
                  : "";
    // The && chain stops at the first control that cannot be created, and the method then answers
    // false before anything is placed. The two number fields start at 0 and get the stored limits
    // later, in SetUpLimits.
    const bool made =
        fMethodGroup.CreateControl(this, TXResStr("MEPSettings", "SizingMethod"), true) &&
        fMethodList.CreateControl(this, 45, 10) &&
        fAndButton.CreateControl(this, TXResStr("Global", "param_And")) &&
        fOrButton.CreateControl(this, TXResStr("Global", "param_Or")) &&
        fVelocityLabel.CreateControl(this, MarkedLabel(TXResStr("Global", "param_MaxVelocity"), velocityMark),
                                     kMethodFieldWidth) &&
        fVelocityField.CreateControl(this, 0, kMethodFieldWidth, kEditControlReal) &&
        fPressureDropLabel.CreateControl(
            this, MarkedLabel(TXResStr("Global", "param_MaxPressureDrop"), pressureDropMark),
            kMethodFieldWidth) &&
        fPressureDropField.CreateControl(this, 0, kMethodFieldWidth, kEditControlReal) &&
        fConstraintsGroup.CreateControl(this, TXResStr("Global", "param_Constraints"), true) &&
        fLockWidthBox.CreateControl(this, TXResStr("Global", "param_LockWidth")) &&
        fWidthMenu.CreateControl(this, kMethodFieldWidth) &&
        fLockHeightBox.CreateControl(this, TXResStr("Global", "param_LockHeight")) &&
        fHeightMenu.CreateControl(this, kMethodFieldWidth);
    if (!made)
        return false;

    // Each control is placed against one named in an earlier call, so a new control has to come
    // after its neighbour. The limits sit below the list inside the method group, while the
    // constraints group hangs below that whole group.
    AddFirstGroupControl(&fMethodGroup);
    AddFirstGroupControl(&fMethodGroup, &fMethodList);
    AddRightControl(&fMethodList, &fAndButton);
    AddBelowControl(&fAndButton, &fOrButton);
    AddBelowControl(&fMethodList, &fVelocityLabel);
    AddRightControl(&fVelocityLabel, &fVelocityField);
    AddBelowControl(&fVelocityLabel, &fPressureDropLabel);
    AddRightControl(&fPressureDropLabel, &fPressureDropField);
    AddBelowControl(&fMethodGroup, &fConstraintsGroup);
    AddFirstGroupControl(&fConstraintsGroup, &fLockWidthBox);
    AddRightControl(&fLockWidthBox, &fWidthMenu);
    AddBelowControl(&fLockWidthBox, &fLockHeightBox);
    AddRightControl(&fLockHeightBox, &fHeightMenu);

    // The lambdas go through the virtual hooks, so an override in a derived class is reached
    // without registering the handlers again.
    AddEventHandler(kMethodList, [this](TControlID id, VWDialogEventArgs& args) { LB_Events(id, args); });
    AddEventHandler(kDefaultButtonID,
                    [this](TControlID id, VWDialogEventArgs& args) { PB_Events(id, args); });
    return true;
}

void CMEPSettingsDialog_ChooseMethod::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    VCOMPtr<IMEPCalculationSupport> service(Zeruzid::IID_IMEPCalculationSupport);
    // Without the service no row is ever added, so CountChosen gives 0 and OnUpdateUI keeps OK
    // disabled.
    if (!service)
        return;
    const sSizingMethod_Settings& settings = service->settings;
    fConstraintsGroup.SetState(settings.constraintsOn);
    fLockWidthBox.SetState(settings.lockWidth);
    fLockHeightBox.SetState(settings.lockHeight);
    // The two radio buttons get opposite states from one flag, which is why OK needs to read back
    // only the first of them.
    fAndButton.SetState(settings.allMustPass);
    fOrButton.SetState(!settings.allMustPass);
    SetUpLimits(settings);
    CentreRadioButtons();
    BindEdges();
    SetUpMethodList(*service);
    // Piping shows the width lock alone. The height box and menu are only hidden: the menu is
    // still filled below, and both are still read at OK.
    if (fDiscipline == MEP::kPiping) {
        fLockHeightBox.Show(false);
        fHeightMenu.Show(false);
    }
    SetUpSizeMenus(settings);
}

// Converts without rounding, and passes the value through when there is no settings record.
// SetUpLimits and RefuseVelocity both use it, so the number in the field and the limits it is
// compared with are on the same scale.
double CMEPSettingsDialog_ChooseMethod::ShownVelocity(double internal) const {
    return fSettings ? Units::WorldVelocityToDouble(internal, fSettings->Unit_Velocity_Length,
                                                    fSettings->Unit_Velocity_Time,
                                                    VWFC::Definitions::eUnitPrecision_NoRounding)
                     : internal;
}

void CMEPSettingsDialog_ChooseMethod::SetUpLimits(const sSizingMethod_Settings& settings) {
    fVelocityField.SetValue(ShownVelocity(settings.maxVelocity));
    // ShownVelocity copes with a missing settings record by itself. The pressure drop has no such
    // helper, so its internal value is shown as it is here.
    if (!fSettings) {
        fPressureDropField.SetValue(settings.maxPressureDrop);
        return;
    }
    fPressureDropField.SetValue(Units::WorldPressureLossToDouble(
        settings.maxPressureDrop, fSettings->Unit_Pressure, fSettings->Unit_PressureDrop_Length,
        VWFC::Definitions::eUnitPrecision_NoRounding));
}

// The two radio buttons stand beside the middle of the list: both move down by half of what the list is
// higher than the two of them.
void CMEPSettingsDialog_ChooseMethod::CentreRadioButtons() {
    SLayoutRect list;
    SLayoutRect radio;
    if (!fMethodList.GetLayoutRect(list) || !fAndButton.GetLayoutRect(radio))
        return;
    // With a list 160 high and buttons 20 high, down is (160 - 40) / 2 = 60. The And button's
    // height counts for both buttons. The move is relative to the present position, so calling
    // this a second time would shift the pair again.
    const int32_t down = (list.Height() - 2 * radio.Height()) / 2;
    fAndButton.MoveBy(0, down);
    fOrButton.MoveBy(0, down);
}

// The method group and its list are bound on all four edges, so they take up a change of the
// dialog's size. The other controls here have two edges bound and move along instead of
// stretching.
void CMEPSettingsDialog_ChooseMethod::BindEdges() {
    fMethodGroup.SetEdgeBinding(true, true, true, true);
    fMethodList.SetEdgeBinding(true, true, true, true);
    for (VWControl* control : std::initializer_list<VWControl*>{
             &fVelocityLabel, &fPressureDropLabel, &fVelocityField, &fPressureDropField, &fConstraintsGroup})
        control->SetEdgeBinding(true, false, false, true);
    fAndButton.SetEdgeBinding(false, true, true, false);
    fOrButton.SetEdgeBinding(false, true, true, false);
}

void CMEPSettingsDialog_ChooseMethod::SetUpMethodList(IMEPCalculationSupport& service) {
    const SUseColumn use = SetUpUseColumn(fMethodList, TXResStr("Global", "param_Use"), 100);
    // IsChosen compares a row's image with fChosenImage, so these numbers have to be kept for as
    // long as the list is in use.
    fNotChosenImage = use.noImage;
    fChosenImage = use.yesImage;
    fMethodList.AddColumn(TXResStr("Global", "param_Name"), 150);

    // On failure the list keeps its columns but has no rows, which leaves OK disabled.
    if (!VWFC::Definitions::SizingMethods::Get(fMethods, fDiscipline, {fFamily}))
        return;
    const std::vector<VWIID>* chosen = service.ChosenMethods(fDiscipline);
    for (const VWFC::Definitions::sSizingMethod& method : fMethods) {
        // A method that is the only one offered is ticked whatever was stored. Otherwise the
        // stored ids decide: with A and B offered and only B stored, A starts unticked and B
        // ticked. A null list from the service counts as nothing stored.
        const bool isChosen = fMethods.size() == 1 || (chosen && std::find(chosen->begin(), chosen->end(),
                                                                           method.iid) != chosen->end());
        // Rows are added in the order of fMethods. IsVelocityChosen and the OK handler use the row
        // number as an index into fMethods, so anything that reorders one must reorder the other.
        const int32_t row = fMethodList.AddRow("");
        fMethodList.GetItem(row, kUseColumn).SetItemChoice(isChosen ? use.yesChoice : use.noChoice);
        fMethodList.GetItem(row, kNameColumn).SetItemText(method.name);
    }
}

void CMEPSettingsDialog_ChooseMethod::SetUpSizeMenus(const sSizingMethod_Settings& settings) {
    for (const sMEPSize& size : fMaterial.sizes) {
        // The lock is stored by nominal name, so one entry per name is enough, and sizes not meant
        // for sizing are left out.
        if (!size.useForSizing || !IsFirstOfNominal(fMaterial.sizes, size))
            continue;
        if (size.useAsWidth) {
            const int32_t item = fWidthMenu.AddItem(size.nominal);
            // Matching is by name, so a stored name that this material does not offer selects
            // nothing here.
            if (size.nominal == settings.widthSizeName)
                fWidthMenu.SelectItem(item);
        }
        // Tested apart from the width flag, so a size marked for both uses appears in both menus.
        if (size.useAsHeight) {
            const int32_t item = fHeightMenu.AddItem(size.nominal);
            if (size.nominal == settings.heightSizeName)
                fHeightMenu.SelectItem(item);
        }
    }
}

bool CMEPSettingsDialog_ChooseMethod::IsChosen(int32_t row) const {
    // The image in the list is the only record of a tick. No copy is kept in the class, so every
    // caller sees the state the user sees.
    return fMethodList.GetItem(row, kUseColumn).GetItemImage() == fChosenImage;
}

int32_t CMEPSettingsDialog_ChooseMethod::CountChosen() const {
    int32_t chosen = 0;
    for (int32_t row = 0; row < fMethodList.GetNumRows(); ++row)
        chosen += IsChosen(row) ? 1 : 0;
    return chosen;
}

void CMEPSettingsDialog_ChooseMethod::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const int32_t chosen = CountChosen();
    // OK needs at least one ticked method, and the and/or choice has meaning only from two
    // upwards: with one tick OK is enabled and both radio buttons are disabled, with two all three
    // are enabled.
    EnableControl(kDefaultButtonID, chosen >= 1);
    fAndButton.Enable(chosen >= 2);
    fOrButton.Enable(chosen >= 2);
    fWidthMenu.Enable(fLockWidthBox.GetState());
    fHeightMenu.Enable(fLockHeightBox.GetState());
}

bool CMEPSettingsDialog_ChooseMethod::IsVelocityChosen() const {
    // The second bound keeps the index inside fMethods even if the list has more rows. The test
    // relies on rows and fMethods matching, so it has to run before OK erases the unticked
    // methods.
    for (int32_t row = 0; row < fMethodList.GetNumRows() && row < int32_t(fMethods.size()); ++row)
        if (IsChosen(row) && fMethods[size_t(row)].iid == Zeruzid::IID_IHvan_Dimensioning_Velocity)
            return true;
    return false;
}

// Compared in the unit shown, so that a limit typed as shown is taken whatever the conversion rounds.
bool CMEPSettingsDialog_ChooseMethod::RefuseVelocity(double shown) const {
    using VWFC::PluginSupport::FieldLimits::kMaxVelocity;
    const TXString mark =
        fSettings ? Units::GetVelocityMark(fSettings->Unit_Velocity_Length, fSettings->Unit_Velocity_Time)
                  : TXString();
    // Both limits are converted to the shown unit, not the typed number to the internal one. With
    // m/s shown they become 0.001 and 1,000, and a typed 1,000 is compared with exactly that.
    return VWFC::PluginSupport::RefuseFieldOutsideLimits(
        fVelocityLabel.GetText(), shown, ShownVelocity(kMaxVelocity.least),
        ShownVelocity(kMaxVelocity.greatest), {.mark = mark});
}

void CMEPSettingsDialog_ChooseMethod::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    double velocity = 0;
    const bool velocityRead = fVelocityField.GetValue(velocity);
    // This check comes before anything is changed. The dialog stays open after a refusal, and its
    // rows must still match fMethods for the next attempt. The limits are applied only while the
    // velocity method is ticked.
    if (velocityRead && IsVelocityChosen() && RefuseVelocity(velocity)) {
        SetDialogClose(false);
        return;
    }
    // Runs from the last row to the first because erasing shifts the later entries down. With only
    // row 1 of three ticked, entries 2 and then 0 are erased and the right one remains; counting
    // upwards would erase the wrong entry after the first removal.
    for (int32_t row = fMethodList.GetNumRows() - 1; row >= 0; --row)
        if (!IsChosen(row) && row < static_cast<int32_t>(fMethods.size()))
            fMethods.erase(fMethods.begin() + row);

    VCOMPtr<IMEPCalculationSupport> service(Zeruzid::IID_IMEPCalculationSupport);
    if (service) {
        // The pointer leads to the service's own list, which is rewritten in place from the
        // methods left after the erasing above. If it is null, only the shared settings below are
        // stored.
        if (std::vector<VWIID>* chosen = service->ChosenMethods(fDiscipline)) {
            chosen->clear();
            for (const VWFC::Definitions::sSizingMethod& method : fMethods)
                chosen->push_back(method.iid);
        }
        // A non-const reference, so each assignment below changes the service's record directly.
        sSizingMethod_Settings& settings = service->settings;
        settings.constraintsOn = fConstraintsGroup.GetState();
        settings.lockWidth = fLockWidthBox.GetState();
        settings.lockHeight = fLockHeightBox.GetState();
        // With nothing selected the index is negative, and an empty name is stored for the size.
        settings.widthSizeName = fWidthMenu.GetSelectedIndex() >= 0 ? fWidthMenu.GetSelectedItemText() : "";
        settings.heightSizeName =
            fHeightMenu.GetSelectedIndex() >= 0 ? fHeightMenu.GetSelectedItemText() : "";
        // A field that could not be read as a number leaves the stored velocity as it was.
        if (velocityRead)
            settings.maxVelocity =
                fSettings ? Units::DoubleToWorldVelocity(velocity, fSettings->Unit_Velocity_Length,
                                                         fSettings->Unit_Velocity_Time)
                          : velocity;
        // A limit too large for the internal unit (1e308 Pa/m is no number in Pa/mm) keeps the stored one.
        double pressureDrop = 0;
        if (fPressureDropField.GetValue(pressureDrop)) {
            // The units come first and the value last here, the reverse of DoubleToWorldVelocity
            // above.
            const double internal =
                fSettings ? Units::DoubleToWorldPressureLoss(
                                fSettings->Unit_Pressure, fSettings->Unit_PressureDrop_Length, pressureDrop)
                          : pressureDrop;
            if (std::isfinite(internal))
                settings.maxPressureDrop = internal;
        }
        settings.allMustPass = fAndButton.GetState();
    }
}

} // namespace VWFC::VWUI
