/*
 * Edits a copy of one void definition: its name, its discipline and either an object filter or a
 * script name. OnSetUpEvent fills the object menu first, since the field list depends on the
 * object chosen there; the object menu's event refills the fields later. Menu positions run
 * parallel to fObjects and fFields, which lets ListedKey turn a selection back into a key.
 * OnUpdateUI derives visibility and the discipline lock from the current selections.
 * OnDefaultButtonEvent gathers the controls into a new definition and puts it in fDefinition only
 * if the name is accepted.
 */
#include "voids/CMEPSettingsDialog_ManageVoidDefinition.h"

#include "frame/DialogLayoutSteps.h"
#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "host/TXResStr.h"
#include "host/VWRecordFormatObj.h"
#include "voids/VoidTypeDefinition.h"

#include <algorithm>
#include <array>

namespace VWFC::VWUI {

using VWFC::Definitions::sVoidDefinition;

namespace {

constexpr const char* kTable = "ProvisionForVoids";
constexpr int16_t kWidth = 30;
constexpr int32_t kByObjectKind = 0;
constexpr int32_t kByScriptKind = 1;
constexpr const char* kVoidObjectName = "QV_Void";
constexpr const char* kWallName = "Wall";
constexpr const char* kEntityObjectName = "IFCEntity";
constexpr const char* kEntityFieldName = "ifctypestring";
constexpr const char* kSeparator = "-";
constexpr int32_t kOtherDiscipline = 0;
constexpr int32_t kNoDiscipline = -1;
// Fields of internal parameters carry this in their names.
constexpr const char* kInternalMark = "__";

void SortByDisplayText(Utility::RecordList& list) {
    // Sorts by the text shown, not the key; entries with equal texts keep their former order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

// Plumbing to structural; 0 (other) and any other number are not.
bool IsKnownDiscipline(int32_t discipline) {
    return discipline >= 1 && discipline <= 5;
}

bool IsInternal(const TXString& text) {
    return text.Find(kInternalMark) != TXString::npos;
}

// The fields of the format of that name as (field name, display text), internal ones left out; none when
// the name is no record format's.
Utility::RecordList FieldsOfFormat(const TXString& formatName) {
    Utility::RecordList fields;
    MCObjectHandle format = gSDK->GetNamedObject(formatName);
    if (!VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(format))
        return fields;
    // Only parametric formats are asked for localized names; a plain format, or a field whose
    // localized name is empty, shows its field name.
    const bool parametric = gSDK->IsParametricFormat(format);
    const int16_t count = gSDK->GetNumFields(format);
    for (int16_t index = 0; index < count; ++index) {
        const TXString name = gSDK->GetFieldName(format, index);
        const TXString localized = parametric ? gSDK->GetFieldLocalizedName(format, index) : TXString();
        const TXString display = localized.IsEmpty() ? name : localized;
        if (!IsInternal(name) && !IsInternal(display))
            fields.emplace_back(name, display);
    }
    return fields;
}

} // namespace

CMEPSettingsDialog_ManageVoidDefinition::CMEPSettingsDialog_ManageVoidDefinition(
    const sVoidDefinition& definition, const std::vector<sVoidDefinition>& definitions)
    : fDefinition(definition), fDefinitions(definitions) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "ManageVoidDefinitionTypes");
    VWFC::Definitions::CVoidTypeDefinitions::Get(fVoidTypes);
}

sVoidDefinition CMEPSettingsDialog_ManageVoidDefinition::Get() const {
    return fDefinition;
}

bool CMEPSettingsDialog_ManageVoidDefinition::CreateDialogLayout() {
    // The chain stops at the first control that can't be made. The custom object and field texts
    // receive the stored names here, so they are already in place when FillNames falls back to the
    // custom entry.
    const bool made =
        CreateEditorDialog(*this, TXResStr(kTable, "DefineFilter"), false) &&
        fNameLabel.CreateControl(this, TXResStr("Global", "param_Description"), kWidth) &&
        fName.CreateControl(this, fDefinition.name, kWidth) &&
        fDisciplineGroup.CreateControl(this, TXResStr("Global", "param_Discipline"), true) &&
        fArchitectural.CreateControl(this, TXResStr(kTable, "Discipline_Architectural")) &&
        fStructural.CreateControl(this, TXResStr(kTable, "Discipline_Structural")) &&
        fMechanical.CreateControl(this, TXResStr(kTable, "Discipline_Mechanical")) &&
        fPlumbing.CreateControl(this, TXResStr(kTable, "Discipline_Plumbing")) &&
        fElectrical.CreateControl(this, TXResStr(kTable, "Discipline_Electrical")) &&
        fOther.CreateControl(this, TXResStr(kTable, "Discipline_Other")) &&
        fByObject.CreateControl(this, "By Object", true) &&
        fByScript.CreateControl(this, "By Script", true) && fObjectMenu.CreateControl(this, kWidth) &&
        fCustomObject.CreateControl(this, fDefinition.objectName, kWidth) &&
        fFilterGroup.CreateControl(this, TXResStr(kTable, "FilterByParam"), true) &&
        fFieldLabel.CreateControl(this, TXResStr(kTable, "Field"), kWidth) &&
        fFieldMenu.CreateControl(this, kWidth) && fCustomFieldLabel.CreateControl(this, "", kWidth) &&
        fCustomField.CreateControl(this, fDefinition.fieldName, kWidth) &&
        fValueLabel.CreateControl(this, TXResStr(kTable, "Value"), kWidth) &&
        fValue.CreateControl(this, fDefinition.value, kWidth) && fEntityMenu.CreateControl(this, kWidth) &&
        fScriptLabel.CreateControl(this, TXResStr("Global", "param_Name"), kWidth) &&
        fScript.CreateControl(this, fDefinition.scriptName, kWidth);
    if (!made)
        return false;

    // Each control is placed against one placed earlier in the chain, so the order of the terms
    // matters. The blank custom-field label is the anchor for the text to its right.
    const bool placed =
        AddFirstGroupControl(&fNameLabel) && AddRightControl(&fNameLabel, &fName) &&
        AddBelowControl(&fNameLabel, &fDisciplineGroup) &&
        AddFirstGroupControl(&fDisciplineGroup, &fArchitectural) &&
        AddRightControl(&fArchitectural, &fStructural) && AddRightControl(&fStructural, &fMechanical) &&
        AddRightControl(&fMechanical, &fOther) && AddBelowControl(&fMechanical, &fPlumbing) &&
        AddBelowControl(&fPlumbing, &fElectrical) && AddBelowControl(&fDisciplineGroup, &fByObject) &&
        AddBelowControl(&fByObject, &fByScript) && AddFirstGroupControl(&fByObject, &fObjectMenu) &&
        AddRightControl(&fObjectMenu, &fCustomObject) && AddBelowControl(&fObjectMenu, &fFilterGroup) &&
        AddFirstGroupControl(&fFilterGroup, &fFieldLabel) && AddRightControl(&fFieldLabel, &fFieldMenu) &&
        AddBelowControl(&fFieldLabel, &fCustomFieldLabel) &&
        AddRightControl(&fCustomFieldLabel, &fCustomField) &&
        AddBelowControl(&fCustomFieldLabel, &fValueLabel) && AddRightControl(&fValueLabel, &fValue) &&
        AddBelowControl(&fValue, &fEntityMenu) && AddFirstGroupControl(&fByScript, &fScriptLabel) &&
        AddRightControl(&fScriptLabel, &fScript);
    if (!placed)
        return false;

    // Another object has other fields, so the list is rebuilt at once; fFields would otherwise
    // still hold those of the former object.
    AddEventHandler(kObjectMenu, [this](TControlID, VWDialogEventArgs&) { ReloadFields(); });
    return true;
}

void CMEPSettingsDialog_ManageVoidDefinition::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    ReloadObjects();
    ReloadFields();
    ReloadEntities();
    // A stored number outside 1 to 5 opens on Other: 9 selects the radio for 0, as 0 itself does.
    SelectDiscipline(IsKnownDiscipline(fDefinition.discipline) ? fDefinition.discipline : kOtherDiscipline);
    if (fDefinition.filterKind == kByScriptKind)
        fByScript.SetState(true);
    else if (fDefinition.filterKind == kByObjectKind)
        fByObject.SetState(true);
}

void CMEPSettingsDialog_ManageVoidDefinition::ReloadObjects() {
    fObjects = Utility::LoadRecordList(false, true, true);
    const auto voidFormat = std::find_if(fObjects.begin(), fObjects.end(),
                                         [](const auto& entry) { return entry.first == kVoidObjectName; });
    if (voidFormat != fObjects.end())
        fObjects.erase(voidFormat);
    // The wall entry is added by hand under its fixed key and a resource text. It has to go in
    // before the sort, and the sort has to come before FillNames, or menu positions would not
    // match fObjects.
    fObjects.emplace_back(kWallName, TXResStr(kTable, "Object_Wall"));
    SortByDisplayText(fObjects);
    FillNames(fObjectMenu, fObjects, fDefinition.objectName);
}

void CMEPSettingsDialog_ManageVoidDefinition::ReloadFields() {
    const Utility::RecordList entityField{{kEntityFieldName, kEntityFieldName}};
    fFields.clear();
    // The entity object offers one field, whether it is picked from the list or typed as a custom
    // name. Any other custom name has no listed key, so the field menu keeps just its custom entry
    // and separator.
    if (fObjectMenu.GetSelectedIndex() == kCustomEntry && fCustomObject.GetText() == kEntityObjectName)
        fFields = entityField;
    else if (const TXString* key = ListedKey(fObjectMenu, fObjects))
        fFields = *key == kEntityObjectName ? entityField : FieldsOfFormat(*key);
    SortByDisplayText(fFields);
    // The stored field name is looked up again on each refill; if the object lacks it, the menu
    // falls to the custom entry.
    FillNames(fFieldMenu, fFields, fDefinition.fieldName);
}

void CMEPSettingsDialog_ManageVoidDefinition::ReloadEntities() {
    VCOMPtr<VazavaZerev::IFCLib::IIFCSupport> ifc(IID_IFCSupport);
    std::vector<TXString> schemas;
    std::vector<TXString> entities;
    // Without IFC support, a schema or its entity names, the menu gets no items. When several
    // schemas are reported, the first supplies the names.
    if (!ifc || !ifc->GetIFCSchemas(schemas) || schemas.empty() ||
        !ifc->GetEntityNames(schemas.front(), entities))
        return;
    for (const TXString& entity : entities)
        fEntityMenu.AddItem(entity);
    const int32_t stored = fEntityMenu.FindItem(fDefinition.value);
    if (stored >= 0)
        fEntityMenu.SelectItem(stored);
}

void CMEPSettingsDialog_ManageVoidDefinition::FillNames(VWPullDownMenuCtrl& menu,
                                                        const Utility::RecordList& list,
                                                        const TXString& key) {
    menu.DeleteAllItems();
    menu.AddItem(TXResStr("Global", "param_Custom"));
    menu.AddItem(kSeparator);
    for (const auto& entry : list)
        menu.AddItem(entry.second);
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
    // List position 3 becomes menu item 5, after the custom entry and the separator; ListedKey
    // subtracts the same 2.
    menu.SelectItem(found == list.end() ? kCustomEntry : kFirstListed + int32_t(found - list.begin()));
}

TXString CMEPSettingsDialog_ManageVoidDefinition::CurrentName(const VWPullDownMenuCtrl& menu,
                                                              const VWEditTextCtrl& custom,
                                                              const Utility::RecordList& list) {
    if (menu.GetSelectedIndex() == kCustomEntry)
        return custom.GetText();
    const TXString* key = ListedKey(menu, list);
    return key ? *key : TXString();
}

// The pointer leads into the list passed in and holds only until that list is changed.
const TXString* CMEPSettingsDialog_ManageVoidDefinition::ListedKey(const VWPullDownMenuCtrl& menu,
                                                                   const Utility::RecordList& list) {
    const int32_t position = menu.GetSelectedIndex();
    // The lower bound is tested first, so the subtraction can't be negative when it is cast to
    // size_t. With 4 entries, items 2 to 5 are valid and 6 gives null.
    if (position < kFirstListed || size_t(position - kFirstListed) >= list.size())
        return nullptr;
    return &list[size_t(position - kFirstListed)].first;
}

bool CMEPSettingsDialog_ManageVoidDefinition::IsEntityMode() const {
    // Both names have to match. CurrentName covers typed text too, so entering the two names by
    // hand also switches to the entity menu.
    return CurrentObjectName() == kEntityObjectName && CurrentFieldName() == kEntityFieldName;
}

// Ties each radio to the discipline number that is stored. The order here only sets the order of
// the loops; the numbers must stay in step with IsKnownDiscipline and with definitions already
// saved.
std::array<CMEPSettingsDialog_ManageVoidDefinition::SDisciplineRadio, 6>
CMEPSettingsDialog_ManageVoidDefinition::DisciplineRadios() {
    return {{{&fArchitectural, 4},
             {&fStructural, 5},
             {&fMechanical, 2},
             {&fPlumbing, 1},
             {&fElectrical, 3},
             {&fOther, 0}}};
}

void CMEPSettingsDialog_ManageVoidDefinition::SelectDiscipline(int32_t discipline) {
    for (const SDisciplineRadio& entry : DisciplineRadios())
        entry.radio->SetState(entry.discipline == discipline);
}

int32_t CMEPSettingsDialog_ManageVoidDefinition::SelectedDiscipline() {
    for (const SDisciplineRadio& entry : DisciplineRadios())
        if (entry.radio->GetState())
            return entry.discipline;
    return kOtherDiscipline;
}

void CMEPSettingsDialog_ManageVoidDefinition::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const bool customObject = fObjectMenu.GetSelectedIndex() == kCustomEntry;
    fCustomObject.Enable(customObject);
    fCustomObject.Show(customObject);
    const bool customField = fFieldMenu.GetSelectedIndex() == kCustomEntry;
    fCustomField.Enable(customField);
    fCustomField.Show(customField);
    // The text field and the entity menu are alternatives for the same value, so one is shown and
    // the other hidden.
    const bool entityMode = IsEntityMode();
    fEntityMenu.Show(entityMode);
    fValue.Show(!entityMode);
    UpdateDiscipline();
}

void CMEPSettingsDialog_ManageVoidDefinition::UpdateDiscipline() {
    const TXString objectName = CurrentObjectName();
    const auto type = std::find_if(fVoidTypes.begin(), fVoidTypes.end(),
                                   [&](const auto& entry) { return entry.objectName == objectName; });
    VCOMPtr<VazavaZerev::Extension::IHvan_VoidTypeDefinition> provider;
    if (type != fVoidTypes.end())
        provider.Query(type->provider);
    // This runs on each UI update, so a provider's discipline replaces whatever radio was on. If
    // it reports 0 or 9, kNoDiscipline matches no radio, all go off, and SelectedDiscipline later
    // yields 0.
    if (provider) {
        const int32_t discipline = provider->GetDiscipline(objectName);
        SelectDiscipline(IsKnownDiscipline(discipline) ? discipline : kNoDiscipline);
    }
    for (const SDisciplineRadio& entry : DisciplineRadios())
        entry.radio->Enable(!provider);
}

// The definition as edited is kept only when the dialog closes.
void CMEPSettingsDialog_ManageVoidDefinition::OnDefaultButtonEvent() {
    // Collects into a local copy, so that a refused name leaves fDefinition, and with it the
    // result of Get, untouched. Object, field and script names are all stored, whichever filter
    // kind is chosen.
    sVoidDefinition edited = fDefinition;
    edited.scriptName = fScript.GetText();
    edited.objectName = CurrentObjectName();
    edited.fieldName = CurrentFieldName();
    // Reads the value from the control that OnUpdateUI shows for the mode; an entity menu with no
    // selection stores an empty value.
    if (!IsEntityMode())
        edited.value = fValue.GetText();
    else
        edited.value = fEntityMenu.GetSelectedIndex() >= 0 ? fEntityMenu.GetSelectedItemText() : TXString();
    // The object type follows from the name alone: "Wall" gives the wall kind and any other name,
    // an empty one included, the parametric kind.
    edited.objectType = edited.objectName == kWallName ? ObjectKinds::Wall : ObjectKinds::Parametric;
    edited.discipline = SelectedDiscipline();
    edited.filterKind = fByObject.GetState() ? kByObjectKind : kByScriptKind;
    edited.name = fName.GetText();
    // The list can hold the definition being edited, so an unchanged name skips the test; it would
    // otherwise clash with itself.
    if (edited.name != fDefinition.name && IsNameTaken(edited.name)) {
        gSDK->AlertInform(TXResStr(kTable, "DuplicateEntry"), "", false);
        SetDialogClose(false);
        return;
    }
    fDefinition = edited;
    VWDialog::OnDefaultButtonEvent();
}

bool CMEPSettingsDialog_ManageVoidDefinition::IsNameTaken(const TXString& name) const {
    return std::any_of(fDefinitions.begin(), fDefinitions.end(),
                       [&](const sVoidDefinition& other) { return other.name == name; });
}

} // namespace VWFC::VWUI
