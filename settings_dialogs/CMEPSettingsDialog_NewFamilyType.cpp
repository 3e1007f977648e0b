/*
 * Holds one dialog for three disciplines: every control is created, but only the groups of the
 * chosen discipline are placed and filled. The constructor loads the stored settings,
 * CreateDialogLayout puts them into the fields, and OnSetUpEvent fills the pull-downs, whose item
 * positions are later turned back into ids or enum values. OnUpdateUI then keeps enabled states in
 * step with the chosen family and the check boxes. OK checks the name and the limited numbers
 * first, and only then do the Store methods move the fields into the members that Get and
 * GetSettings answer.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"
#include "frame/RecordFieldLimits.h"

#include "definitions/ElectricalNames.h"
#include "definitions/Families.h"
#include "definitions/PipingSettings.h"
#include "definitions/Units.h"
#include "frame/CAlignmentDialog.h"
#include "host/ISDK.h"
#include "host/SDKNumbers.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"

#include <algorithm>

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

// The position of a pull-down's chosen item in the list it was filled from; -1 when none is chosen.
template <typename T> int32_t ChosenIndex(const VWChoiceListCtrl& menu, const std::vector<T>& list) {
    // The bounds test also covers a list that is empty or shorter than the menu, so a caller may
    // index the list with any result that is not negative.
    const int32_t position = menu.GetSelectedIndex();
    return position >= 0 && size_t(position) < list.size() ? position : -1;
}

} // namespace

// The text is taken by value, so the replacement works on a copy and the caller's string stays as
// it was. "DN-50" comes back as "DN_50".
TXString CMEPSettingsDialog_NewFamilyType::WithoutDashes(TXString text) {
    text.Replace("-", "_");
    return text;
}

// The family type and the methods are copied, so nothing the user does reaches the caller's
// objects. The settings loaded here must be in place before CreateDialogLayout, which reads them
// as the fields' first values.
CMEPSettingsDialog_NewFamilyType::CMEPSettingsDialog_NewFamilyType(
    MEP::eDiscipline discipline, const std::vector<sCalculationMethod>& methods,
    const sFamilyType& familyType)
    : fDiscipline(discipline), fFamilyType(familyType) {
    // The "none" entry carries only a name. Its iidText stays as a default sCalculationMethod has
    // it, and that is what StoreGeneral writes when the user picks this entry.
    sCalculationMethod none;
    none.name = TXResStr("Global", "choice_None");
    // The pull-down is filled from fMethods in this order, so an item's position is its index
    // here. With two registered methods, "none" is 0 and the methods are 1 and 2.
    fMethods.push_back(none);
    fMethods.insert(fMethods.end(), methods.begin(), methods.end());
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewFamilyType");
    // Both a name and a family are required before anything is read by id. A type lacking either
    // leaves all three settings members at their defaults.
    if (fFamilyType.name.IsEmpty() || fFamilyType.family == -1)
        return;
    // Only the settings of the dialog's own discipline are read. The other two members keep their
    // defaults, so a caller must ask GetSettings for the matching type.
    switch (fDiscipline) {
    case MEP::kPiping:
        FamilyTypes::GetSettings(fFamilyType.id, fPiping);
        break;
    case MEP::kDucting:
        FamilyTypes::GetSettings(fFamilyType.id, fDucting);
        break;
    case MEP::kElectrical:
        FamilyTypes::GetSettings(fFamilyType.id, fElectrical);
        break;
    case MEP::kDisciplineNone:
        break;
    }
}

// The order matters: the window comes first, then the controls, then their placing, which refers
// to controls that already exist. Any step that fails ends the layout with false.
bool CMEPSettingsDialog_NewFamilyType::CreateDialogLayout() {
    if (fDiscipline == MEP::kDisciplineNone ||
        !CreateEditorDialog(*this, TXResStr("MEPSettings", "dialog_NewFamilyTypeTitle"), false))
        return false;
    // The general group has to be placed before the discipline's groups, because those are
    // anchored below it.
    if (!CreateControls() || !PlaceGeneralGroup())
        return false;
    // The groups of the other disciplines stay unplaced: the host does not show them.
    if (fDiscipline == MEP::kPiping && !PlaceFluidGroup())
        return false;
    if (fDiscipline == MEP::kElectrical && !PlaceCircuitGroups())
        return false;
    // Both handlers are registered for every discipline, which works because CreateControls makes
    // all the controls whatever the discipline is.
    AddEventHandler(kFluidMenu, [this](TControlID id, VWDialogEventArgs& args) { PD_Events(id, args); });
    AddEventHandler(kAlignmentButton,
                    [this](TControlID id, VWDialogEventArgs& args) { PB_Events(id, args); });
    return true;
}

// One chain of && creates the controls, so the first refusal stops the rest and the method answers
// false. Text and number fields get their opening values here, while pull-downs and check boxes
// get theirs in OnSetUpEvent. The degree of filling is kept as a fraction and shown in percent:
// 0.75 opens as 75.
bool CMEPSettingsDialog_NewFamilyType::CreateControls() {
    // The unit marks go into the labels, so the fields themselves hold bare numbers.
    const TXString percent = Units::GetUnitMark(eUnit_Percentage_Percent);
    const TXString ampere = Units::GetUnitMark(eUnit_Current_Ampere);
    return fGeneralGroup.CreateControl(this, "", true) &&
           fFamilyLabel.CreateControl(this, TXResStr("Global", "param_Family"), kEditorFieldWidth) &&
           fFamilyMenu.CreateControl(this, kEditorFieldWidth) &&
           fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fFamilyType.name, kEditorFieldWidth) &&
           fAbbreviationLabel.CreateControl(this, TXResStr("Global", "param_SystemAbbreviation"),
                                            kEditorFieldWidth) &&
           fAbbreviationField.CreateControl(this, fFamilyType.abbreviation, kEditorFieldWidth) &&
           fClassLabel.CreateControl(this, TXResStr("Global", "param_Class"), kEditorFieldWidth) &&
           fClassMenu.CreateControl(this, kEditorFieldWidth, true) &&
           fMethodLabel.CreateControl(this, TXResStr("MEPSettings", "CalculationMethod"),
                                      kEditorFieldWidth) &&
           fMethodMenu.CreateControl(this, kEditorFieldWidth) &&
           fFluidGroup.CreateControl(this, TXResStr("Global", "Fluid"), true) &&
           fFluidLabel.CreateControl(this, TXResStr("Global", "param_Type"), kEditorFieldWidth) &&
           fFluidMenu.CreateControl(this, kEditorFieldWidth) &&
           fTemperatureLabel.CreateControl(this, TXResStr("Global", "param_Temperature"),
                                           kEditorFieldWidth) &&
           fTemperatureMenu.CreateControl(this, kEditorFieldWidth) &&
           fFillingLabel.CreateControl(
               this, MarkedLabel(TXResStr("Global", "param_DegreeOfFilling"), percent), kEditorFieldWidth) &&
           fFillingField.CreateControl(this, fPiping.degreeOfFilling * 100, kEditorFieldWidth,
                                       kEditControlReal) &&
           fCircuitGroup.CreateControl(this, TXResStr("Global", "param_Circuit"), true) &&
           fCircuitPrefixLabel.CreateControl(this, TXResStr("MEPSettings", "CircuitPrefix"),
                                             kEditorFieldWidth) &&
           fCircuitPrefixField.CreateControl(this, fElectrical.circuitPrefix, kEditorFieldWidth) &&
           fCircuitSeparatorLabel.CreateControl(this, TXResStr("MEPSettings", "CircuitSeparator"),
                                                kEditorFieldWidth) &&
           fCircuitSeparatorField.CreateControl(this, fElectrical.circuitSeparator, kEditorFieldWidth) &&
           fCircuitTypeLabel.CreateControl(this, TXResStr("MEPSettings", "CircuitType"), kEditorFieldWidth) &&
           fCircuitTypeMenu.CreateControl(this, kEditorFieldWidth) &&
           fMaxComponentsLabel.CreateControl(this, TXResStr("MEPSettings", "CircuitMaxComponents"),
                                             kEditorFieldWidth) &&
           fMaxComponentsField.CreateControl(this, fElectrical.maxComponents, kEditorFieldWidth) &&
           fCreateCircuitsBox.CreateControl(this, TXResStr("MEPSettings", "CircuitDisplay")) &&
           fAlignTagsBox.CreateControl(this, "Align tags") &&
           fAlignmentButton.CreateControl(this, "Alignment") &&
           fCircuitBreakerGroup.CreateControl(this, TXResStr("Global", "param_CircuitBreaker"), true) &&
           fMaxCircuitsLabel.CreateControl(this, TXResStr("MEPSettings", "MaxCircuitsPerCircuitBreaker"),
                                           kEditorFieldWidth) &&
           fMaxCircuitsField.CreateControl(this, fElectrical.maxCircuitsPerCircuitBreaker,
                                           kEditorFieldWidth) &&
           fMinBreakerSizeLabel.CreateControl(
               this, MarkedLabel(TXResStr("MEPSettings", "MinCircuitBreakerSize"), ampere),
               kEditorFieldWidth) &&
           fMinBreakerSizeField.CreateControl(this, fElectrical.minCircuitBreakerSize, kEditorFieldWidth,
                                              kEditControlReal) &&
           fSpareFactorLabel.CreateControl(this, TXResStr("MEPSettings", "CircuitBreakerSpareFactor"),
                                           kEditorFieldWidth) &&
           fSpareFactorField.CreateControl(this, fElectrical.circuitBreakerSpareFactor, kEditorFieldWidth,
                                           kEditControlReal);
}

// Labels form the left column, each anchored below the previous label, and every field sits to the
// right of its own label. A new row must therefore be hooked to the label above it, and the row
// after it to the new label.
bool CMEPSettingsDialog_NewFamilyType::PlaceGeneralGroup() {
    return AddFirstGroupControl(&fGeneralGroup) && AddFirstGroupControl(&fGeneralGroup, &fFamilyLabel) &&
           AddRightControl(&fFamilyLabel, &fFamilyMenu) && AddBelowControl(&fFamilyLabel, &fNameLabel) &&
           AddRightControl(&fNameLabel, &fNameField) && AddBelowControl(&fNameLabel, &fAbbreviationLabel) &&
           AddRightControl(&fAbbreviationLabel, &fAbbreviationField) &&
           AddBelowControl(&fAbbreviationLabel, &fClassLabel) && AddRightControl(&fClassLabel, &fClassMenu) &&
           AddBelowControl(&fClassLabel, &fMethodLabel) && AddRightControl(&fMethodLabel, &fMethodMenu);
}

// Needs the general group placed already. The group box is anchored first, and its rows follow
// inside it by the same label-and-field scheme.
bool CMEPSettingsDialog_NewFamilyType::PlaceFluidGroup() {
    return AddBelowControl(&fGeneralGroup, &fFluidGroup) &&
           AddFirstGroupControl(&fFluidGroup, &fFluidLabel) && AddRightControl(&fFluidLabel, &fFluidMenu) &&
           AddBelowControl(&fFluidLabel, &fTemperatureLabel) &&
           AddRightControl(&fTemperatureLabel, &fTemperatureMenu) &&
           AddBelowControl(&fTemperatureLabel, &fFillingLabel) &&
           AddRightControl(&fFillingLabel, &fFillingField);
}

// The breaker group is anchored to the circuit group as a whole, not to its last row, so rows can
// be added to the circuit group without touching the breaker group. The check box for creating
// circuits hangs below the field of the row above instead of below its label.
bool CMEPSettingsDialog_NewFamilyType::PlaceCircuitGroups() {
    return AddBelowControl(&fGeneralGroup, &fCircuitGroup) &&
           AddFirstGroupControl(&fCircuitGroup, &fCircuitPrefixLabel) &&
           AddRightControl(&fCircuitPrefixLabel, &fCircuitPrefixField) &&
           AddBelowControl(&fCircuitPrefixLabel, &fCircuitSeparatorLabel) &&
           AddRightControl(&fCircuitSeparatorLabel, &fCircuitSeparatorField) &&
           AddBelowControl(&fCircuitSeparatorLabel, &fCircuitTypeLabel) &&
           AddRightControl(&fCircuitTypeLabel, &fCircuitTypeMenu) &&
           AddBelowControl(&fCircuitTypeLabel, &fMaxComponentsLabel) &&
           AddRightControl(&fMaxComponentsLabel, &fMaxComponentsField) &&
           AddBelowControl(&fMaxComponentsField, &fCreateCircuitsBox) &&
           AddBelowControl(&fCreateCircuitsBox, &fAlignTagsBox) &&
           AddRightControl(&fAlignTagsBox, &fAlignmentButton) &&
           AddBelowControl(&fCircuitGroup, &fCircuitBreakerGroup) &&
           AddFirstGroupControl(&fCircuitBreakerGroup, &fMaxCircuitsLabel) &&
           AddRightControl(&fMaxCircuitsLabel, &fMaxCircuitsField) &&
           AddBelowControl(&fMaxCircuitsLabel, &fMinBreakerSizeLabel) &&
           AddRightControl(&fMinBreakerSizeLabel, &fMinBreakerSizeField) &&
           AddBelowControl(&fMinBreakerSizeLabel, &fSpareFactorLabel) &&
           AddRightControl(&fSpareFactorLabel, &fSpareFactorField);
}

void CMEPSettingsDialog_NewFamilyType::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // The item position itself serves as the family number: a type of family 2 selects the third
    // name. Families::GetNames must therefore list the names in the order of their numbers. A new
    // type with family -1 matches no item.
    for (const TXString& name : Families::GetNames(fDiscipline)) {
        const int32_t item = fFamilyMenu.AddItem(name);
        if (item == fFamilyType.family)
            fFamilyMenu.SelectItem(item);
    }
    // A type without a class, or whose class index is no longer valid, makes no selection here.
    // The menu works with class names, so the index is translated to a name, and StoreGeneral
    // translates it back.
    if (const VWObjects::VWClass typeClass(fFamilyType.classIndex);
        fFamilyType.classIndex != -1 && typeClass.IsValidClass())
        fClassMenu.SelectItem(typeClass.GetName());
    // The stored method is matched by its iidText and not by position, since the list of methods
    // offered may differ from one opening to the next.
    for (const sCalculationMethod& method : fMethods) {
        const int32_t item = fMethodMenu.AddItem(method.name);
        if (method.iidText == fFamilyType.calculationMethod)
            fMethodMenu.SelectItem(item);
    }
    // The family of an existing type is fixed: its systems and objects belong to that family.
    if (fFamilyType.id != -1)
        fFamilyMenu.Enable(false);
    // The lists below are filled only for the discipline whose groups were placed.
    if (fDiscipline == MEP::kPiping)
        SetUpFluids();
    if (fDiscipline == MEP::kElectrical)
        SetUpCircuits();
}

// fFluids is kept because the menu knows only positions. Reload_FluidData and StorePiping look the
// chosen fluid up in it, so it must stay in the menu's order while the dialog is open.
void CMEPSettingsDialog_NewFamilyType::SetUpFluids() {
    fFluids = Fluids::Get();
    for (const sFluid& fluid : fFluids) {
        const int32_t item = fFluidMenu.AddItem(fluid.name);
        if (fluid.id == fPiping.fluidIndex)
            fFluidMenu.SelectItem(item);
    }
    // Runs after the stored fluid has been selected, so the temperature list matches it from the
    // start. Later calls come from the user's changes through PD_Events.
    Reload_FluidData();
}

void CMEPSettingsDialog_NewFamilyType::SetUpCircuits() {
    using namespace MEP::Electrical;
    // The sequence must follow the numeric values of eCircuitType from 0 up: the item position is
    // compared with the stored type here and cast straight back to the enum in StoreElectrical. A
    // type added in the wrong place would be stored as another one.
    for (const eCircuitType type : {kCircuitHidden, kCircuitStraight, kCircuitSquared, kCircuitCurved}) {
        const int32_t item = fCircuitTypeMenu.AddItem(GetCircuitTypeName(type));
        if (item == fElectrical.circuitType)
            fCircuitTypeMenu.SelectItem(item);
    }
    fCreateCircuitsBox.SetState(fElectrical.createCircuits);
    // An alignment code of -1 stands for no alignment, so the box opens ticked only when a code is
    // stored.
    fAlignTagsBox.SetState(fElectrical.tagAlignment != -1);
}

// The old rows are removed before the check for a chosen fluid, so without one the list ends up
// empty and does not keep the temperatures of another fluid.
void CMEPSettingsDialog_NewFamilyType::Reload_FluidData() {
    fTemperatureMenu.DeleteAllItems();
    const int32_t chosen = ChosenIndex(fFluidMenu, fFluids);
    if (chosen < 0)
        return;
    const eUnit_Temperature unit = PipingSettings().Unit_Temperature;
    const TXString mark = Units::GetUnitMark(unit);
    // Rows are added in the order of the fluid's own list, which lets StorePiping find the row
    // again by position.
    for (const sFluidData& row : fFluids[size_t(chosen)].rows) {
        const double shown =
            Units::WorldTemperatureToDouble(unit, row.temperature, eUnitPrecision_NoRounding);
        // The stored row is preselected when this fluid has it. fluidDataIndex changes only at OK,
        // so switching to another fluid and back selects the stored temperature again.
        const int32_t item = fTemperatureMenu.AddItem(MarkedNumberText(shown, mark));
        if (row.id == fPiping.fluidDataIndex)
            fTemperatureMenu.SelectItem(item);
    }
}

// The id is tested because the handler is virtual and public and may be called with other
// controls.
void CMEPSettingsDialog_NewFamilyType::PD_Events(TControlID controlId, VWDialogEventArgs&) {
    if (controlId == kFluidMenu)
        Reload_FluidData();
}

void CMEPSettingsDialog_NewFamilyType::PB_Events(TControlID controlId, VWDialogEventArgs&) {
    if (controlId != kAlignmentButton)
        return;
    // The alignment dialog starts from the current code, and cancelling it leaves that code alone.
    // A confirmed code goes directly into fElectrical, so StoreElectrical has no control to read
    // it from and only clears it when needed.
    CAlignmentDialog alignment(fElectrical.tagAlignment);
    // The code stays while "Align tags" is cleared; OK then stores none.
    if (alignment.RunDialogLayout("") == kDialogResult_OK)
        fElectrical.tagAlignment = alignment.GetValue();
}

// The position needs no translation, because OnSetUpEvent adds the families in the order of their
// numbers. The fallback keeps the family of a type whose number matches no item.
int32_t CMEPSettingsDialog_NewFamilyType::ChosenFamily() const {
    const int32_t position = fFamilyMenu.GetSelectedIndex();
    return position >= 0 ? position : fFamilyType.family;
}

void CMEPSettingsDialog_NewFamilyType::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    // Read from the menu and not from fFamilyType, which takes over the new family only at OK. The
    // states below thus follow the user's choice at once.
    const int32_t family = ChosenFamily();
    // The store keeps no type without a family.
    EnableControl(kDefaultButtonID, family != -1);
    // For gas the field is locked and set to 100 on each update, so OK checks and stores the full
    // filling through the same path as any typed value. Going back to another family unlocks the
    // field but does not bring the earlier number back.
    if (fDiscipline == MEP::kPiping) {
        const bool gas = family == MEP::Piping::kFamilyGas;
        fFillingLabel.Enable(!gas);
        fFillingField.Enable(!gas);
        if (gas)
            fFillingField.SetValue(100);
    }
    if (fDiscipline == MEP::kElectrical) {
        // The controls depend on each other in a chain: the tag box needs circuits to be created,
        // and the button needs both boxes ticked. Disabling does not untick the tag box, so its
        // state and the alignment code survive.
        const bool createCircuits = fCreateCircuitsBox.GetState();
        fAlignTagsBox.Enable(createCircuits);
        fAlignmentButton.Enable(createCircuits && fAlignTagsBox.GetState());
        fCircuitBreakerGroup.Enable(family == MEP::Electrical::kFamilyPower);
    }
}

void CMEPSettingsDialog_NewFamilyType::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    // The dashes are replaced before the test for emptiness, so the name tested is the one stored.
    // A lone "-" becomes "_" and is accepted.
    const TXString name = WithoutDashes(fNameField.GetText());
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    // The limits are checked before the first Store call, so a refused number leaves the family
    // type and the settings unwritten. SetDialogClose(false) keeps the dialog open for a
    // correction.
    if (RefuseOutsideLimits()) {
        SetDialogClose(false);
        return;
    }
    StoreGeneral(name, WithoutDashes(fAbbreviationField.GetText()));
    if (fDiscipline == MEP::kPiping)
        StorePiping();
    if (fDiscipline == MEP::kElectrical)
        StoreElectrical();
}

// The discipline's numbers within their rows of the family types' limits: the filling shown in percent.
bool CMEPSettingsDialog_NewFamilyType::RefuseOutsideLimits() const {
    using VWFC::PluginSupport::CheckedFieldNumber;
    using VWFC::PluginSupport::RecordFieldLimit;
    // The limits hold the filling as a fraction while the field holds percent, so the converter
    // scales them: a limit of 0.5 becomes 50. RecordFieldLimit is dereferenced at once, so the
    // record and field names must match an existing row.
    if (fDiscipline == MEP::kPiping)
        return !CheckedFieldNumber(fFillingField, fFillingLabel.GetText(),
                                   *RecordFieldLimit("FTSettings_Piping", "DegreeOfFilling"),
                                   {[](double fraction) { return fraction * 100; },
                                    VWFC::Definitions::Units::GetUnitMark(eUnit_Percentage_Percent)});
    // The second check runs only when the first one passes, so the user meets one refused field at
    // a time.
    if (fDiscipline == MEP::kElectrical)
        return !CheckedFieldNumber(fMinBreakerSizeField, fMinBreakerSizeLabel.GetText(),
                                   *RecordFieldLimit("FTSettings_Electrical", "MinCircuitBreakerSize")) ||
               !CheckedFieldNumber(fSpareFactorField, fSpareFactorLabel.GetText(),
                                   *RecordFieldLimit("FTSettings_Electrical", "CircuitBreakerSpareFactor"));
    // Ducting has no number fields here, hence nothing to refuse.
    return false;
}

void CMEPSettingsDialog_NewFamilyType::StoreGeneral(const TXString& name, const TXString& abbreviation) {
    fFamilyType.name = name;
    fFamilyType.abbreviation = abbreviation;
    // ChosenFamily falls back to the value being assigned, so a menu without a selection leaves
    // the family unchanged.
    fFamilyType.family = ChosenFamily();
    // Cleared first, so that an empty selection or a name for which no valid class is found ends
    // as "no class" and does not keep the former index.
    fFamilyType.classIndex = -1;
    if (const TXString className = fClassMenu.GetSelectedItemText(); !className.IsEmpty())
        if (const VWObjects::VWClass chosen = VWObjects::VWClass::Find(className); chosen.IsValidClass())
            fFamilyType.classIndex = chosen.GetClassIndex();
    // A stored method that no module registers any more shows no entry: the type keeps it.
    if (const int32_t method = ChosenIndex(fMethodMenu, fMethods); method >= 0)
        fFamilyType.calculationMethod = fMethods[size_t(method)].iidText;
}

// Both ids are reset before the menus are read. A fluid without a chosen temperature is stored
// with row -1, and without a fluid no row can be stored either.
void CMEPSettingsDialog_NewFamilyType::StorePiping() {
    const int32_t fluid = ChosenIndex(fFluidMenu, fFluids);
    fPiping.fluidIndex = -1;
    fPiping.fluidDataIndex = -1;
    if (fluid >= 0) {
        const sFluid& chosen = fFluids[size_t(fluid)];
        // What is stored is the fluid's id and not its menu position, and likewise for the row
        // below.
        fPiping.fluidIndex = chosen.id;
        if (const int32_t row = ChosenIndex(fTemperatureMenu, chosen.rows); row >= 0)
            fPiping.fluidDataIndex = chosen.rows[size_t(row)].id;
    }
    // Turns the percent back into the fraction that CreateControls multiplied by 100: 75 is stored
    // as 0.75. If the field cannot be read, the former value stays.
    if (double percent = 0; fFillingField.GetValue(percent))
        fPiping.degreeOfFilling = Units::DoubleToWorldPercentage(eUnit_Percentage_Percent, percent);
}

void CMEPSettingsDialog_NewFamilyType::StoreElectrical() {
    // Unlike the name and the abbreviation, the prefix and the separator are stored as typed, so a
    // "-" is kept here.
    fElectrical.circuitPrefix = fCircuitPrefixField.GetText();
    fElectrical.circuitSeparator = fCircuitSeparatorField.GetText();
    // The cast relies on the order in which SetUpCircuits lists the types. With nothing selected,
    // the stored type stays.
    if (const int32_t type = fCircuitTypeMenu.GetSelectedIndex(); type >= 0)
        fElectrical.circuitType = MEP::Electrical::eCircuitType(type);
    fMaxComponentsField.GetValue(fElectrical.maxComponents);
    fElectrical.createCircuits = fCreateCircuitsBox.GetState();
    fMinBreakerSizeField.GetValue(fElectrical.minCircuitBreakerSize);
    // A breaker takes at least one circuit.
    if (int32_t circuits = 0; fMaxCircuitsField.GetValue(circuits))
        fElectrical.maxCircuitsPerCircuitBreaker = std::max(circuits, 1);
    fSpareFactorField.GetValue(fElectrical.circuitBreakerSpareFactor);
    // The tick box has the last word over a code picked earlier through the alignment button.
    if (!fAlignTagsBox.GetState())
        fElectrical.tagAlignment = -1;
}

} // namespace VWFC::VWUI
