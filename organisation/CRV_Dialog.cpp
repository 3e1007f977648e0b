/*
 * Manages the title blocks of drawing borders together with their revisions and issues. The
 * constructor reads stored settings from a record format, set-up fills the border list, and a
 * selection there loads the blocks' parameters into members bound to controls. Edits travel the
 * other way: a handler updates the members, writes them to the selected blocks and reloads the
 * affected list. DispatchEvent renews the stored handles before passing an event on, so handlers
 * work with current ones. Throughout, row n of the border list stands for fDrawingBorders[n].
 */
#include "organisation/CRV_Dialog.h"

#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "host/VWLayerObj.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"

#include <algorithm>
#include <initializer_list>

namespace Zeruzid {

using namespace VWFC::VWUI;
namespace Names = DrawingBorderNames;

namespace {

constexpr const char* kManagerTable = "OrganisationDrawingborders";

// One list column: the resource table and key of its title, and its width. The table is named per
// column because one title comes from the shared "Global" table.
struct SManagerColumn {
    const char* table;
    const char* key;
    int16_t width;
};
constexpr SManagerColumn kManagerBorderColumns[] = {{kManagerTable, "Dialog_LB1_C1", 150},
                                                    {kManagerTable, "Dialog_LB1_C2", 150},
                                                    {kManagerTable, "Dialog_LB1_C3", 120}};
constexpr SManagerColumn kManagerRevisionColumns[] = {{kManagerTable, "Dialog_LB2_C1", 35},
                                                      {kManagerTable, "Dialog_LB2_C2", 80},
                                                      {"Global", "param_Description", 350},
                                                      {kManagerTable, "Dialog_LB2_C4", 100},
                                                      {kManagerTable, "Dialog_LB2_C5", 100}};
constexpr SManagerColumn kManagerIssueColumns[] = {{kManagerTable, "Dialog_LB3_C1", 35},
                                                   {kManagerTable, "Dialog_LB3_C2", 80},
                                                   {kManagerTable, "Dialog_LB3_C3", 350},
                                                   {kManagerTable, "Dialog_LB3_C4", 100}};

// N is deduced from the array, so a column is added to a list by extending its table alone.
template <size_t N> void SetUpManagerList(VWListBrowserCtrl& list, const SManagerColumn (&columns)[N]) {
    for (const SManagerColumn& column : columns)
        list.AddColumn(TXResStr(column.table, column.key), column.width);
    list.EnableClickAllDataChange(false);
    list.ShowColumnLines(true);
    list.EnableDragAndDrop(false);
    // Several rows can be selected at once; the settings and the removal of entries work on the
    // whole selection.
    list.EnableSingleLineSelection(false);
    // SelectedBorders uses row numbers as positions in fDrawingBorders, so the control must not
    // reorder the rows.
    list.EnableSorting(false);
}

// The selected value is passed on as an item position, so the two texts have to be given in the
// order of the enumerators used for that menu.
void FillManagerPullDown(VWPullDownMenuCtrl& menu, const char* first, const char* second, int32_t selected) {
    menu.DeleteAllItems();
    menu.AddItem(TXResStr(kManagerTable, first));
    menu.AddItem(TXResStr(kManagerTable, second));
    menu.SelectItem(selected);
}

// A boolean field of a format's default values, when the format has it.
void ReadManagerSetting(const VWFC::VWObjects::VWRecordFormatObj& format, const char* field, bool& value) {
    // A negative index means that the format lacks the field; value then keeps what the caller put
    // in it, which serves as the default.
    if (format.GetParamIndex(field) >= 0)
        value = format.GetParamBool(field);
}
void ReadManagerSetting(const VWFC::VWObjects::VWRecordFormatObj& format, const char* field,
                        TXString& value) {
    if (format.GetParamIndex(field) >= 0)
        value = format.GetParamString(field);
}

} // namespace

TXString CRV_Dialog::ManagerText(const char* key) {
    return TXResStr(kManagerTable, key);
}

// Any mode other than kGlobal gets the default text.
TXString CRV_Dialog::RevisionModeExplanation(int32_t mode) {
    return ManagerText(mode == kGlobal ? "Dialog_ET_ModusExplanationGlobal"
                                       : "Dialog_ET_ModusExplanationDefault");
}

TXString CRV_Dialog::IssueModeExplanation(int32_t mode) {
    return ManagerText(mode == kGlobal ? "Dialog_ET_IssModusExplanationGlobal"
                                       : "Dialog_ET_IssModusExplanationDefault");
}

CRV_Dialog::CRV_Dialog() {
    // The formats must be loaded first, because GetCustomSettings reads through fFormats.settings.
    fFormats = LoadRecordFormats();
    GetCustomSettings();
    SetSavedSettingsTag("Zeruzid", "/Organisation_-_Drawing_borders");
}

CRV_Dialog::~CRV_Dialog() = default;

// Every member shown by a control is bound to it, each without a saved value.
void CRV_Dialog::OnDDXInitialize() {
    for (const auto& [control, value] : {std::pair{kRevisionNumbering, &fRevisionNumbering},
                                         {kIssueNumbering, &fIssueNumbering},
                                         {kRevisionMode, &fRevisionMode},
                                         {kIssueMode, &fIssueMode}})
        AddDDX_PulldownMenu(control, value);
    for (const auto& [control, value] : {std::pair{kInsertRevBlock, &fInsertRevisionBlock},
                                         {kShowZone, &fShowZone},
                                         {kIncrementOnAdd, &fIncrementOnAdd}})
        AddDDX_CheckButton(control, value);
    AddDDX_EditInteger(kRevisionsToShow, &fRevisionsToShow);
    AddDDX_EditInteger(kIssuesToShow, &fIssuesToShow);
    for (const auto& [control, value] : {std::pair{kDateNotation, &fDateNotation},
                                         {kRecordName, &fTitleBlockRecordName},
                                         {kLastRevisionField, &fLastRevisionFieldName},
                                         {kDateField, &fDateFieldName}})
        AddDDX_EditText(control, value);
}

// The lists need their columns before rows are added, and fDrawingBorders must be loaded before
// the list is filled from it. The explanation fields are disabled once here, as OnUpdateUI leaves
// them alone.
void CRV_Dialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    SetUpLists();
    SetUpPullDowns();
    fRevisionModeText.Enable(false);
    fIssueModeText.Enable(false);
    fDrawingBorders = LoadDrawingBorders();
    LoadLB_DrawingBorders();
    fEntryTabs.SelectPane(kRevisionsPane);
}

void CRV_Dialog::SetUpLists() {
    SetUpManagerList(fBordersList, kManagerBorderColumns);
    SetUpManagerList(fRevisionsList, kManagerRevisionColumns);
    SetUpManagerList(fIssuesList, kManagerIssueColumns);
}

void CRV_Dialog::SetUpPullDowns() {
    // No border is selected yet, so the numbering menus start at digits until GetDBSettings
    // supplies a border's own choice. The mode menus show what the constructor read from the
    // settings.
    FillManagerPullDown(fRevisionNumberingMenu, "Dialog_PD_CharMode_I1", "Dialog_PD_CharMode_I2", kDigits);
    FillManagerPullDown(fIssueNumberingMenu, "Dialog_PD_CharMode_I1", "Dialog_PD_CharMode_I2", kDigits);
    FillManagerPullDown(fRevisionModeMenu, "Dialog_PD_RevMode_I1", "Dialog_PD_RevMode_I2", fRevisionMode);
    FillManagerPullDown(fIssueModeMenu, "Dialog_PD_RevMode_I1", "Dialog_PD_RevMode_I2", fIssueMode);
}

void CRV_Dialog::OnSetDownEvent() {
    VWDialog::OnSetDownEvent();
    // SetCustomSettings writes through the format handle, so the handle is renewed first. The
    // settings are stored here without looking at which button closed the dialog.
    RefreshHandles();
    SetCustomSettings();
}

// Works in three steps. Adding entries and the two check boxes need at least one border, editing
// needs a border and exactly one entry row, and the numbering and count controls need exactly one
// border. With 2 borders and 1 revision row selected, for instance, the revision can be edited but
// the numbering menu is disabled.
void CRV_Dialog::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const size_t selected = fBordersList.GetSelectedRows().size();
    const size_t revisionRows = fRevisionsList.GetSelectedRows().size();
    const size_t issueRows = fIssuesList.GetSelectedRows().size();
    fRemoveRevisions.Enable(revisionRows > 0);
    fRemoveIssues.Enable(issueRows > 0);
    for (VWControl* control : std::initializer_list<VWControl*>{
             &fAddRevision, &fAddIssue, &fRevisionsList, &fIssuesList, &fInsertRevBlockBox, &fShowZoneBox})
        control->Enable(selected >= 1);
    fEditRevision.Enable(selected >= 1 && revisionRows == 1);
    fEditIssue.Enable(selected >= 1 && issueRows == 1);
    for (VWControl* control : std::initializer_list<VWControl*>{
             &fRevisionNumberingLabel, &fRevisionNumberingMenu, &fRevisionNumberingLabel2,
             &fRevisionsToShowLabel, &fRevisionsToShowField, &fRevisionsToShowLabel2, &fIssuesToShowLabel,
             &fIssuesToShowField, &fIssuesToShowLabel2, &fIssueNumberingLabel, &fIssueNumberingMenu,
             &fIssueNumberingLabel2})
        control->Enable(selected == 1);
}

// Runs its body once, on the first dispatched event; the flag keeps later events from adding the
// same handlers again.
void CRV_Dialog::InitDispatchEventMapIfNeeded() {
    if (fEventMapReady)
        return;
    fEventMapReady = true;
    using THandler = void (CRV_Dialog::*)(TControlID, VWDialogEventArgs&);
    // Each handler is a member function pointer wrapped in a lambda that holds this, so one
    // function can serve several controls and tell them apart by the id it receives.
    const auto add = [this](std::initializer_list<TControlID> controls, THandler handler) {
        for (const TControlID control : controls)
            AddEventHandler(control, [this, handler](TControlID id, VWDialogEventArgs& eventArgs) {
                (this->*handler)(id, eventArgs);
            });
    };
    add({kBorders}, &CRV_Dialog::LB_Events);
    add({kAddRevision, kEditRevision, kRemoveRevisions, kResetRevisions, kAddIssue, kEditIssue, kRemoveIssues,
         kResetIssues},
        &CRV_Dialog::PB_Events);
    add({kInsertRevBlock, kRevisionsToShow, kIssuesToShow, kShowZone, kRevisionMode, kIssueMode,
         kRevisionNumbering, kIssueNumbering, kDateNotation},
        &CRV_Dialog::Settings_Events);
}

void CRV_Dialog::DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) {
    InitDispatchEventMapIfNeeded();
    // Objects may have changed or gone since the last event, so the handles are renewed before any
    // handler can use them.
    RefreshHandles();
    VWDialog::DispatchEvent(controlId, eventArgs);
}

// Reacts only to a changed selection. With no border selected the settings members keep their
// values, yet both entry lists are still reloaded.
void CRV_Dialog::LB_Events(TControlID, VWDialogEventArgs& eventArgs) {
    if (eventArgs.GetListBrowserEventType() != kListBrowserEvent_SelectionChanged)
        return;
    GetDBSettings();
    LoadLB_Revisions();
    LoadLB_Issues();
}

// Changes to revisions are followed by UpdateTitleblockFields, while changes to issues are not.
// Resetting the revisions clears the stored entries first, then reloads the list from what is
// left.
void CRV_Dialog::PB_Events(TControlID control, VWDialogEventArgs&) {
    switch (control) {
    case kAddRevision:
    case kEditRevision:
        AddEditRevision(control);
        UpdateTitleblockFields();
        break;
    case kRemoveRevisions:
        ClearSelectedRevisions();
        UpdateTitleblockFields();
        break;
    case kResetRevisions:
        ClearAllDBRevisions();
        LoadLB_Revisions();
        UpdateTitleblockFields();
        break;
    case kAddIssue:
    case kEditIssue:
        AddEditIssue(control);
        break;
    case kRemoveIssues:
        ClearSelectedIssues();
        break;
    default: // clearing all issues (40) has no action
        break;
    }
}

void CRV_Dialog::Settings_Events(TControlID control, VWDialogEventArgs&) {
    switch (control) {
    case kInsertRevBlock:
    case kRevisionsToShow:
    case kIssuesToShow:
    case kShowZone:
        UpdateDBSettings();
        break;
    case kRevisionMode:
    case kIssueMode:
        ChangeMode(control);
        break;
    case kRevisionNumbering:
    case kIssueNumbering:
        ChangeNumbering(control);
        break;
    default: // the date notation is taken from its member when used, and stored on closing
        break;
    }
}

// The mode belongs to the settings format and not to a border, so it is stored at once through
// SetCustomSettings. Only the list whose mode changed is reloaded.
void CRV_Dialog::ChangeMode(TControlID control) {
    ShowModeExplanations();
    SetCustomSettings();
    if (control == kIssueMode)
        LoadLB_Issues();
    else
        LoadLB_Revisions();
}

void CRV_Dialog::ShowModeExplanations() {
    fRevisionModeText.SetText(RevisionModeExplanation(fRevisionMode));
    fIssueModeText.SetText(IssueModeExplanation(fIssueMode));
}

void CRV_Dialog::ChangeNumbering(TControlID control) {
    // The menus are bound to the numbering members, but UpdateDBSettings writes the two flags.
    // They have to be derived before that call, or the blocks would receive the previous choice.
    fRevisionsUseDigits = fRevisionNumbering == kDigits;
    fIssuesUseDigits = fIssueNumbering == kDigits;
    UpdateDBSettings();
    if (control == kIssueNumbering)
        LoadLB_Issues();
    else
        LoadLB_Revisions();
    UpdateTitleblockFields();
}

// Without a valid settings format the members keep their initial values.
void CRV_Dialog::GetCustomSettings() {
    if (!VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(fFormats.settings))
        return;
    const VWFC::VWObjects::VWRecordFormatObj format(fFormats.settings);
    // Both flags start as true, so a format without these fields leaves the modes untouched; only
    // a stored false switches to kGlobal.
    bool revisionsPerBorder = true;
    bool issuesPerBorder = true;
    ReadManagerSetting(format, Names::kUseRevDefaultModus, revisionsPerBorder);
    ReadManagerSetting(format, Names::kUseIssDefaultModus, issuesPerBorder);
    if (!revisionsPerBorder)
        fRevisionMode = kGlobal;
    if (!issuesPerBorder)
        fIssueMode = kGlobal;
    ReadManagerSetting(format, Names::kIncrementNumOnAdd, fIncrementOnAdd);
    ReadManagerSetting(format, Names::kDateNotation, fDateNotation);
    ReadManagerSetting(format, Names::kTBRecordName, fTitleBlockRecordName);
    ReadManagerSetting(format, Names::kTBRFN_LastRevision, fLastRevisionFieldName);
    ReadManagerSetting(format, Names::kTBRFN_Date, fDateFieldName);
}

// The counterpart of GetCustomSettings: the modes are stored as booleans, true for
// kPerDrawingBorder, so kGlobal is written as false and read back as kGlobal.
void CRV_Dialog::SetCustomSettings() {
    if (!VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(fFormats.settings))
        return;
    VWFC::VWObjects::VWRecordFormatObj format(fFormats.settings);
    format.SetParamBool(Names::kUseRevDefaultModus, fRevisionMode == kPerDrawingBorder);
    format.SetParamBool(Names::kUseIssDefaultModus, fIssueMode == kPerDrawingBorder);
    format.SetParamBool(Names::kIncrementNumOnAdd, fIncrementOnAdd);
    format.SetParamString(Names::kDateNotation, fDateNotation);
    format.SetParamString(Names::kTBRecordName, fTitleBlockRecordName);
    format.SetParamString(Names::kTBRFN_LastRevision, fLastRevisionFieldName);
    format.SetParamString(Names::kTBRFN_Date, fDateFieldName);
}

// Adds the rows in the order of fDrawingBorders, which the lookup by row depends on. The columns
// show the name and description of the layer that holds the title block, then the block's own
// name.
void CRV_Dialog::LoadLB_DrawingBorders() {
    fBordersList.DeleteAllRows();
    if (fDrawingBorders.empty())
        return;
    // Updates are held back while the rows are added, and must be switched on again afterwards.
    // The early return above comes before this, so it cannot leave them off.
    fBordersList.EnableUpdates(false);
    for (const DrawingBorderStruct& border : fDrawingBorders) {
        const VWFC::VWObjects::VWLayerObj layer(gSDK->ParentObject(border.titleBlock));
        const int32_t row = fBordersList.AddRow(layer.GetObjectName());
        fBordersList.GetItem(row, 1).SetItemText(layer.GetDescription());
        fBordersList.GetItem(row, 2).SetItemText(
            VWFC::VWObjects::VWObject(border.titleBlock).GetObjectName());
    }
    fBordersList.EnableUpdates(true);
}

// Replaces each known border by its current record, matched by title block handle. One that is
// gone becomes an empty struct instead of being erased: if the block of row 1 out of rows 0 to 2
// is deleted, row 2 still finds its own entry. Borders created meanwhile are not added.
void CRV_Dialog::RefreshHandles() {
    fFormats = LoadRecordFormats();
    const std::vector<DrawingBorderStruct> live = LoadDrawingBorders();
    for (DrawingBorderStruct& border : fDrawingBorders) {
        const auto found = std::ranges::find(live, border.titleBlock, &DrawingBorderStruct::titleBlock);
        border = found == live.end() ? DrawingBorderStruct{} : *found;
    }
}

// Returns copies in the order of the selected rows. Rows outside fDrawingBorders are skipped.
std::vector<DrawingBorderStruct> CRV_Dialog::SelectedBorders() const {
    std::vector<DrawingBorderStruct> selected;
    for (const int32_t row : fBordersList.GetSelectedRows())
        if (row >= 0 && size_t(row) < fDrawingBorders.size())
            selected.push_back(fDrawingBorders[size_t(row)]);
    return selected;
}

// Null unless exactly one border is selected, so callers have to handle both an empty and a
// multiple selection.
MCObjectHandle CRV_Dialog::GetSelectedDrawingBorder() const {
    const std::vector<DrawingBorderStruct> selected = SelectedBorders();
    return selected.size() == 1 ? selected.front().titleBlock : nullptr;
}

// Runs over a copy of the selection, so work may reload lists or change fDrawingBorders without
// upsetting the loop.
void CRV_Dialog::ForEachSelectedDrawingborder(void (CRV_Dialog::*work)(const DrawingBorderStruct&)) {
    for (const DrawingBorderStruct& border : SelectedBorders())
        (this->*work)(border);
}

// The first selected border supplies the values shown. The others are only compared with it, and a
// check box on which they differ is put in its third state.
void CRV_Dialog::GetDBSettings() {
    const std::vector<DrawingBorderStruct> selected = SelectedBorders();
    if (selected.empty())
        return;
    const VWFC::VWObjects::VWParametricObj first(selected.front().titleBlock);
    fInsertRevisionBlock = first.GetParamBool(Names::kInsertRevBlock);
    fShowZone = first.GetParamBool(Names::kShowZone);
    fRevisionsUseDigits = first.GetParamBool(Names::kUseNumForRev);
    fIssuesUseDigits = first.GetParamBool(Names::kUseNumForIssue);
    fIssuesToShow = first.GetParamLong(Names::kNumIssuesToShow);
    fRevisionsToShow = first.GetParamLong(Names::kNumRevsToShow);
    fRevisionNumbering = fRevisionsUseDigits ? kDigits : kLetters;
    fIssueNumbering = fIssuesUseDigits ? kDigits : kLetters;
    // Has to come before the comparison, because pushing the members to the controls would
    // overwrite a third state set earlier.
    PushBoundValues();
    // Starts at 1, as the first border is the reference. With zones on, on and off in three
    // borders, the third differs and the box becomes mixed, while fShowZone stays true.
    for (size_t i = 1; i < selected.size(); ++i) {
        const VWFC::VWObjects::VWParametricObj other(selected[i].titleBlock);
        if (other.GetParamBool(Names::kInsertRevBlock) != fInsertRevisionBlock)
            fInsertRevBlockBox.SetThreeState(2);
        if (other.GetParamBool(Names::kShowZone) != fShowZone)
            fShowZoneBox.SetThreeState(2);
    }
}

// A bound boolean cannot hold the mixed state, so the state of both boxes is read before the push
// and put back after it.
void CRV_Dialog::ShowMembersKeepingMixedBoxes() {
    const bool revisionBlockMixed = fInsertRevBlockBox.GetThreeState() == 2;
    const bool zoneMixed = fShowZoneBox.GetThreeState() == 2;
    PushBoundValues();
    if (revisionBlockMixed)
        fInsertRevBlockBox.SetThreeState(2);
    if (zoneMixed)
        fShowZoneBox.SetThreeState(2);
}

void CRV_Dialog::UpdateDBSettings() {
    // State 2 means that the selected borders disagree and the user has not decided. The member
    // then holds just the first border's value, and writing it would level the others, so that
    // parameter is left out.
    const bool revisionBlockMixed = fInsertRevBlockBox.GetThreeState() == 2;
    const bool zoneMixed = fShowZoneBox.GetThreeState() == 2;
    for (const DrawingBorderStruct& border : SelectedBorders()) {
        VWFC::VWObjects::VWParametricObj titleBlock(border.titleBlock);
        if (!revisionBlockMixed)
            titleBlock.SetParamBool(Names::kInsertRevBlock, fInsertRevisionBlock);
        if (!zoneMixed)
            titleBlock.SetParamBool(Names::kShowZone, fShowZone);
        titleBlock.SetParamBool(Names::kUseNumForRev, fRevisionsUseDigits);
        titleBlock.SetParamBool(Names::kUseNumForIssue, fIssuesUseDigits);
        titleBlock.SetParamLong(Names::kNumIssuesToShow, fIssuesToShow);
        titleBlock.SetParamLong(Names::kNumRevsToShow, fRevisionsToShow);
        // Regenerates the block once, after all its parameters are set, so that it is drawn from
        // the complete set.
        titleBlock.ResetObject();
    }
}

} // namespace Zeruzid
