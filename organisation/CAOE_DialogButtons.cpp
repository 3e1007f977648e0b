// The organisation objects dialog's buttons: selecting rows, editing the objects of the selected rows,
// the report worksheet, selecting the objects in the drawing and adding a symbol to choose from.

#include "organisation/CAOE_Dialog.h"

#include "frame/CChooseResourceDialog.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "organisation/AOE_EditDialog.h"
#include "organisation/AOE_Report.h"
#include "services/UtilityLayers.h"

#include <algorithm>

namespace VWFC::VWUI {

void CAOE_Dialog::PB_Events(TControlID item, VWDialogEventArgs&) {
    switch (item) {
    case kShowAll:
    case kHideAll:
        SetAllListedVisible(item == kShowAll);
        break;
    case kSelectAll:
        for (int32_t row = 0; row < fObjectsList.GetNumRows(); ++row)
            fObjectsList.SelectRow(row);
        break;
    case kDeselectAll:
        fObjectsList.DeselectAll();
        break;
    case kEdit:
        EditObjects();
        break;
    case kReport:
        CreateReport();
        break;
    case kSelectInDrawing:
        SelectInDrawing();
        break;
    case kAddSymbol:
        AddSymbol();
        break;
    default:
        break;
    }
}

// A row's number cell names its object, whatever order the user sorted the list in.
std::vector<MCObjectHandle> CAOE_Dialog::SelectedObjects() const {
    std::vector<MCObjectHandle> objects;
    for (const int32_t row : fObjectsList.GetSelectedRows()) {
        const int32_t number = fObjectsList.GetItem(row, 0).GetItemText().atoi();
        if (number >= 1 && size_t(number) <= fFound.size())
            objects.push_back(fFound[size_t(number - 1)]);
    }
    return objects;
}

void CAOE_Dialog::RecordOnce(MCObjectHandle object) {
    if (fRecorded.insert(object).second)
        CUndoSupport().AddBothSwapObject(object);
}

void CAOE_Dialog::EditObjects() {
    const std::vector<MCObjectHandle> objects = SelectedObjects();
    if (objects.empty())
        return;
    for (const MCObjectHandle object : objects)
        RecordOnce(object);
    Zeruzid::AOE_EditDialog editor;
    editor.fRecords = fRecords;
    editor.fFields = fFields;
    editor.fObjects = objects;
    // The editor regenerates the objects, which may rebuild objects of the set (components inside an edited
    // duct): the set is searched again rather than listed from handles that may be gone.
    if (editor.RunDialogLayout("") == kDialogResult_OK)
        ReloadChosenSet();
}

void CAOE_Dialog::CreateReport() {
    CUndoSupport undo;
    Zeruzid::CreateReportWorksheet(fSymbolName, fObjectTypeName, fRecords, fFields,
                                   int16_t(fObjectsList.GetNumColumns()), undo);
}

// Each object is selected with its layer shown and made active, in the order of the rows; the view then
// centres on the mean of their insertion points. Each new selection is recorded as made, so that Cancel
// takes it back.
void CAOE_Dialog::SelectInDrawing() {
    const std::vector<MCObjectHandle> objects = SelectedObjects();
    if (objects.empty())
        return;
    CUndoSupport undo;
    WorldPt center;
    for (const MCObjectHandle object : objects) {
        if (!gSDK->IsSelected(object)) {
            undo.AddUndoSelectObj(object);
            gSDK->SetSelected(object, true);
        }
        if (const MCObjectHandle layer = Utility::GetHoldingLayer(object)) {
            gSDK->SetLayerVisibility(layer, 0);
            gSDK->SetActiveLayer(layer);
        }
        TransformMatrix matrix;
        gSDK->GetEntityMatrix(object, matrix);
        center.x += matrix.offset.x / double(objects.size());
        center.y += matrix.offset.y / double(objects.size());
    }
    gSDK->SetViewCenter(center);
}

void CAOE_Dialog::AddSymbol() {
    CChooseResourceDialog chooser("", "", "", "", VazavaZerev::Filing::EFolderSpecifier(0), "");
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    const TXString name = chooser.GetSelectedSymbol();
    if (name.IsEmpty() || std::ranges::find(fSymbols, name) != fSymbols.end())
        return;
    fSymbols.push_back(name);
    std::ranges::sort(fSymbols);
    LoadPD_Symbols();
    fSymbolIndex = int32_t(std::ranges::find(fSymbols, name) - fSymbols.begin()) + 1;
    PushBoundValues();
    ChooseSymbol();
}

} // namespace VWFC::VWUI
