/*
 * Builds the manage-voids dialog, fills its pages, routes control events and writes the edited
 * copies back on OK. The constructor records the settings format, the voids and their hosts for
 * undo before the user can change them, and loads the mappings, definitions, voids and owners that
 * the pages share as members. CreateDialogLayout makes the controls, OnSetUpEvent gives the void
 * list its columns before its rows, and DispatchEvent registers three grouped handlers on the
 * first event. OnDefaultButtonEvent stores the owner, the definitions and the mappings; until then
 * those edits live in the members and text fields alone.
 */
#include "voids/CMEPSettingsDialog_ManageVoids.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/UndoSupport.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/VoidDefinitions.h"

#include <algorithm>
#include <initializer_list>

namespace VWFC::VWUI {

using VWFC::Definitions::CVoidDefinitions;
using VWFC::Definitions::CVoidMappings;
using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sOwner;
using VWFC::VWObjects::sVoid;

namespace {

constexpr const char* kManageVoidsTable = "ProvisionForVoids";
constexpr const char* kUndoName = "Void Settings";
constexpr int16_t kVoidListWidth = 125;
constexpr int16_t kVoidListHeight = 25;
constexpr int16_t kManageVoidsLabelWidth = 20;
constexpr int16_t kOwnerFieldWidth = 50;

// The void list's columns: title (the text of the key, "#" as it is) and width; each column's width is
// remembered under its title.
struct SVoidColumn {
    const char* table;
    const char* key;
    int16_t width;
};
// The order here is the column numbering: SetUpVoidList adds the entries one after another, and
// the cells are later addressed by EVoidColumn, so entry 2 (param_Status) has to stay
// kStatusColumn. A new column needs its place in both lists and a higher kVoidColumnCount.
constexpr SVoidColumn kVoidColumns[] = {
    {nullptr, "#", 50},
    {"Global", "param_ID", 50},
    {"Global", "param_Status", 100},
    {"Global", "param_Referenced", 50},
    {"Global", "param_Level", 75},
    {"Global", "param_Size", 75},
    {"Global", "param_Host", 75},
    {"Global", "param_Date", 75},
    {"Global", "param_owner", 75},
    {"Global", "param_Comment", 300},
};

// The name comes without folder or extension: "Edit" gives "Zeruzid/Images/Dialog/Edit.png".
TXString ImageOf(const char* name) {
    return TXString("Zeruzid/Images/Dialog/") + name + ".png";
}

void BindEdges(std::initializer_list<VWControl*> controls, bool left, bool right, bool top, bool bottom) {
    for (VWControl* control : controls)
        control->SetEdgeBinding(left, right, top, bottom);
}

} // namespace

// The base class gets the undo name first, so the event exists before the body adds objects to it.
CMEPSettingsDialog_ManageVoids::CMEPSettingsDialog_ManageVoids() : VWUndoDialog(kUndoMethod, kUndoName) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "Voids");
    CUndoSupport undo;
    // Recorded ahead of the voids because the settings format may be created by this very call,
    // and Cancel has to cover that too.
    undo.AddBothSwapObject(CVoidSettings::GetCreateRF_VoidSettings());
    CVoidMappings::Get(fMappings);
    CVoidDefinitions::Load(fDefinitions);
    // Has to run before the loop below, which records what it finds in fVoids.
    GetVoids();
    for (const sVoid& entry : fVoids) {
        undo.AddBothSwapObject(entry.object);
        // A void may have no host, or name one that no longer exists; the void itself is recorded
        // either way. Hosts are included because removing a void regenerates a wall host.
        if (const MCObjectHandle host = HostOf(entry))
            undo.AddBothSwapObject(host);
    }
    fColors.SetHighlightColor(Colors::Green());
    fOwners = CVoidSettings::GetOwners();
    fCurrentOwner = sOwner::GetOwner(fOwners, "");
}

MCObjectHandle CMEPSettingsDialog_ManageVoids::HostOf(const sVoid& entry) {
    // The reference number -1 stands for "no host" and is answered without a lookup.
    return entry.host == -1 ? nullptr : Utility::GetObjectByRefNumber(entry.host);
}

bool CMEPSettingsDialog_ManageVoids::CreateDialogLayout() {
    // One short-circuit chain: the first step that fails ends the layout and the dialog is
    // refused. The order matters, since a pane must be created before it is added to the tabs, and
    // the pages place their groups into panes that already exist.
    if (!CreateEditorDialog(*this, TXResStr(kManageVoidsTable, "menu_title"), true) ||
        !fTabs.CreateControl(this) || !AddFirstGroupControl(&fTabs) ||
        !fVoidsPane.CreateControl(this, TXResStr(kManageVoidsTable, "Voids")) ||
        !fMappingPane.CreateControl(this, TXResStr("Global", "param_Mapping")) ||
        !fSettingsPane.CreateControl(this, TXResStr("Global", "param_Settings")) ||
        !AddTabPaneControl(&fTabs, &fVoidsPane) || !AddTabPaneControl(&fTabs, &fMappingPane) ||
        !AddTabPaneControl(&fTabs, &fSettingsPane) || !CreateVoidsPage() || !CreateMappingPage() ||
        !CreateSettingsPage())
        return false;
    // Edges are bound only after the whole chain has succeeded, when the controls are there to be
    // bound. Bound on all four sides, these grow with the dialog in both directions.
    BindEdges({&fTabs, &fVoidsPane, &fMappingPane, &fSettingsPane, &fVoidsGroup, &fCommentGroup,
               &fMappingGroup, &fVoidList},
              true, true, true, true);
    // Bound left and bottom, the buttons keep their size and stay under the lists when the dialog
    // is enlarged.
    BindEdges({&fCommentsButton, &fRemoveVoidButton, &fExportButton, &fImportButton, &fDefaultSettingsButton},
              true, false, false, true);
    // Not bound on the left, so a wider dialog gives its extra width to the other controls, while
    // the height still follows.
    fFiltersGroup.SetEdgeBinding(false, true, true, true);
    return true;
}

bool CMEPSettingsDialog_ManageVoids::CreateVoidsPage() {
    // Each control is created before it is placed, and each placement refers to a neighbour placed
    // earlier: the focus box opens the group, the list hangs below it, and the buttons form a row
    // to the right of the comments button. Moving one step means changing the neighbour named in
    // the next.
    return fVoidsGroup.CreateControl(this, TXResStr(kManageVoidsTable, "Voids"), true) &&
           AddFirstGroupControl(&fVoidsPane, &fVoidsGroup) &&
           fFocus.CreateControl(this, TXResStr(kManageVoidsTable, "Focus")) &&
           AddFirstGroupControl(&fVoidsGroup, &fFocus) &&
           fVoidList.CreateControl(this, kVoidListWidth, kVoidListHeight) &&
           AddBelowControl(&fFocus, &fVoidList) && fCommentsButton.CreateControl(this, ImageOf("Edit")) &&
           AddBelowControl(&fVoidList, &fCommentsButton) &&
           fRemoveVoidButton.CreateControl(this, ImageOf("Remove")) &&
           AddRightControl(&fCommentsButton, &fRemoveVoidButton) &&
           fExportButton.CreateControl(this, ImageOf("Export")) &&
           AddRightControl(&fRemoveVoidButton, &fExportButton) &&
           fImportButton.CreateControl(this, ImageOf("Import")) &&
           AddRightControl(&fExportButton, &fImportButton);
}

bool CMEPSettingsDialog_ManageVoids::CreateSettingsPage() {
    // Both text fields start empty and get the current owner's values in OnSetUpEvent. The company
    // label hangs below the owner label, not below its field, so the labels form one column and
    // the fields another. The button is placed below the group and therefore belongs to the pane.
    return fCommentGroup.CreateControl(this, TXResStr("Global", "param_Comment"), true) &&
           AddFirstGroupControl(&fSettingsPane, &fCommentGroup) &&
           fOwnerLabel.CreateControl(this, TXResStr("Global", "param_owner"), kManageVoidsLabelWidth) &&
           AddFirstGroupControl(&fCommentGroup, &fOwnerLabel) &&
           fOwnerName.CreateControl(this, "", kOwnerFieldWidth) &&
           AddRightControl(&fOwnerLabel, &fOwnerName) &&
           fCompanyLabel.CreateControl(this, TXResStr("Global", "param_Company"), kManageVoidsLabelWidth) &&
           AddBelowControl(&fOwnerLabel, &fCompanyLabel) &&
           fOwnerCompany.CreateControl(this, "", kOwnerFieldWidth) &&
           AddRightControl(&fCompanyLabel, &fOwnerCompany) &&
           fDefaultSettingsButton.CreateControl(this, TXResStr("Global", "param_Dimensions")) &&
           AddBelowControl(&fCommentGroup, &fDefaultSettingsButton);
}

void CMEPSettingsDialog_ManageVoids::OnSetUpEvent() {
    VWUndoDialog::OnSetUpEvent();
    fOwnerName.SetText(fCurrentOwner.name);
    fOwnerCompany.SetText(fCurrentOwner.company);
    // Columns and images have to exist before ReloadVoids writes cells. Likewise the mappings are
    // filled before the definitions, because the "Use" column of the definitions shows the
    // selected mapping.
    SetUpVoidList();
    SetUpMappingPage();
    ReloadVoids();
    ReloadMappings("");
    ReloadMappingDefinitions();
}

void CMEPSettingsDialog_ManageVoids::SetUpVoidList() {
    fVoidList.EnableSorting(true);
    fVoidList.EnableSingleLineSelection(true);
    fVoidList.ShowColumnLines(true);
    fVoidList.EnableClickAllDataChange(false);
    fVoidList.EnableDragAndDrop(false);
    // The images are registered first because the column choices below refer to their numbers, and
    // ChangeStatus later compares a cell's image with them. A rejected void gets the invisible
    // image, so its cell is told apart by text and colour.
    fRejectedImage = fVoidList.AddImageStandard(kListBrowserImageInvisible);
    fPendingImage = fVoidList.AddImageStandard(kListBrowserImageWhiteCheckmark);
    fAcceptedImage = fVoidList.AddImageStandard(kListBrowserImageCheckmark);
    fNotReferencedImage = fVoidList.AddImageStandard(kListBrowserImageInvisible);
    fReferencedImage = fVoidList.AddImageStandard(kListBrowserImageCheckmark);
    for (const SVoidColumn& column : kVoidColumns) {
        // Only "#" has no table and is taken literally; the other titles come from the resource
        // strings.
        const TXString title = column.table ? TXResStr(column.table, column.key) : TXString(column.key);
        fVoidList.GetColumn(fVoidList.AddColumn(title, column.width)).SetColumnKey(title);
    }
    VWListBrowserColumn status = fVoidList.GetColumn(kStatusColumn);
    status.SetColumnType(kListBrowserControlMultiState);
    status.SetItemDisplayType(kListBrowserDisplayTextAndImage);
    // FillVoidRow selects a choice by the void's status number, so the order of these three
    // insertions and the numbering of the statuses belong together.
    status.InsertColumnChoice(TXResStr("Global", "param_Status_Pending"), fPendingImage);
    status.InsertColumnChoice(TXResStr("Global", "param_Status_Accepted"), fAcceptedImage);
    status.InsertColumnChoice(TXResStr("Global", "param_Status_Rejected"), fRejectedImage);
    VWListBrowserColumn referenced = fVoidList.GetColumn(kReferencedColumn);
    referenced.SetColumnType(kListBrowserControlStatic);
    referenced.SetItemDisplayType(kListBrowserDisplayImageOnly);
    // Choice 0 is the blank image and choice 1 the checkmark, matching the 0 or 1 that FillVoidRow
    // passes for the referenced flag.
    referenced.InsertColumnChoice("0", fNotReferencedImage);
    referenced.InsertColumnChoice("1", fReferencedImage);
}

void CMEPSettingsDialog_ManageVoids::InitDispatchEventMapIfNeeded() {
    if (fEventMapReady)
        return;
    // Set before registering, so that later events find the map ready and no handler is added
    // twice.
    fEventMapReady = true;
    const auto add = [this](std::initializer_list<TControlID> items,
                            void (CMEPSettingsDialog_ManageVoids::*handler)(TControlID, VWDialogEventArgs&)) {
        // The lambda captures the handler by value, since it is called long after this function
        // has returned.
        for (const TControlID item : items)
            AddEventHandler(item, [this, handler](TControlID control, VWDialogEventArgs& eventArgs) {
                (this->*handler)(control, eventArgs);
            });
    };
    add({kVoidList, kDefinitionList, kMappingList}, &CMEPSettingsDialog_ManageVoids::LB_Events);
    add({kRemoveVoid, kDefaultSettings, kComments, kExport, kImport},
        &CMEPSettingsDialog_ManageVoids::Void_Events);
    add({kNewDefinition, kEditDefinition, kDuplicateDefinition, kRemoveDefinition, kRemoveMapping,
         kNewMapping},
        &CMEPSettingsDialog_ManageVoids::Mapping_Events);
}

void CMEPSettingsDialog_ManageVoids::DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) {
    // Registration has to come before the base class looks for a handler, otherwise the first
    // event would find none.
    InitDispatchEventMapIfNeeded();
    VWUndoDialog::DispatchEvent(controlId, eventArgs);
}

void CMEPSettingsDialog_ManageVoids::OnUpdateUI() {
    VWUndoDialog::OnUpdateUI();
    const bool hasRows = fVoidList.GetNumRows() > 0;
    const size_t selected = fVoidList.GetSelectedRows().size();
    fExportButton.Enable(hasRows);
    // Comments belong to a single void, so exactly one row must be selected; removal is offered
    // from one row upwards, and export needs rows but no selection.
    fCommentsButton.Enable(hasRows && selected == 1);
    fRemoveVoidButton.Enable(hasRows && selected >= 1);
    UpdateMappingPage();
}

void CMEPSettingsDialog_ManageVoids::OnDefaultButtonEvent() {
    VWUndoDialog::OnDefaultButtonEvent();
    const TXString name = fOwnerName.GetText();
    const TXString company = fOwnerCompany.GetText();
    // An empty name leaves the stored owner as it is, even when the company was edited. With a
    // name given, a change in either field is enough to store both.
    if (!name.IsEmpty() && (name != fCurrentOwner.name || company != fCurrentOwner.company))
        RenameCurrentOwner(name, company);
    CVoidDefinitions::Save(fDefinitions);
    CVoidMappings::Set(fMappings);
}

// The owners are read again: the comments dialog and an import may have added owners since the dialog opened.
void CMEPSettingsDialog_ManageVoids::RenameCurrentOwner(const TXString& name, const TXString& company) {
    fOwners = CVoidSettings::GetOwners();
    // Matched by identifier because the name is the very thing being changed. The first match
    // takes the new texts; without a match the list is stored as it was read.
    for (sOwner& owner : fOwners)
        if (owner.identifier == fCurrentOwner.identifier) {
            owner.name = name;
            owner.company = company;
            break;
        }
    CVoidSettings::SetOwners(fOwners);
}

} // namespace VWFC::VWUI
