/*
 * Drives a settings dialog that serves several disciplines. The constructor completes the recorded
 * settings, OnSetUpEvent fills the lists and menus, and OnUpdateUI enables controls according to
 * the current selections. Events are looked up by control id in the table GetEventMap returns, and
 * the handler found there picks the action by the same id; a control without an entry is ignored.
 * BaseEventMap builds the common table for a discipline. The electrical dialog works with levels
 * where the others work with insulation and lining, and setup and enabling must keep to the same
 * split.
 */
#include "settings_dialogs/CMepSettingsDialog.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/GlobalSettings.h"
#include "definitions/MEPMaterialSupport.h"
#include "host/SDKListBrowser.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWUI {

using VWFC::Definitions::eInstallationProfile;
using VWFC::Definitions::RecordedSettings;

CMepSettingsDialog::CMepSettingsDialog(MEP::eDiscipline discipline)
    : VWUndoDialog(kUndoMethod, "MEPSettings"), fDiscipline(discipline) {
    // A record that lacks fields is completed as loading the module completes it, inside the dialog's undo
    // event, so Cancel takes the completion back with everything else.
    eInstallationProfile profile = VWFC::Definitions::eInstallationProfile_Metric;
    // Metric is only the starting value; it holds if GetProfile leaves the variable alone.
    VWFC::Definitions::GlobalSettings::GetProfile(profile);
    // All three records are completed, whichever discipline the dialog is opened for.
    for (RecordedSettings* settings :
         std::initializer_list<RecordedSettings*>{&fPipingSettings, &fDuctSettings, &fElectricalSettings}) {
        // Verify comes first, so that Reload reads the record after its missing fields were filled
        // in.
        settings->Verify(profile);
        settings->Reload();
    }
    SetSavedSettingsTag("Zeruzid", "/MEPSettings");
}

CMepSettingsDialog::~CMepSettingsDialog() = default;

// An empty table, with which neither DispatchEvent finds a handler. It is static so that the
// returned reference stays valid after the call.
const CMepSettingsDialog::TEventMap& CMepSettingsDialog::GetEventMap() const {
    static const TEventMap map;
    return map;
}

// Builds the table by value, so a caller can add entries to its own copy. The electrical buttons
// include 24 and 78 to 80 and leave out 58 to 60 and 63 to 65. A new button needs its id here as
// well as a case in PB_Events; with only one of the two, a click does nothing.
CMepSettingsDialog::TEventMap CMepSettingsDialog::BaseEventMap(MEP::eDiscipline discipline) {
    const bool electrical = discipline == MEP::kElectrical;
    TEventMap map;
    const auto pushButtons =
        electrical ? std::initializer_list<TControlID>{8,  9,  10, 14, 15, 17, 18, 19, 23, 24,
                                                       34, 35, 51, 52, 78, 79, 80, 99, 102}
                   : std::initializer_list<TControlID>{8,  9,  10, 14, 15, 17, 18, 19, 23, 34, 35,
                                                       51, 52, 58, 59, 60, 63, 64, 65, 99, 102};
    for (TControlID id : pushButtons)
        map[id].dialogEvent = &CMepSettingsDialog::PB_Events;
    for (TControlID id : {kDimensionFlagList, kFamilyTypeList, kSymbolList})
        map[id].dialogEvent = &CMepSettingsDialog::LB_Events;
    if (electrical)
        map[kLevelList].dialogEvent = &CMepSettingsDialog::LB_Events;
    map[kMaterialMenu].dialogEvent = &CMepSettingsDialog::PD_Events;
    return map;
}

void CMepSettingsDialog::DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) {
    const TEventMap& map = GetEventMap();
    if (const auto entry = map.find(controlId); entry != map.end() && entry->second.dialogEvent)
        (this->*entry->second.dialogEvent)(controlId, eventArgs);
}

// BaseEventMap fills in dialogEvent alone, so an entry needs its listBrowserEvent set separately
// before this overload calls anything.
void CMepSettingsDialog::DispatchEvent(TControlID controlId, VWListBrowserEventArgs& eventArgs) {
    const TEventMap& map = GetEventMap();
    if (const auto entry = map.find(controlId); entry != map.end() && entry->second.listBrowserEvent)
        (this->*entry->second.listBrowserEvent)(controlId, eventArgs);
}

void CMepSettingsDialog::OnDDXInitialize() {
    AddDDX_CheckButton(kExtrudeContent, &fExtrudeContent);
    AddDDX_CheckButton(kPerformanceMode, &fPerformanceMode);
    AddDDX_CheckButton(kResponsiveDragging, &fResponsiveDragging);
    AddDDX_CheckButton(kSegmentise, &fSegmentise);
    AddDDX_EditReal(kAngleIncrement, &fAngleIncrement, kEditControlAngle);
}

void CMepSettingsDialog::OnInitializeContent() {
    VWUndoDialog::OnInitializeContent();
}

void CMepSettingsDialog::OnSetUpEvent() {
    VWUndoDialog::OnSetUpEvent();
    // These two are disabled once here, and OnUpdateUI does not touch them again.
    EnableControl(kAnglesByMaterial, false);
    EnableControl(kRoughnessField, false);
    VWFC::Definitions::CalculationMethods::Get(fCalculationMethods, {fDiscipline});
    fFittingLinesBySize.SetComponentSize(250, 100);
    SetUpMethodColumns(fSizingMethodList);
    ReloadSizingMethods();
    SetUpMethodColumns(fCalculationMethodList);
    ReloadCalculationMethods();
    if (IsElectrical()) {
        SetUpLevelColumns();
        ReLoadLevels();
        UpdateLevelDisplay();
    } else {
        SetUpInsulationColumns();
        ReloadInsulation();
        ReloadLining();
    }
    SetUpFamilyTypeList();
    fFamilyTypes = VWFC::Definitions::FamilyTypes::Get(fDiscipline);
    SetUpSymbolList();
    ReloadFamilyTypes();
    // When the support object cannot be obtained, fMaterials stays as it is and the setup goes on.
    if (VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials{Zeruzid::IID_IMEPMaterialSupport})
        materials->GetMaterials(fDiscipline, fMaterials);
    // Keeps the materials as they stood at opening, copied before the user can change any.
    fMaterialsAtSetUp = fMaterials;
    ReloadMaterials("");
    SetUpDimensionLists();
    LoadSettings();
    PushBoundValues();
}

void CMepSettingsDialog::OnUpdateUI() {
    VWUndoDialog::OnUpdateUI();
    const bool custom = fAnglesByCustom.GetState();
    EnableControl(kCustomAngleList, custom);
    EnableControl(kAddAngle, custom);
    // Needs exactly one selected row: with none or with two the button is off, even while custom
    // angles are chosen.
    EnableControl(kRemoveAngle, custom && fCustomAngleList.GetSelectedRows().size() == 1);
    EnableControl(kAngleIncrement, fAnglesByIncrement.GetState());

    const int32_t slot = SelectedSymbolSlot();
    const bool slotChosen = slot != -1;
    for (TControlID id : {kSymbolDisplay, kChooseSymbol, kClearSymbol})
        EnableControl(id, slotChosen);
    // The test of slotChosen comes first, so a slot of -1 is never used as an index.
    EnableControl(kEditSymbol, slotChosen && !fSymbols[size_t(slot)].Name.IsEmpty());

    const int32_t material = fMaterialMenu.GetSelectedIndex();
    // While the flag list has no model, the family type and size controls in this block keep their
    // state.
    if (fDimensionFlagList.GetModel()) {
        EnableControl(kRemoveFamilyType, !fFamilyTypeList.GetSelectedRows().empty());
        // The size buttons act on the list of the page shown, so its selection decides.
        const VWListBrowserCtrl* sizes = ActiveDimensionList();
        const bool oneSize = sizes && sizes->GetSelectedRows().size() == 1;
        EnableControl(kEditDimension, oneSize);
        EnableControl(kRemoveDimension, oneSize);
        EnableControl(kDimensionFlagList, material >= 0);
        EnableControl(kNewDimension, material >= 0);
    }
    // Entry 0 of the material menu can take sizes but cannot be edited, removed or duplicated. At
    // index 0 the new-size button is on and these three are off; at 1 all four are on; at -1 all
    // four are off, given that the flag list has its model.
    for (TControlID id : {kEditMaterial, kRemoveMaterial, kDuplicateMaterial})
        EnableControl(id, material > 0);
    // The insulation and lining lists get their columns in OnSetUpEvent under this same condition,
    // so they are consulted only here.
    if (!IsElectrical()) {
        const bool oneInsulation = fInsulationList.GetSelectedRows().size() == 1;
        EnableControl(kEditInsulation, oneInsulation);
        EnableControl(kRemoveInsulation, oneInsulation);
        const bool oneLining = fLiningList.GetSelectedRows().size() == 1;
        EnableControl(kEditLining, oneLining);
        EnableControl(kRemoveLining, oneLining);
    }
}

void CMepSettingsDialog::PB_Events(TControlID controlId, VWDialogEventArgs&) {
    switch (controlId) {
    case kNewDimension:
        NewDimension();
        break;
    case kEditDimension:
        EditDimension();
        break;
    case kRemoveDimension:
        RemoveDimension();
        break;
    case kNewMaterial:
        NewMaterial();
        break;
    case kEditMaterial:
        EditMaterial();
        break;
    case kRemoveMaterial:
        RemoveMaterial();
        break;
    case kDuplicateMaterial:
        DuplicateMaterial();
        break;
    case kNewFamilyType:
        NewFamilyType();
        break;
    case kEditFamilyType:
        EditFamilyType();
        break;
    case kRemoveFamilyType:
        RemoveFamilyType();
        break;
    case kChooseSymbol:
        ChooseSymbol();
        break;
    case kEditSymbol:
        EditSymbol();
        break;
    case kClearSymbol:
        ClearSymbol();
        break;
    case kAddAngle:
        AddAngle();
        break;
    case kRemoveAngle:
        RemoveAngle();
        break;
    // Insulation, lining and level each have one method for both buttons: true comes from the New
    // button, false from the Edit button.
    case kNewInsulation:
        EditInsulation(true);
        break;
    case kEditInsulation:
        EditInsulation(false);
        break;
    case kRemoveInsulation:
        RemoveInsulation();
        break;
    case kNewLining:
        EditLining(true);
        break;
    case kEditLining:
        EditLining(false);
        break;
    case kRemoveLining:
        RemoveLining();
        break;
    case kNewLevel:
        EditLevel(true);
        break;
    case kEditLevel:
        EditLevel(false);
        break;
    case kRemoveLevel:
        RemoveLevel();
        break;
    default:
        break;
    }
}

// The sizes shown depend on the material, so a new choice reloads them.
void CMepSettingsDialog::PD_Events(TControlID controlId, VWDialogEventArgs&) {
    if (controlId == kMaterialMenu)
        ReloadDimensions();
}

// Filters by event kind before passing a list event on. A flag click counts as a double click or a
// data change, while a family type row reacts to the data change alone.
void CMepSettingsDialog::LB_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    const int32_t kind = eventArgs.GetListBrowserEventType();
    switch (controlId) {
    case kDimensionFlagList:
        if (kind == kListBrowserEvent_DoubleClick || kind == kListBrowserEvent_DataChangeClick)
            DimensionFlagClicked(eventArgs);
        break;
    case kFamilyTypeList:
        if (kind == kListBrowserEvent_DataChangeClick)
            FamilyTypeRowClicked(eventArgs);
        break;
    // A mere change of selection counts here too, unlike in the two lists above.
    case kSymbolList:
        if (kind == kListBrowserEvent_DataChangeClick || kind == kListBrowserEvent_DataChangeAllClick ||
            kind == kListBrowserEvent_SelectionChanged)
            SymbolRowClicked(eventArgs);
        break;
    // Passed on for every kind of event, so LevelSelectionChanged must also cope with calls where
    // the selection is the same as before.
    case kLevelList:
        LevelSelectionChanged();
        break;
    default:
        break;
    }
}

// Adds a column that shows one of two images, for the choices "Disable" and "Enable". The key is
// stored with the column to identify it, and the column is returned so that the caller can
// continue setting it up.
VWListBrowserColumn CMepSettingsDialog::AddFlagColumn(VWListBrowserCtrl& list, const TXString& title,
                                                      const char* key, int16_t width, int32_t disableImage,
                                                      int32_t enableImage) {
    VWListBrowserColumn column = list.GetColumn(list.AddColumn(title, width));
    column.SetColumnKey(key);
    column.SetColumnType(kListBrowserControlMultiState);
    column.SetItemDisplayType(kListBrowserDisplayImageOnly);
    column.SetHeaderJustification(kListBrowserJustifyCenter);
    column.InsertColumnChoice("Disable", disableImage);
    column.InsertColumnChoice("Enable", enableImage);
    return column;
}

// Does nothing here, like ER_Events below; BaseEventMap routes no control to either, so they take
// part only through a table that names them.
void CMepSettingsDialog::ET_Events(TControlID, VWDialogEventArgs&) {}

void CMepSettingsDialog::ER_Events(TControlID, VWDialogEventArgs&) {}

// Ignores both arguments at this level, just as AddFamilyTypeColumns adds no column.
void CMepSettingsDialog::SetFTSettings(int32_t, int32_t) {}

void CMepSettingsDialog::AddFamilyTypeColumns() {}

} // namespace VWFC::VWUI
