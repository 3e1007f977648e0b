/*
 * Edits one operating area held in fArea, which also supplies the starting values. Name, radius,
 * angle and direction go into their fields as the controls are created, while the type, class and
 * check box are set in OnSetUpEvent. From then on the controls hold the user's input, and
 * OnUpdateUI decides from them which fields can be typed in and whether OK is enabled. Only
 * OnDefaultButtonEvent writes back to fArea, so a cancelled editor still answers the area it was
 * given.
 */
#include "organisation/CMEPSettingsDialog_NewOperatingArea.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_NewOperatingArea::CMEPSettingsDialog_NewOperatingArea(sOperatingArea area)
    : fArea(std::move(area)) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewOperatingArea");
}

bool CMEPSettingsDialog_NewOperatingArea::CreateDialogLayout() {
    // Every control must exist before it is placed. The chain stops at the first failure, and the
    // layout then answers false.
    return CreateEditorDialog(*this, TXResStr("Global", "param_OperatingArea"), false) && CreateControls() &&
           PlaceControls();
}

// Creates the controls in the order in which they are later placed. The two small helpers differ
// in their text table: labels come from "Global", the type buttons from "MEPSettings".
bool CMEPSettingsDialog_NewOperatingArea::CreateControls() {
    const auto label = [this](VWStaticTextCtrl& control, const char* key) {
        return control.CreateControl(this, TXResStr("Global", key), kEditorFieldWidth);
    };
    const auto radio = [this](VWRadioButtonCtrl& control, const char* key) {
        return control.CreateControl(this, TXResStr("MEPSettings", key));
    };
    return fTypeGroup.CreateControl(this, TXResStr("Global", "param_Type"), true) &&
           radio(fNoneButton, "OperatingArea_Type_None") &&
           radio(fCircleButton, "OperatingArea_Type_Circle") &&
           radio(fSectorButton, "OperatingArea_Type_Sector") &&
           radio(fDiamondButton, "OperatingArea_Type_Diamond") && fValueGroup.CreateControl(this, "", true) &&
           label(fNameLabel, "param_Name") && fNameField.CreateControl(this, fArea.name, kEditorFieldWidth) &&
           label(fClassLabel, "param_Class") && fClassMenu.CreateControl(this, kEditorFieldWidth) &&
           label(fRadiusLabel, "param_Radius") &&
           fRadiusField.CreateControl(this, fArea.radius, kEditorFieldWidth, kEditControlDimension) &&
           label(fAngleLabel, "param_Angle") &&
           fAngleField.CreateControl(this, fArea.angle, kEditorFieldWidth, kEditControlAngle) &&
           label(fDirectionLabel, "param_Direction") &&
           fDirectionField.CreateControl(this, fArea.direction, kEditorFieldWidth, kEditControlAngle) &&
           fActiveBox.CreateControl(this, TXResStr("Global", "param_Active"));
}

// Puts the type box with its four buttons, one below the other, on the left and the box with the
// values to its right. Each control is placed relative to an earlier one, so moving a line means
// changing the neighbours it names.
bool CMEPSettingsDialog_NewOperatingArea::PlaceControls() {
    return AddFirstGroupControl(&fTypeGroup) && AddFirstGroupControl(&fTypeGroup, &fNoneButton) &&
           AddBelowControl(&fNoneButton, &fCircleButton) && AddBelowControl(&fCircleButton, &fSectorButton) &&
           AddBelowControl(&fSectorButton, &fDiamondButton) && AddRightControl(&fTypeGroup, &fValueGroup) &&
           PlaceLabelledFields(*this,
                               {{&fNameLabel, &fNameField},
                                {&fClassLabel, &fClassMenu},
                                {&fRadiusLabel, &fRadiusField},
                                {&fAngleLabel, &fAngleField},
                                {&fDirectionLabel, &fDirectionField}},
                               &fValueGroup) &&
           AddBelowControl(&fDirectionField, &fActiveBox);
}

void CMEPSettingsDialog_NewOperatingArea::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    switch (fArea.type) {
    case sOperatingArea::kCircle:
        fCircleButton.SetState(true);
        break;
    case sOperatingArea::kSector:
        fSectorButton.SetState(true);
        break;
    case sOperatingArea::kDiamond:
        fDiamondButton.SetState(true);
        break;
    // kNone and any value not listed above end here, so one button is on from the start.
    // Confirming an area of an unlisted type without choosing another button therefore stores
    // kNone.
    default:
        fNoneButton.SetState(true);
        break;
    }
    fActiveBox.SetState(fArea.active);
    // An empty class name is not looked up, and the menu keeps the selection it has.
    if (!fArea.className.IsEmpty())
        fClassMenu.SelectItem(fArea.className);
}

void CMEPSettingsDialog_NewOperatingArea::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const int32_t type = ChosenType();
    const bool withAngles = type == sOperatingArea::kSector || type == sOperatingArea::kDiamond;
    // Disabling does not clear the two fields: their values return when the user goes back to a
    // sector or a diamond.
    fAngleField.Enable(withAngles);
    fDirectionField.Enable(withAngles);
    double radius = 0;
    // A radius that cannot be read disables OK just as 0 or a negative one does, because GetValue
    // has to succeed before the number is compared.
    EnableControl(kDefaultButtonID, !fNameField.GetText().IsEmpty() &&
                                        fRadiusField.GetValue(radius, kEditControlDimension) && radius > 0);
}

void CMEPSettingsDialog_NewOperatingArea::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    // The name is checked before anything is stored, so a refusal leaves the whole of fArea
    // unchanged.
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    fArea.name = name;
    fArea.active = fActiveBox.GetState();
    // The host refuses text that is no number, so the fields always read; a value stays as given if not.
    fAngleField.GetValue(fArea.angle, kEditControlAngle);
    fRadiusField.GetValue(fArea.radius, kEditControlDimension);
    fDirectionField.GetValue(fArea.direction, kEditControlAngle);
    // A class the drawing no longer has cannot be shown by the pop-up: with no class chosen the area keeps
    // the one it named, which drawing it makes again.
    if (const TXString className = fClassMenu.GetSelectedItemText(); !className.IsEmpty())
        fArea.className = className;
    fArea.type = ChosenType();
}

// The button for no type is not asked: whether it is on or no button is, the answer is kNone.
// Since one radio button of the group is on at a time, the order of the tests does not affect the
// result.
int32_t CMEPSettingsDialog_NewOperatingArea::ChosenType() const {
    if (fDiamondButton.GetState())
        return sOperatingArea::kDiamond;
    if (fCircleButton.GetState())
        return sOperatingArea::kCircle;
    if (fSectorButton.GetState())
        return sOperatingArea::kSector;
    return sOperatingArea::kNone;
}

} // namespace VWFC::VWUI
