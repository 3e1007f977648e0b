/*
 * Edits the path overrides held in fPathManager through a list with one row per node. Setup fills
 * the rows from Nodes, and from then on a row number doubles as the index of its node. Edits are
 * written to the nodes at once, while ManageRowInteraction and ManageRowColor bring the cells of a
 * row in line with its mode and enabled state. Event handlers are registered when the first event
 * arrives. Document settings are saved and applied only in OnDefaultButtonEvent.
 */
#include "services/CPathManagerDialog.h"

#include "host/Filing.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/DrawColors.h"

namespace VWFC::VWUI {

using Zeruzid::sPathNode;

namespace {

constexpr const char* kTable = "PathManager";

// Column numbers, used to address cells. They must follow the order of kColumns, because
// AddColumns adds the columns in that order.
enum EColumn : int32_t {
    kColumnName = 0,
    kColumnOwner = 1,
    kColumnEnabled = 2,
    kColumnManagedAs = 3,
    kColumnRelativePath = 4,
    kColumnFolder = 5,
};
// Sizes kColumns and bounds the loop in ManageRowColor. If it is raised without a new table entry,
// the last entry is zero-filled and has null keys.
constexpr int32_t kColumnCount = 6;

// The values are stored in a node's ManagedAs and also index fModeNames, so the names in
// OnSetUpEvent must keep this order.
enum EManagedAs : int32_t {
    kManagedAsCustom = 0,
    kManagedAsProject = 1,
    kManagedAsRelative = 2,
};

// What AddColumns needs for one column: titleKey is looked up in the dialog's string table, while
// key goes to the list unchanged.
struct ColumnDef {
    const char* titleKey;
    const char* key;
    int16_t width;
    int32_t controlType;
    int32_t displayType; // edit and item display
};

// ColActive is the one multi-state, image-only column; its images come from the choices added at
// the end of AddColumns.
constexpr ColumnDef kColumns[kColumnCount] = {
    {"AvailableOverrides", "ColTitle", 100, kListBrowserControlStatic, kListBrowserDisplayTextAndImage},
    {"Provider", "ColOwner", 100, kListBrowserControlStatic, kListBrowserDisplayTextAndImage},
    {"Enabled", "ColActive", 60, kListBrowserControlMultiState, kListBrowserDisplayImageOnly},
    {"PathManagedAs", "ColControl", 150, kListBrowserControlEditText, kListBrowserDisplayTextAndImage},
    {"RelativePath", "ColRelativeGlobalPath", 200, kListBrowserControlEditText,
     kListBrowserDisplayTextAndImage},
    {"FullPath", "ColCustomPath", 400, kListBrowserControlStatic, kListBrowserDisplayTextAndImage},
};

TXString Text(const char* key) {
    return TXResStr(kTable, key);
}

} // namespace

CPathManagerDialog::CPathManagerDialog() {
    SetSavedSettingsTag("Zeruzid", "/PathManagerDialog");
}

CPathManagerDialog::~CPathManagerDialog() = default;

bool CPathManagerDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("menu_title"), TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"), true, true,
                      true))
        return false;
    // The controls must exist before the layout below can place them. The chain stops at the first
    // one that fails, and the dialog then reports failure.
    if (!fOverridesSwitch.CreateControl(this, Text("EnableOverrides")) ||
        !fProjectFolderGroup.CreateControl(this, Text("DefaultProjectPath"), true) ||
        !fProjectFolderField.CreateControl(this, fPathManager.GlobalPath, 120, 1) ||
        !fFolderButton.CreateControl(this, Text("ChooseFolder")) || !fNodeList.CreateControl(this, 150, 30) ||
        !fFilterField.CreateControl(this, Text("Filter"), 50))
        return false;
    if (!AddFirstGroupControl(&fOverridesSwitch) ||
        !AddBelowControl(&fOverridesSwitch, &fProjectFolderGroup) ||
        !AddFirstGroupControl(&fProjectFolderGroup, &fFolderButton) ||
        !AddRightControl(&fFolderButton, &fProjectFolderField) ||
        !AddBelowControl(&fProjectFolderGroup, &fNodeList) || !AddBelowControl(&fNodeList, &fFilterField))
        return false;
    fOverridesSwitch.SetEdgeBinding(true, true, true, true);
    fNodeList.SetEdgeBinding(true, true, true, true);
    fProjectFolderGroup.SetEdgeBinding(true, true, true, false);
    fProjectFolderField.SetEdgeBinding(true, true, true, false);
    return true;
}

// Ties the switch and both text fields to their members. OnDefaultButtonEvent still reads the
// switch itself before saving.
void CPathManagerDialog::OnDDXInitialize() {
    AddDDX_CheckButton(fOverridesSwitch.GetControlID(), &fPathManager.IsActive, "");
    AddDDX_EditText(fProjectFolderField.GetControlID(), &fPathManager.GlobalPath, "");
    AddDDX_EditText(fFilterField.GetControlID(), &fFilterText, "");
}

void CPathManagerDialog::OnSetUpEvent() {
    fProjectFolderField.Enable(false);
    fProjectFolderField.SetEditable(false);
    fFilterField.Show(false);
    fOverridesSwitch.SetState(fPathManager.IsActive);

    fNodeList.EnableClickAllDataChange(true);
    fNodeList.ShowColumnLines(true);
    fNodeList.EnableDirectEdit(true);
    // Several rows may be selected at once, since the event handlers apply one edit to the whole
    // selection.
    fNodeList.EnableSingleLineSelection(false);
    // Sorting must stay off: NodeOfRow takes the row number as the index into Nodes, so a
    // reordered list would send edits to the wrong node.
    fNodeList.EnableSorting(false);

    // The images come before the columns and rows that use them, and the mode names before
    // AddNodeRow, which looks them up through NameOfMode.
    fNoImage = fNodeList.AddImageStandard(kListBrowserImageInvisible);
    fYesImage = fNodeList.AddImageStandard(kListBrowserImageCheckmark);
    AddColumns();
    fModeNames = {Text("PMS_Custom"), Text("PMS_ProjectDefault"), Text("PMS_Relative")};

    for (const sPathNode& node : fPathManager.Nodes)
        AddNodeRow(node);
}

void CPathManagerDialog::AddColumns() {
    for (const ColumnDef& def : kColumns) {
        VWListBrowserColumn column = fNodeList.GetColumn(fNodeList.AddColumn(Text(def.titleKey), def.width));
        column.SetColumnKey(def.key);
        column.SetColumnType(def.controlType);
        column.SetEditDisplayType(def.displayType);
        column.SetItemDisplayType(def.displayType);
    }
    // Adds the two states of the enabled column. Code elsewhere compares a cell's image with
    // fYesImage to learn whether a row is enabled.
    VWListBrowserColumn enabled = fNodeList.GetColumn(kColumnEnabled);
    enabled.InsertColumnChoice("no", fNoImage);
    enabled.InsertColumnChoice("yes", fYesImage);
    enabled.SetHeaderJustification(kListBrowserJustifyCenter);
}

// Must be called in the order of Nodes, so that the new row gets the same number as its node.
void CPathManagerDialog::AddNodeRow(const sPathNode& node) {
    const int32_t row = fNodeList.AddRow(node.Name);
    fNodeList.GetItem(row, kColumnOwner).SetItemText(node.Owner);
    fNodeList.GetItem(row, kColumnEnabled).SetItemImage(node.Active ? fYesImage : fNoImage);
    fNodeList.GetItem(row, kColumnRelativePath).SetItemText(node.RelativePath);
    fNodeList.GetItem(row, kColumnFolder).SetItemText(node.CustomPath);
    // The mode name has to be in its cell before ManageRowInteraction runs below, as that method
    // reads the mode from the cell and not from the node.
    fNodeList.GetItem(row, kColumnManagedAs).SetItemText(NameOfMode(node.ManagedAs));
    fNodeList.GetItem(row, kColumnEnabled).SetItemInteractionType(kListBrowserInteractionNone);
    // Opening this menu raises the event in which OnMyListBrowserDirectEdit adds the modes.
    fNodeList.GetItem(row, kColumnManagedAs).SetItemInteractionType(kListBrowserInteractionMenu);
    ManageRowInteraction(row);
    ManageRowColor(row);
}

// Keeps the project folder field enabled but not editable, so the path changes through the folder
// button and not by typing.
void CPathManagerDialog::OnUpdateUI() {
    fProjectFolderField.Enable(true);
    fProjectFolderField.SetEditable(false);
}

// Registers the handlers once; the flag keeps later events from adding them again. The list gets
// two, one for each type of event arguments.
void CPathManagerDialog::InitDispatchEventMapIfNeeded() {
    if (fEventMapReady)
        return;
    fEventMapReady = true;
    AddEventHandler(fFolderButton.GetControlID(),
                    [this](TControlID id, VWDialogEventArgs& args) { PB_Events(id, args); });
    AddEventHandler(fNodeList.GetControlID(),
                    [this](TControlID id, VWDialogEventArgs& args) { LB_Events(id, args); });
    AddEventHandler(fFilterField.GetControlID(),
                    [this](TControlID id, VWDialogEventArgs& args) { Filter_Events(id, args); });
    AddListBrowserEventHandler(fNodeList.GetControlID(), [this](TControlID id, VWListBrowserEventArgs& args) {
        OnMyListBrowserDirectEdit(id, args);
    });
}

// Both overloads prepare the map first, because either kind of event may be the first to arrive.
void CPathManagerDialog::DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) {
    InitDispatchEventMapIfNeeded();
    VWDialog::DispatchEvent(controlId, eventArgs);
}

void CPathManagerDialog::DispatchEvent(TControlID controlId, VWListBrowserEventArgs& eventArgs) {
    InitDispatchEventMapIfNeeded();
    VWDialog::DispatchEvent(controlId, eventArgs);
}

// Lets the user choose the project folder. Each failed step, and a chooser that does not end with
// success, returns before the field or GlobalPath is touched.
void CPathManagerDialog::PB_Events(TControlID, VWDialogEventArgs&) {
    using namespace VazavaZerev::Filing;
    VCOMPtr<IFolderChooser> chooser(IID_FolderChooser);
    if (!chooser)
        return;
    const TXString title = Text("DefaultProjectPath");
    chooser->SetTitle(title);
    chooser->SetPrompt(title);
    if (chooser->Run() != kVCOMError_NoError)
        return;
    IFolderIdentifier* chosen = nullptr;
    if (chooser->GetSelectedFolder(&chosen) != kVCOMError_NoError)
        return;
    const VCOMPtr<IFolderIdentifier> folder(chosen);
    TXString fullPath;
    if (!folder || folder->GetFullPath(fullPath) != kVCOMError_NoError)
        return;
    fProjectFolderField.SetText(fullPath);
    fPathManager.GlobalPath = fullPath;
    // Rows managed by project or as relative show a folder derived from GlobalPath, so all rows
    // are refreshed after it has been assigned. Custom rows keep their folder text.
    for (int32_t row = 0; row < fNodeList.GetNumRows(); ++row)
        ManageRowInteraction(row);
}

// Handles clicks that change data, on one cell or on the whole selection; other events, and those
// without a row, are ignored.
void CPathManagerDialog::LB_Events(TControlID, VWDialogEventArgs& eventArgs) {
    const int32_t kind = eventArgs.GetListBrowserEventType();
    const int32_t row = eventArgs.GetListBrowserRow();
    if ((kind != kListBrowserEvent_DataChangeClick && kind != kListBrowserEvent_DataChangeAllClick) ||
        row == -1)
        return;
    switch (eventArgs.GetListBrowserColumn()) {
    case kColumnManagedAs:
        for (int32_t selected : fNodeList.GetSelectedRows())
            ManageRowInteraction(selected);
        break;
    case kColumnEnabled: {
        // The clicked cell already shows the new state, which is copied to the node of each
        // selected row. With three rows selected, one click to the checkmark sets Active on three
        // nodes.
        const bool active = fNodeList.GetItem(row, kColumnEnabled).GetItemImage() == fYesImage;
        for (int32_t selected : fNodeList.GetSelectedRows()) {
            if (sPathNode* node = NodeOfRow(selected))
                node->Active = active;
            ManageRowColor(selected);
        }
        break;
    }
    default:
        break;
    }
}

int32_t CPathManagerDialog::Filter_Events(TControlID, VWDialogEventArgs& eventArgs) {
    return eventArgs.GetEventData();
}

// Serves two events of the list: it fills the mode menu before it opens, and it takes over a
// finished edit for all selected rows.
void CPathManagerDialog::OnMyListBrowserDirectEdit(TControlID, VWListBrowserEventArgs& eventArgs) {
    if (!eventArgs.IsValidCell())
        return;
    const int32_t column = eventArgs.GetColumn();
    if (eventArgs.GetEventType() == kListBrowserEvent_MenuAboutToOpen) {
        if (column != kColumnManagedAs)
            return;
        const TXString current = fNodeList.GetItem(eventArgs.GetRow(), kColumnManagedAs).GetItemText();
        // Each item carries its mode number, and the one whose name is now in the cell is marked
        // as current.
        for (int32_t mode = 0; mode < int32_t(fModeNames.size()); ++mode)
            eventArgs.AddMenuItem(fModeNames[size_t(mode)], mode, fModeNames[size_t(mode)] == current);
        return;
    }
    if (eventArgs.GetEventType() != kListBrowserEvent_DataChangeEdit)
        return;
    const TXString& entered = eventArgs.GetEnteredText();
    for (int32_t row : fNodeList.GetSelectedRows()) {
        sPathNode* node = NodeOfRow(row);
        if (!node)
            continue;
        VWListBrowserItem cell = fNodeList.GetItem(row, column);
        switch (column) {
        case kColumnEnabled:
            node->Active = eventArgs.GetEnteredImage() == fYesImage;
            cell.SetItemImage(eventArgs.GetEnteredImage());
            break;
        case kColumnManagedAs: {
            const int32_t mode = ModeOfName(entered);
            // A text that matches a mode name decides the mode, so the name of relative mode
            // stores 2. Without a match the entered value is stored instead.
            node->ManagedAs = mode >= 0 ? mode : eventArgs.GetEnteredValue();
            cell.SetItemText(entered);
            break;
        }
        case kColumnRelativePath:
            node->RelativePath = entered;
            cell.SetItemText(entered);
            break;
        case kColumnFolder:
            node->CustomPath = entered;
            cell.SetItemText(entered);
            break;
        default:
            break;
        }
        // Runs after node and cell are updated, since it reads the mode from the cell and, for a
        // relative row, passes the node to EffectiveNodePath.
        ManageRowInteraction(row);
    }
}

// Sets which path cells of a row can be edited and what they show, by the mode name in its cell.
// It writes to cells only; the node is left as it is.
void CPathManagerDialog::ManageRowInteraction(int32_t row) {
    VWListBrowserItem relative = fNodeList.GetItem(row, kColumnRelativePath);
    VWListBrowserItem folder = fNodeList.GetItem(row, kColumnFolder);
    const TXString& projectFolder = fPathManager.GlobalPath;
    switch (ModeOfName(fNodeList.GetItem(row, kColumnManagedAs).GetItemText())) {
    case kManagedAsRelative: {
        folder.SetItemInteractionType(kListBrowserInteractionNone);
        relative.SetItemInteractionType(kListBrowserInteractionEditText);
        const TXString relativeText = relative.GetItemText();
        const sPathNode* node = NodeOfRow(row);
        // With no relative text or no project folder the two are simply joined: folder "P/" and an
        // empty relative path show "P/". Otherwise EffectiveNodePath works out the full path from
        // the node.
        if (relativeText.IsEmpty() || projectFolder.IsEmpty() || !node)
            folder.SetItemText(projectFolder + relativeText);
        else
            folder.SetItemText(Zeruzid::EffectiveNodePath(*node, projectFolder));
        break;
    }
    case kManagedAsProject:
        folder.SetItemInteractionType(kListBrowserInteractionNone);
        relative.SetItemInteractionType(kListBrowserInteractionNone);
        folder.SetItemText(projectFolder);
        relative.SetItemText("");
        break;
    // Custom mode, and also any name that ModeOfName does not know (-1): the folder can be edited
    // and its text stays, while the relative path is cleared and locked.
    default:
        folder.SetItemInteractionType(kListBrowserInteractionEditText);
        relative.SetItemInteractionType(kListBrowserInteractionNone);
        relative.SetItemText("");
        break;
    }
}

// Reads the enabled state from the cell's image, so the image must be set before this is called.
// White text marks enabled rows, grey text the others.
void CPathManagerDialog::ManageRowColor(int32_t row) {
    const bool enabled = fNodeList.GetItem(row, kColumnEnabled).GetItemImage() == fYesImage;
    const TRGBColor color = enabled ? Colors::White() : Colors::Grey();
    for (int32_t column = 0; column < kColumnCount; ++column)
        fNodeList.GetItem(row, column).SetItemTextColor(color);
}

// With three nodes, rows 0 to 2 give a node, while -1 and 3 give null, so callers must check. The
// pointer leads into Nodes and should not be kept if that container changes size.
sPathNode* CPathManagerDialog::NodeOfRow(int32_t row) {
    return row >= 0 && size_t(row) < fPathManager.Nodes.size() ? &fPathManager.Nodes[size_t(row)] : nullptr;
}

// Compares the displayed names, so they must differ from one another in each language: of two
// equal names the lower number wins. Returns -1 if none matches.
int32_t CPathManagerDialog::ModeOfName(const TXString& name) const {
    for (size_t mode = 0; mode < fModeNames.size(); ++mode)
        if (fModeNames[mode] == name)
            return int32_t(mode);
    return -1;
}

// The reverse of ModeOfName; a number outside the known modes gives an empty text instead of
// reading past the names.
TXString CPathManagerDialog::NameOfMode(int32_t mode) const {
    return mode >= 0 && size_t(mode) < fModeNames.size() ? fModeNames[size_t(mode)] : TXString();
}

// The switch is read before saving, so that the stored settings include its final state; the
// overrides are applied last, from the same values.
void CPathManagerDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    fPathManager.IsActive = fOverridesSwitch.GetState();
    fPathManager.SaveDocumentSettings();
    fPathManager.OverrideActiveSettings();
}

} // namespace VWFC::VWUI
