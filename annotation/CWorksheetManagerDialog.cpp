/*
 * Lets the user choose worksheets of the drawing, a target and export options, and hands them to
 * the caller after OK. The base class shows the sorted names in fTexts as list rows, and a row
 * number is used throughout as an index into that vector, so its order must not change while the
 * dialog is up. Saved values are read before the controls are bound to fOptions and fTargetPath.
 * The radio and push buttons then alter the target through SetTarget, and OnUpdateUI derives the
 * state of OK from it. Values are written back in OnDefaultButtonEvent alone.
 */
#include "annotation/CWorksheetManagerDialog.h"

#include "annotation/WorkbookTargets.h"
#include "annotation/WorksheetSelectionText.h"
#include "frame/DialogSavedValues.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/UtilityWorksheets.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

using namespace VazavaZerev::Filing;
using namespace Zeruzid::WorkbookTargets;

// The target path is kept in the host's saved settings under this category and item, apart from
// the dialog flags, which go through WriteDialogFlag.
constexpr const char* kTargetCategory = "Zeruzid";
constexpr const char* kTargetItem = "default_path/TExport_File_for_Worksheet";

TXString ManagerText(const char* key) {
    return TXResStr("WorksheetManager", key);
}

// Sorted by TXString's own ordering; equal names are kept, and a drawing without worksheets gives
// an empty vector.
std::vector<TXString> SortedWorksheetNames() {
    TXStringArray names;
    Utility::LoadWorksheetList(names);
    std::vector<TXString> sorted;
    for (size_t i = 0; i < names.GetSize(); ++i)
        sorted.push_back(names.GetAt(i));
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// A folder identifier of the path; null when the path is empty or the host refuses it.
VCOMPtr<IFolderIdentifier> FolderOf(const TXString& path) {
    VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
    if (path.IsEmpty() || !folder || folder->Set(path) != kVCOMError_NoError)
        return {};
    return folder;
}

} // namespace

// The base is built with an empty list and fTexts is filled afterwards, before any layout is made.
CWorksheetManagerDialog::CWorksheetManagerDialog() : CSelectFromListDialog({}, ManagerText("menu1")) {
    fTexts = SortedWorksheetNames();
    SetSavedSettingsTag("Zeruzid", "/WorksheetManagerDialog");
}

// Each index is used on fTexts without a range check, so this relies on the indices and the vector
// still describing the same list.
std::vector<TXString> CWorksheetManagerDialog::GetSelectedWorksheetNames() const {
    std::vector<TXString> names;
    for (uint64_t index : GetSelectedIndices())
        names.push_back(fTexts[size_t(index)]);
    return names;
}

// The base layout comes first because PlaceOptionControls hangs the first group on the base's
// list, and each step runs only when the one before it succeeded.
bool CWorksheetManagerDialog::CreateDialogLayout() {
    return CSelectFromListDialog::CreateDialogLayout() && CreateOptionControls() && PlaceOptionControls();
}

bool CWorksheetManagerDialog::CreateOptionControls() {
    // The label shows the two words that stand for the values: texts "Yes" and "No" would give a
    // label ending in " (Yes/No)", as the integer choice ends in " (1/0)".
    const TXString booleansAsText =
        ManagerText("BoolAs_Text") + " (" + ManagerText("ValueTrue") + "/" + ManagerText("ValueFalse") + ")";
    return fExportAsGroup.CreateControl(this, ManagerText("ExportAs"), true) &&
           fTabsButton.CreateControl(this, ManagerText("ExportAs_Tabs")) &&
           fFilesButton.CreateControl(this, ManagerText("ExportAs_Files")) &&
           fTargetField.CreateControl(this, "", 60, 4) &&
           fTargetButton.CreateControl(this, ManagerText("ExportAs_Target")) &&
           fReplaceBox.CreateControl(this, ManagerText("DataSpec_Replace")) &&
           fPopupBox.CreateControl(this, ManagerText("DataSpec_IncludePopup")) &&
           fStaticBox.CreateControl(this, ManagerText("DataSpec_IncludeStatic")) &&
           fRecalcBox.CreateControl(this, ManagerText("DataSpec_Recalc")) &&
           fDataGroup.CreateControl(this, ManagerText("DataSpec"), true) &&
           fTargetGroup.CreateControl(this, ManagerText("FileLoc"), true) &&
           fBooleansGroup.CreateControl(this, ManagerText("BoolAs"), true) &&
           fBoolIntegerButton.CreateControl(this, ManagerText("BoolAs_Integer") + " (1/0)") &&
           fBoolTextButton.CreateControl(this, booleansAsText);
}

// Each control is placed relative to one placed earlier in the chain, so the order of these calls
// matters; the first failure stops the chain and the layout fails.
bool CWorksheetManagerDialog::PlaceOptionControls() {
    const bool placed =
        AddRightControl(&fListBrowser, &fDataGroup) && AddFirstGroupControl(&fDataGroup, &fRecalcBox) &&
        AddBelowControl(&fRecalcBox, &fStaticBox) && AddBelowControl(&fStaticBox, &fPopupBox) &&
        AddBelowControl(&fPopupBox, &fReplaceBox) && AddBelowControl(&fReplaceBox, &fExportAsGroup) &&
        AddFirstGroupControl(&fExportAsGroup, &fTabsButton) && AddBelowControl(&fTabsButton, &fFilesButton) &&
        AddBelowControl(&fExportAsGroup, &fBooleansGroup) &&
        AddFirstGroupControl(&fBooleansGroup, &fBoolTextButton) &&
        AddBelowControl(&fBoolTextButton, &fBoolIntegerButton) &&
        AddBelowControl(&fBooleansGroup, &fTargetGroup) &&
        AddFirstGroupControl(&fTargetGroup, &fTargetButton) && AddBelowControl(&fTargetButton, &fTargetField);
    if (!placed)
        return false;
    for (VWGroupBoxCtrl* group : {&fExportAsGroup, &fDataGroup, &fTargetGroup})
        group->SetEdgeBinding(false, true, true, false);
    return true;
}

// The defaults given here match the initial values in SOptions and select one button of each radio
// pair; both flags of a pair are stored separately.
void CWorksheetManagerDialog::OnDDXInitialize() {
    fOptions.exportAsTabs = ReadDialogFlag(*this, "ExportAsTabs", true);
    fOptions.exportAsFiles = ReadDialogFlag(*this, "ExportAsFiles", false);
    fOptions.replaceData = ReadDialogFlag(*this, "OverrideData", true);
    fOptions.includePopupData = ReadDialogFlag(*this, "IncludePopupData", true);
    fOptions.includeStaticData = ReadDialogFlag(*this, "IncludeStaticData", true);
    fOptions.recalcBeforeExport = ReadDialogFlag(*this, "RecalcBeforeExport", true);
    fOptions.boolAsText = ReadDialogFlag(*this, "BoolAsText", false);
    fOptions.boolAsInteger = ReadDialogFlag(*this, "BoolAsInteger", true);
    // Cleared first so that no earlier path remains if the host has no saved one; an empty path
    // keeps OK disabled.
    fTargetPath.Clear();
    gSDK->GetSavedSetting(kTargetCategory, kTargetItem, fTargetPath);
    fPreviousSelection = WorksheetSelectionText::Split(ReadDialogValue(*this, "PreviousSelection", ""));

    // The controls are bound to the members by address, which is why the saved values had to be in
    // the members before this point.
    AddDDX_RadioButton(fTabsButton.GetControlID(), &fOptions.exportAsTabs);
    AddDDX_RadioButton(fFilesButton.GetControlID(), &fOptions.exportAsFiles);
    AddDDX_CheckButton(fReplaceBox.GetControlID(), &fOptions.replaceData);
    AddDDX_CheckButton(fPopupBox.GetControlID(), &fOptions.includePopupData);
    AddDDX_CheckButton(fStaticBox.GetControlID(), &fOptions.includeStaticData);
    AddDDX_CheckButton(fRecalcBox.GetControlID(), &fOptions.recalcBeforeExport);
    AddDDX_RadioButton(fBoolTextButton.GetControlID(), &fOptions.boolAsText);
    AddDDX_RadioButton(fBoolIntegerButton.GetControlID(), &fOptions.boolAsInteger);
    AddDDX_EditText(fTargetField.GetControlID(), &fTargetPath);

    AddEventHandler(fTargetButton.GetControlID(),
                    [this](TControlID id, VWDialogEventArgs& args) { PB_Events(id, args); });
    // All four radio buttons share one handler, which tells them apart by control ID.
    for (const VWRadioButtonCtrl* button :
         {&fTabsButton, &fFilesButton, &fBoolTextButton, &fBoolIntegerButton})
        AddEventHandler(button->GetControlID(),
                        [this](TControlID id, VWDialogEventArgs& args) { RB_Events(id, args); });
}

void CWorksheetManagerDialog::OnSetUpEvent() {
    CSelectFromListDialog::OnSetUpEvent();
    // The field only displays the path: it changes through the target button or a change of export
    // mode, not by typing.
    fTargetField.Enable(false);
    // Earlier choices are matched by name, not by row, since worksheets may have been added,
    // removed or renamed. A saved name that no longer exists is passed over.
    for (size_t row = 0; row < fTexts.size(); ++row)
        if (std::find(fPreviousSelection.begin(), fPreviousSelection.end(), fTexts[row]) !=
            fPreviousSelection.end())
            fListBrowser.SelectRow(int32_t(row));
}

// OK needs both a target and at least one selected row.
void CWorksheetManagerDialog::OnUpdateUI() {
    EnableControl(kDefaultButtonID, !fTargetPath.IsEmpty() && !fListBrowser.GetSelectedRows().empty());
}

// A workbook path is no use as a folder, nor a folder as a workbook, so changing between tabs and
// files drops the target and disables OK until a new one is chosen. The two boolean buttons leave
// it alone.
void CWorksheetManagerDialog::RB_Events(TControlID controlId, VWDialogEventArgs&) {
    if (controlId == fTabsButton.GetControlID() || controlId == fFilesButton.GetControlID())
        SetTarget("");
}

void CWorksheetManagerDialog::PB_Events(TControlID, VWDialogEventArgs&) {
    if (fOptions.exportAsFiles)
        ChooseFolder();
    else
        ChooseWorkbook();
}

void CWorksheetManagerDialog::ChooseWorkbook() {
    VCOMPtr<IFileChooserDialog> chooser(IID_FileChooserDialog);
    if (!chooser)
        return;
    // The rows selected at this moment, before OK, supply the suggested file name.
    std::vector<TXString> selected;
    for (int32_t row : fListBrowser.GetSelectedRows())
        selected.push_back(fTexts[size_t(row)]);
    chooser->SetTitle(ManagerText("SelectFilesForExport"));
    chooser->SetMultipleSelection(false);
    chooser->SetDefaultFileName(DefaultWorkbookName(selected));
    chooser->SetFilter(".xlsx");
    // Without a usable start folder the chooser keeps its own default.
    if (const VCOMPtr<IFolderIdentifier> folder = FolderOf(StartFolder(fTargetPath)))
        chooser->SetDefaultFolder(folder.Get());
    IFileIdentifier* chosen = nullptr;
    // Cancelling or a failed call leaves the previous target in place. Index 0 is enough because
    // multiple selection is off.
    if (chooser->RunSaveDialog() != kVCOMError_NoError ||
        chooser->GetSelectedFile(0, &chosen) != kVCOMError_NoError)
        return;
    const VCOMPtr<IFileIdentifier> file(chosen);
    TXString fullPath;
    if (file->GetFullPath(fullPath) == kVCOMError_NoError)
        SetTarget(fullPath);
}

void CWorksheetManagerDialog::ChooseFolder() {
    VCOMPtr<IFolderChooser> chooser(IID_FolderChooser);
    if (!chooser)
        return;
    chooser->SetTitle(ManagerText("SelectFilesForExport"));
    if (const VCOMPtr<IFolderIdentifier> folder = FolderOf(StartFolder(fTargetPath)))
        chooser->SetDefaultFolder(folder.Get());
    IFolderIdentifier* chosen = nullptr;
    if (chooser->Run() != kVCOMError_NoError || chooser->GetSelectedFolder(&chosen) != kVCOMError_NoError)
        return;
    const VCOMPtr<IFolderIdentifier> folder(chosen);
    TXString fullPath;
    if (folder->GetFullPath(fullPath) == kVCOMError_NoError)
        SetTarget(fullPath);
}

// Member and field are set together, because OnUpdateUI and the choosers read the member while the
// user sees the field.
void CWorksheetManagerDialog::SetTarget(const TXString& path) {
    fTargetPath = path;
    fTargetField.SetText(path);
}

void CWorksheetManagerDialog::OnDefaultButtonEvent() {
    // The target is checked again here; without one the dialog stays open and nothing is saved.
    if (fTargetPath.IsEmpty()) {
        SetDialogClose(false);
        return;
    }
    // These keys must match those in OnDDXInitialize, including "OverrideData" for replaceData, or
    // the choice would not come back at the next run.
    WriteDialogFlag(*this, "IncludePopupData", fOptions.includePopupData);
    WriteDialogFlag(*this, "IncludeStaticData", fOptions.includeStaticData);
    WriteDialogFlag(*this, "RecalcBeforeExport", fOptions.recalcBeforeExport);
    WriteDialogFlag(*this, "OverrideData", fOptions.replaceData);
    WriteDialogFlag(*this, "ExportAsTabs", fOptions.exportAsTabs);
    WriteDialogFlag(*this, "ExportAsFiles", fOptions.exportAsFiles);
    WriteDialogFlag(*this, "BoolAsText", fOptions.boolAsText);
    WriteDialogFlag(*this, "BoolAsInteger", fOptions.boolAsInteger);
    gSDK->SetSavedSetting(kTargetCategory, kTargetItem, fTargetPath);
    // Names are stored rather than row numbers, joined into one text that OnDDXInitialize splits
    // again.
    std::vector<TXString> selection;
    for (int32_t row : fListBrowser.GetSelectedRows())
        selection.push_back(fTexts[size_t(row)]);
    WriteDialogValue(*this, "PreviousSelection", WorksheetSelectionText::Join(selection));
    // The base handler comes last, after the options, target and selection have been saved.
    CSelectFromListDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
