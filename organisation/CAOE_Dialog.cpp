/*
 * Builds and drives a two-page dialog that chooses objects by plug-in object type or by symbol,
 * together with a traversal made of a selector and a descent. Set-up fills the menus and restores
 * the saved choices. A change of type, symbol or traversal then reloads the chosen set through
 * ReloadData, while the filter and the check boxes reload the records list. Type and symbol
 * exclude each other, so choosing one resets the other. On closing, the switches go to the
 * dialog's saved values and the traversal to the "OrganisationObjects" record.
 */
#include "organisation/CAOE_Dialog.h"

#include "definitions/RecordFormats.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/DialogSavedValues.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "services/UtilityRecords.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace VWFC::VWUI {

using VWFC::Definitions::RecordFormats;

namespace {

constexpr const char* kAoeTable = "OrganisationObjects";
constexpr const char* kAoeUndoName = "Organisation - objects";
constexpr const char* kAoeAppMenus = "Vazavazerev/Strings/4351 AppMenus.vwstrings";
constexpr int16_t kAoeLabelWidth = 25;
constexpr int16_t kAoePullDownWidth = 30;
constexpr int16_t kTraversalWidth = 20;
constexpr int16_t kFilterWidth = 25;
constexpr int16_t kAoeListWidth = 120;
constexpr int16_t kAoeListHeight = 15;

// The host's traversals, by position the stored "Selector", and the descents with the stored "Descend".
constexpr std::array<const char*, 7> kSelectors{"allSelected", "allEditable",   "allVisible",
                                                "allDrawing",  "allSymbolDefs", "allSelectedAndEditable",
                                                "allObjects"};
struct SDescent {
    const char* name;
    int16_t value;
};
// The menu shows these rows in order, but the record stores the value, so rows can move without
// changing what a stored record means. In kSelectors the position itself is stored, so its order
// must stay.
constexpr std::array kDescents{SDescent{"descendNone", 0},
                               SDescent{"descendIntoGroups", TraversalOptions::DescendGroups},
                               SDescent{"descendIntoAll", TraversalOptions::DescendEverywhere},
                               SDescent{"descendIntoViewports", TraversalOptions::DescendViewports},
                               SDescent{"descendIntoAuxLists", TraversalOptions::DescendAuxLists}};
// What a new "OrganisationObjects" record holds; a stored value the pull-downs cannot show reads as these.
constexpr int16_t kDefaultSelector = TraversalOptions::AllDrawing;
// Both defaults must be ones the menus can show: LoadTraversal puts them in place of a bad value
// without checking again, and a descent that is not in kDescents would select row -1.
constexpr int16_t kDefaultDescent = TraversalOptions::DescendEverywhere;

TXString AoeText(const char* key) {
    return TXResStr(kAoeTable, key);
}

void BindControlEdges(std::initializer_list<VWControl*> controls, bool left, bool right, bool top,
                      bool bottom) {
    for (VWControl* control : controls)
        control->SetEdgeBinding(left, right, top, bottom);
}

// Searches the table by value and gives the menu row, or -1 when no row has the value; 0 gives row
// 0, "descendNone".
int32_t DescentPosition(int16_t descent) {
    const auto found = std::ranges::find(kDescents, descent, &SDescent::value);
    return found == kDescents.end() ? -1 : int32_t(found - kDescents.begin());
}

// The long-integer field of the "OrganisationObjects" record; the default when it holds none.
int16_t StoredValue(MCObjectHandle format, const char* field, int16_t defaultValue) {
    TXString value;
    // The handle is tested first, so the host is not asked about a null format. A failed read and
    // a text that is no integer end in the default as well.
    if (!format || !gSDK->GetFieldValue(format, gSDK->GetFieldIndex(format, field), value) ||
        !value.IsInteger())
        return defaultValue;
    return int16_t(value.atoi());
}

// Does not test the format itself; the caller has to rule out null, as OnSetDownEvent does.
void StoreValue(MCObjectHandle format, const char* field, int16_t value) {
    gSDK->SetFieldValue(format, gSDK->GetFieldIndex(format, field), TXString::ToStringInt(value));
}

} // namespace

CAOE_Dialog::CAOE_Dialog() : VWUndoDialog(kUndoMethod, kAoeUndoName) {
    SetSavedSettingsTag("Zeruzid", "/Organisation_-_Objects");
}

bool CAOE_Dialog::CreateDialogLayout() {
    // The chain stops at the first step that fails. The order matters: the tab control and both
    // pages are created before they are joined, and the pages exist before the controls laid out
    // on them.
    if (!CreateEditorDialog(*this, AoeText("Dialog_Title"), true) || !fTabs.CreateControl(this) ||
        !AddFirstGroupControl(&fTabs) || !fObjectsPage.CreateControl(this, AoeText("Dialog_T_ObjectData")) ||
        !fSettingsPage.CreateControl(
            this, TXResource("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49")) ||
        !AddTabPaneControl(&fTabs, &fObjectsPage) || !AddTabPaneControl(&fTabs, &fSettingsPage) ||
        !CreateObjectsPage() || !CreateSettingsPage())
        return false;
    // Comes after both pages are built, because it sets texts on controls of both.
    SetHelpTexts();
    return true;
}

bool CAOE_Dialog::CreateObjectsPage() {
    // Each control is created and then placed against one that is already placed, so a new control
    // has to go in after its neighbour. A new row hangs below the first control of the row above:
    // fObjectsLabel is placed below fShowAll, not below the filter field at the end of that row.
    return fObjectTypeLabel.CreateControl(this, AoeText("Dialog_ST_SelectObject"), kAoeLabelWidth) &&
           AddFirstGroupControl(&fObjectsPage, &fObjectTypeLabel) &&
           fObjectType.CreateControl(this, kAoePullDownWidth) &&
           AddRightControl(&fObjectTypeLabel, &fObjectType) &&
           fSymbolLabel.CreateControl(
               this, TXResource("Vazavazerev/Strings/5300 Dialog Titles.vwstrings", "1"), kAoeLabelWidth) &&
           AddBelowControl(&fObjectTypeLabel, &fSymbolLabel) &&
           fSymbol.CreateControl(this, kAoePullDownWidth) && AddRightControl(&fSymbolLabel, &fSymbol) &&
           fAddSymbol.CreateControl(this, "Add symbol") && AddRightControl(&fSymbol, &fAddSymbol) &&
           fRecordsLabel.CreateControl(this, AoeText("Dialog_GB_Records"), kAoeListWidth) &&
           AddBelowControl(&fSymbolLabel, &fRecordsLabel) &&
           fRecordsList.CreateControl(this, kAoeListWidth, kAoeListHeight) &&
           AddBelowControl(&fRecordsLabel, &fRecordsList) &&
           fShowAll.CreateControl(this, TXResource("Vazavazerev/Strings/MacAppMenu.vwstrings", "ShowAll")) &&
           AddBelowControl(&fRecordsList, &fShowAll) &&
           fHideAll.CreateControl(this, AoeText("Dialog_PB_DeSelectAllRecords")) &&
           AddRightControl(&fShowAll, &fHideAll) &&
           fFilterLabel.CreateControl(this, TXResStr("Global", "param_Filter") + ":", 0) &&
           AddRightControl(&fHideAll, &fFilterLabel) && fFilterField.CreateControl(this, "", kFilterWidth) &&
           AddRightControl(&fFilterLabel, &fFilterField) &&
           fObjectsLabel.CreateControl(this, AoeText("Dialog_GB_Objects"), kAoeListWidth) &&
           AddBelowControl(&fShowAll, &fObjectsLabel) && fSelectorMenu.CreateControl(this, kTraversalWidth) &&
           AddBelowControl(&fObjectsLabel, &fSelectorMenu) &&
           fDescentMenu.CreateControl(this, kTraversalWidth) &&
           AddRightControl(&fSelectorMenu, &fDescentMenu) &&
           fObjectsList.CreateControl(this, kAoeListWidth, kAoeListHeight) &&
           AddBelowControl(&fSelectorMenu, &fObjectsList) &&
           fSelectAll.CreateControl(this, TXResource(kAoeAppMenus, "34")) &&
           AddBelowControl(&fObjectsList, &fSelectAll) &&
           fDeselectAll.CreateControl(this, TXResource(kAoeAppMenus, "185")) &&
           AddRightControl(&fSelectAll, &fDeselectAll) &&
           fEdit.CreateControl(this, TXResStr("Dialog", "Edit")) && AddRightControl(&fDeselectAll, &fEdit) &&
           fReport.CreateControl(this, TXResource(kAoeAppMenus, "172")) &&
           AddRightControl(&fEdit, &fReport) &&
           fSelectInDrawing.CreateControl(this, AoeText("Dialog_PB_SelectObject")) &&
           AddRightControl(&fReport, &fSelectInDrawing);
}

bool CAOE_Dialog::CreateSettingsPage() {
    // A group box is placed before its check boxes, which are laid out inside it. The second group
    // hangs below the first group, not below the first group's last box.
    return fRecordGroup.CreateControl(this, AoeText("Dialog_GB_RecordSettings"), true) &&
           AddFirstGroupControl(&fSettingsPage, &fRecordGroup) &&
           fShowHiddenRecordsBox.CreateControl(this, AoeText("Dialog_CB_ShowHiddenRecords")) &&
           AddFirstGroupControl(&fRecordGroup, &fShowHiddenRecordsBox) &&
           fShowIfcRecordsBox.CreateControl(this, AoeText("Dialog_CB_ShowIfcRecords")) &&
           AddBelowControl(&fShowHiddenRecordsBox, &fShowIfcRecordsBox) &&
           fFieldGroup.CreateControl(this, AoeText("Dialog_GB_RecordFieldSettings"), true) &&
           AddBelowControl(&fRecordGroup, &fFieldGroup) &&
           fShowRedFieldsBox.CreateControl(this, AoeText("Dialog_CB_ShowRedFields")) &&
           AddFirstGroupControl(&fFieldGroup, &fShowRedFieldsBox) &&
           fShowOrangeFieldsBox.CreateControl(this, AoeText("Dialog_CB_ShowOrangeFields")) &&
           AddBelowControl(&fShowRedFieldsBox, &fShowOrangeFieldsBox);
}

void CAOE_Dialog::SetHelpTexts() {
    // Built anew on each call rather than static, since it holds the addresses of this dialog
    // object's own controls.
    const struct {
        VWControl* control;
        TXString text;
    } helps[] = {
        {&fObjectType, AoeText("Dialog_PD_SelectObject_Help")},
        {&fSymbol, AoeText("Dialog_PD_SelectSymbol_Help")},
        {&fRecordsList, AoeText("Dialog_LB_Records_Help")},
        {&fShowAll, ""},
        {&fHideAll, AoeText("Dialog_PB_DeSelectAllRecords_Help")},
        {&fFilterField, AoeText("Dialog_ET_Filter_Help")},
        {&fSelectorMenu, AoeText("Dialog_PD_Selector_Help")},
        {&fDescentMenu, AoeText("Dialog_PD_Descent_Help")},
        {&fObjectsList, AoeText("Dialog_LB_Objects_Help")},
        {&fSelectAll, TXResource(kAoeAppMenus, "34")},
        {&fDeselectAll, TXResource(kAoeAppMenus, "185")},
        {&fEdit, AoeText("Dialog_PB_EditObjects_Help")},
        {&fReport, AoeText("Dialog_PB_CreatReport_Help")},
        {&fSelectInDrawing, AoeText("Dialog_PB_SelectObject_Help")},
        {&fShowHiddenRecordsBox, AoeText("Dialog_CB_ShowHiddenRecords_Help")},
        {&fShowIfcRecordsBox, AoeText("Dialog_CB_ShowIfcRecords_Help")},
        {&fShowRedFieldsBox, AoeText("Dialog_CB_ShowRedFields_Help")},
        {&fShowOrangeFieldsBox, AoeText("Dialog_CB_ShowOrangeFields_Help")},
    };
    for (const auto& help : helps)
        help.control->SetHelpText(help.text);
}

// Ties controls to the members that the handlers read. The selector and descent menus are not
// bound here: LoadTraversal sets them and ChooseTraversal reads them directly.
void CAOE_Dialog::OnDDXInitialize() {
    AddDDX_PulldownMenu(kObjectType, &fObjectTypeIndex);
    AddDDX_PulldownMenu(kSymbol, &fSymbolIndex);
    // The flag is a pointer to member, so applying it to this dialog gives the address of the bool
    // behind the check box.
    for (const SSwitch& entry : Switches())
        AddDDX_CheckButton(entry.control, &(this->*entry.flag));
    AddDDX_EditText(kFilter, &fFilter);
}

// This one table drives the binding, loading and saving of the switches. A new switch needs a row
// here and its id in InitDispatchEventMapIfNeeded; without the latter, clicking it would not
// reload the records list.
std::span<const CAOE_Dialog::SSwitch> CAOE_Dialog::Switches() {
    // Static, because the returned span only refers to the array and would dangle if the array
    // ended with the call.
    static constexpr SSwitch switches[] = {
        {kShowRedFields, "Filter/CB_ShowRedFields", &CAOE_Dialog::fShowRedFields},
        {kShowOrangeFields, "Filter/CB_ShowOrangeFields", &CAOE_Dialog::fShowOrangeFields},
        {kShowHiddenRecords, "Filter/CB_ShowHiddenRecords", &CAOE_Dialog::fShowHiddenRecords},
        {kShowIfcRecords, "Filter/CB_ShowIfcRecords", &CAOE_Dialog::fShowIfcRecords},
    };
    return switches;
}

void CAOE_Dialog::OnSetUpEvent() {
    VWUndoDialog::OnSetUpEvent();
    for (const char* name : kSelectors)
        fSelectorMenu.AddItem(name);
    for (const SDescent& descent : kDescents)
        fDescentMenu.AddItem(descent.name);
    // Has to follow the two loops above: it selects menu rows by position, and the rows must be
    // there first.
    LoadTraversal();
    SetEdgeBindings();
    SetUpRecordsList();
    fObjectsList.EnableSingleLineSelection(false);
    fObjectsList.ShowColumnLines(true);
    fObjectsList.EnableSorting(true);
    fObjectsList.EnableClickAllDataChange(false);
    LoadParametricObjectsList();
    LoadPD_Symbols();
    // Only the exact text "TRUE", which OnSetDownEvent writes, turns a switch on; anything else,
    // an empty text included, leaves it off.
    for (const SSwitch& entry : Switches())
        this->*entry.flag = ReadDialogValue(*this, entry.key, "") == "TRUE";
}

// A stored traversal that the pull-downs cannot show is taken as a new record's, so that what the search
// uses is always what the user sees.
void CAOE_Dialog::LoadTraversal() {
    const MCObjectHandle format = RecordFormats::GetCreateRF_OrganisationObjects();
    // A null format needs no test here, as StoredValue then gives the default for both fields.
    fSelector = StoredValue(format, "Selector", kDefaultSelector);
    // The negative test comes before the cast to size_t. With seven selectors, 0 to 6 are kept,
    // while -1 and 7 become the default.
    if (fSelector < 0 || size_t(fSelector) >= kSelectors.size())
        fSelector = kDefaultSelector;
    fDescent = StoredValue(format, "Descend", kDefaultDescent);
    if (DescentPosition(fDescent) == -1)
        fDescent = kDefaultDescent;
    fSelectorMenu.SelectItem(fSelector);
    // The descent is kept as a value and needs translating into its row, whereas the selector
    // already is its row.
    fDescentMenu.SelectItem(DescentPosition(fDescent));
}

void CAOE_Dialog::SetEdgeBindings() {
    BindControlEdges({&fTabs, &fObjectsPage, &fSettingsPage, &fRecordsList}, true, true, true, true);
    // Bound on the left, right and bottom but not at the top, unlike the records list, which is
    // bound on all four sides. When the dialog grows taller, the records list takes the extra
    // height and this list moves down with the bottom edge.
    fObjectsList.SetEdgeBinding(true, true, false, true);
    // These are bound on the left and bottom only, so they keep their size and stay in step with
    // the objects list below the growing records list.
    BindControlEdges({&fShowAll, &fHideAll, &fSelectAll, &fDeselectAll, &fEdit, &fReport, &fSelectInDrawing,
                      &fObjectsLabel, &fSelectorMenu, &fDescentMenu, &fFilterLabel, &fFilterField},
                     true, false, false, true);
    fFilterField.AlignEdge(EDialogEdge::Right, kObjectsPage);
}

void CAOE_Dialog::SetUpRecordsList() {
    const struct {
        const char* table;
        const char* key;
        int16_t width;
    } columns[] = {
        {"Global", "param_Nr", 50},
        {"Vazavazerev/Strings/9010 Resource Browser.vwstrings", "155", 150},
        {"Vazavazerev/Strings/4075 Create Record Format Dlg.vwstrings", "6", 150},
        {kAoeTable, "Dialog_LB_Records_C4", 150},
        {"Vazavazerev/Strings/201 Class Column Name strings.vwstrings", "1", 100},
        {"Vazavazerev/Strings/4075 Create Record Format Dlg.vwstrings", "7", 150},
    };
    // Numbers the column keys from 1 in table order, "LB_Records/Col.1" to "LB_Records/Col.6". A
    // column put in the middle would shift the keys of those after it.
    int32_t number = 1;
    for (const auto& column : columns) {
        // The prefix of the table name decides the lookup: a host resource path goes through
        // TXResource, a table such as "Global" through TXResStr.
        const TXString title = TXString(column.table).BeginsWith("Vazavazerev/")
                                   ? TXResource(column.table, column.key)
                                   : TXResStr(column.table, column.key);
        fRecordsList.GetColumn(fRecordsList.AddColumn(title, column.width))
            .SetColumnKey("LB_Records/Col." + TXString::ToStringInt(number++));
    }
    // The images are added first because the column choices below refer to them by the index
    // returned here.
    const int32_t notVisibleImage = fRecordsList.AddImageStandard(kListBrowserImageInvisible);
    const int32_t visibleImage = fRecordsList.AddImageStandard(kListBrowserImageDash);
    // The column can be fetched only after the loop above has added it, so kVisibleColumn has to
    // match its place in the table.
    VWListBrowserColumn visibility = fRecordsList.GetColumn(kVisibleColumn);
    visibility.SetColumnType(kListBrowserControlMultiState);
    visibility.SetItemDisplayType(kListBrowserDisplayImageOnly);
    constexpr const char* kLayers = "Vazavazerev/Strings/5000 Layers.vwstrings";
    // The returned choice is kept in a member, as is the one for the other state, so that later
    // code can name the two states without looking them up.
    fVisibleChoice = visibility.InsertColumnChoice(TXResource(kLayers, "6"), visibleImage);
    fNotVisibleChoice = visibility.InsertColumnChoice(TXResource(kLayers, "8"), notVisibleImage);
    fRecordsList.EnableSingleLineSelection(false);
    fRecordsList.EnableClickAllDataChange(true);
    fRecordsList.ShowColumnLines(true);
    fRecordsList.EnableSorting(true);
}

void CAOE_Dialog::LoadParametricObjectsList() {
    fObjectTypes.clear();
    for (const auto& [name, displayName] : Utility::LoadRecordList(false, true, false))
        fObjectTypes.push_back(name);
    // Sorted before the menu is filled, since ChooseObjectType takes row n to be fObjectTypes[n -
    // 1]. Sorting afterwards would make the rows point to other types.
    std::ranges::sort(fObjectTypes);
    LoadPD_Objects();
}

void CAOE_Dialog::LoadPD_Objects() {
    // Emptied first, so that another call does not double the rows. The "-" added next takes row
    // 0, meaning no type, and moves the names to rows from 1 on.
    fObjectType.DeleteAllItems();
    fObjectType.AddItem("-");
    for (const TXString& name : fObjectTypes)
        fObjectType.AddItem(name);
}

// Shows fSymbols as it stands. Code that changes that list has to call this again, as ChooseSymbol
// finds the name by its menu row.
void CAOE_Dialog::LoadPD_Symbols() {
    fSymbol.DeleteAllItems();
    fSymbol.AddItem("-");
    for (const TXString& name : fSymbols)
        fSymbol.AddItem(name);
}

void CAOE_Dialog::InitDispatchEventMapIfNeeded() {
    // The handlers are added once, at the first event; without the flag every event would add them
    // again.
    if (fEventMapReady)
        return;
    fEventMapReady = true;
    // Registers one member function for several controls. The inner lambda captures the handler by
    // value, because it outlives this call and the parameter does not.
    const auto add = [this](std::initializer_list<TControlID> items,
                            void (CAOE_Dialog::*handler)(TControlID, VWDialogEventArgs&)) {
        for (const TControlID item : items)
            AddEventHandler(item, [this, handler](TControlID control, VWDialogEventArgs& eventArgs) {
                (this->*handler)(control, eventArgs);
            });
    };
    add({kObjectType, kSymbol, kSelector, kDescent}, &CAOE_Dialog::PD_Events);
    add({kRecords, kObjects}, &CAOE_Dialog::LB_Events);
    // Push buttons share one handler, which gets the control id to tell them apart. A button left
    // out of this list would have no handler from here.
    add({kShowAll, kHideAll, kSelectAll, kDeselectAll, kEdit, kReport, kSelectInDrawing, kAddSymbol},
        &CAOE_Dialog::PB_Events);
    add({kShowHiddenRecords, kShowIfcRecords, kShowRedFields, kShowOrangeFields}, &CAOE_Dialog::CB_Events);
    add({kFilter}, &CAOE_Dialog::ET_Events);
}

void CAOE_Dialog::DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) {
    // The handlers must be in place before the base class dispatches, or the first event would
    // find none.
    InitDispatchEventMapIfNeeded();
    VWUndoDialog::DispatchEvent(controlId, eventArgs);
}

void CAOE_Dialog::PD_Events(TControlID item, VWDialogEventArgs&) {
    switch (item) {
    case kObjectType:
        ChooseObjectType();
        break;
    case kSymbol:
        ChooseSymbol();
        break;
    case kSelector:
    // Either menu leads to the same method, which reads both, so it does not matter which one
    // changed.
    case kDescent:
        ChooseTraversal();
        break;
    default:
        break;
    }
}

void CAOE_Dialog::ChooseObjectType() {
    // The index member and the menu are set separately, so that both say "-" at once.
    fSymbolIndex = 0;
    fSymbol.SelectItem(0);
    fSymbolName.Clear();
    // Row 0 is "-" and gives an empty name; row 3 gives fObjectTypes[2]. The test for 0 also keeps
    // the subtraction from going below the first element.
    fObjectTypeName = fObjectTypeIndex > 0 ? fObjectTypes[size_t(fObjectTypeIndex - 1)] : TXString();
    ReloadData(kPluginObjectKind, fObjectTypeName);
}

void CAOE_Dialog::ChooseSymbol() {
    // Has to become 0 here: ReloadChosenSet takes an index above 0 to mean that a plug-in object
    // type is chosen, and would otherwise pass over the symbol.
    fObjectTypeIndex = 0;
    fObjectType.SelectItem(0);
    fObjectTypeName.Clear();
    fSymbolName = fSymbolIndex > 0 ? fSymbols[size_t(fSymbolIndex - 1)] : TXString();
    ReloadData(kSymbolInstanceKind, fSymbolName);
}

void CAOE_Dialog::ChooseTraversal() {
    const int32_t selector = fSelectorMenu.GetSelectedIndex();
    // A menu without a selection gives no valid row, and the earlier selector then stays. The
    // descent below is treated the same way.
    if (selector >= 0 && size_t(selector) < kSelectors.size())
        fSelector = int16_t(selector);
    const int32_t descent = fDescentMenu.GetSelectedIndex();
    // Stores the value of the row, not the row: row 1 stores TraversalOptions::DescendGroups.
    if (descent >= 0 && size_t(descent) < kDescents.size())
        fDescent = kDescents[size_t(descent)].value;
    ReloadChosenSet();
}

void CAOE_Dialog::ReloadChosenSet() {
    // Works because the two Choose methods keep at most one index above 0. With neither chosen,
    // the symbol branch runs with an empty name.
    if (fObjectTypeIndex > 0)
        ReloadData(kPluginObjectKind, fObjectTypeName);
    else
        ReloadData(kSymbolInstanceKind, fSymbolName);
}

void CAOE_Dialog::CB_Events(TControlID, VWDialogEventArgs&) {
    // The boxes affect which records are listed, so the chosen set itself is not reloaded from
    // here.
    LoadLB_Records();
}

void CAOE_Dialog::ET_Events(TControlID, VWDialogEventArgs&) {
    // Lists the records again on each event of the filter field, also without a reload of the
    // chosen set.
    LoadLB_Records();
}

void CAOE_Dialog::OnUpdateUI() {
    VWUndoDialog::OnUpdateUI();
    const bool records = fRecordsList.GetNumRows() > 0;
    const bool objects = fObjectsList.GetNumRows() > 0;
    // Read from the list on each update, so the buttons follow the selection without any handler
    // having to enable them.
    const bool selected = !fObjectsList.GetSelectedRows().empty();
    const int32_t columns = fObjectsList.GetNumColumns();
    fShowAll.Enable(records);
    fHideAll.Enable(records);
    fSelectAll.Enable(objects);
    fDeselectAll.Enable(selected);
    fSelectInDrawing.Enable(selected);
    // Editing needs a selected object and at least one field column; with just the
    // kFixedObjectColumns columns there is no field to edit.
    fEdit.Enable(columns > kFixedObjectColumns && selected);
    // The report needs columns but no selection, since it does not depend on which rows are
    // selected.
    fReport.Enable(columns > 0);
}

void CAOE_Dialog::OnSetDownEvent() {
    // Saving comes before the base class handles the closing, while the controls and members still
    // hold the user's last state.
    UpdateVariableColumnSavedSettings();
    for (const SSwitch& entry : Switches())
        WriteDialogValue(*this, entry.key, this->*entry.flag ? "TRUE" : "FALSE");
    CUndoSupport undo;
    const MCObjectHandle format = RecordFormats::GetCreateRF_OrganisationObjects();
    // Without a format the traversal is not stored; the switches above are saved all the same.
    if (format) {
        // The state before has to be recorded ahead of the two writes and the state after behind
        // them, or an undo would not bring back the old traversal.
        undo.AddBeforeSwapObject(format);
        StoreValue(format, "Selector", fSelector);
        StoreValue(format, "Descend", fDescent);
        undo.AddAfterSwapObject(format);
    }
    VWUndoDialog::OnSetDownEvent();
}

} // namespace VWFC::VWUI
