// The reference levels page of the electrical settings dialog: the drawing's levels (list 81) beside their
// preview (77), added, edited and removed through the level editor and stored in the drawing at once,
// inside the dialog's undo event. The ids of the levels touched are kept for OK, which regenerates the
// devices placed on them.

#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/SDKNumbers.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {

using VWFC::Definitions::CustomLevel;
using VWFC::Definitions::sReferenceLevel;

namespace {

constexpr int32_t kHeightColumn = 1;

// Column widths are kept under the column's title.
void AddColumn(VWListBrowserCtrl& list, const char* title, int16_t width) {
    const TXString text = TXResStr("Global", title);
    list.GetColumn(list.AddColumn(text, width)).SetColumnKey(text);
}

} // namespace

// Rows stand for the levels by position, so the user may not sort them.
void CMepSettingsDialog::SetUpLevelColumns() {
    AddColumn(fLevelList, "param_Name", 200);
    AddColumn(fLevelList, "param_Height", 50);
    fLevelList.ShowColumnLines(true);
    fLevelList.EnableSingleLineSelection(true);
    fLevelList.EnableSorting(false);
}

// The rows are new and none is selected, so neither is a level in the preview.
void CMepSettingsDialog::ReLoadLevels() {
    fLevelList.DeleteAllRows();
    fLevels = CustomLevel::Get();
    for (const sReferenceLevel& level : fLevels) {
        const int32_t row = fLevelList.AddRow(level.name);
        VWListBrowserItem height = fLevelList.GetItem(row, kHeightColumn);
        height.SetItemText(gSDK->MeasureToText(level.offset, EMeasureKind::Dimension));
        height.SetItemJustification(kListBrowserJustifyRight);
    }
    fLevelsPreview.SetSelectedLevel(-1);
    fLevelsPreview.Refresh();
}

void CMepSettingsDialog::UpdateLevelDisplay() {
    fLevelsPreview.UpdateSymbolDisplay("", SSymbolDisplayValues{.width = 400,
                                                                .height = 200,
                                                                .margin = -1,
                                                                .renderMode = 2,
                                                                .fitToControl = true,
                                                                .view = 2,
                                                                .showFrame = false});
}

// A level is recorded by its stored id: OK regenerates the devices standing on it. A new level touches only
// a device still naming a removed level whose id it takes; devices without a level stay as they are.
void CMepSettingsDialog::EditLevel(bool isNew) {
    const int32_t selected = SelectedDefinition(fLevelList, fLevels.size());
    if (!isNew && selected == -1)
        return;
    CMEPSettingsDialog_NewLevel editor(isNew ? sReferenceLevel{} : fLevels[size_t(selected)], fLevels);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    sReferenceLevel level = editor.Get();
    if (isNew)
        CustomLevel::Add(level);
    else
        CustomLevel::Edit(level);
    if (level.id != -1)
        fChangedLevels.push_back(level.id);
    ReLoadLevels();
}

void CMepSettingsDialog::RemoveLevel() {
    const int32_t selected = SelectedDefinition(fLevelList, fLevels.size());
    if (selected == -1)
        return;
    sReferenceLevel removed = fLevels[size_t(selected)];
    fChangedLevels.push_back(removed.id);
    CustomLevel::Remove(removed);
    ReLoadLevels();
}

void CMepSettingsDialog::LevelSelectionChanged() {
    const int32_t selected = SelectedDefinition(fLevelList, fLevels.size());
    fLevelsPreview.SetSelectedLevel(selected == -1 ? -1 : fLevels[size_t(selected)].id);
    fLevelsPreview.Refresh();
}

} // namespace VWFC::VWUI
