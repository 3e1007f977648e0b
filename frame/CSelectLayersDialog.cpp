#include "frame/CSelectLayersDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

constexpr int32_t kTickColumn = 0;
constexpr int32_t kNameColumn = 1;
// The choices of the tick column; each shows the image of the same index.
constexpr int32_t kTicked = 0;
constexpr int32_t kNotTicked = 1;

} // namespace

CSelectLayersDialog::CSelectLayersDialog(eLayerType layerType) : fLayerType(layerType) {
    SetSavedSettingsTag("Zeruzid", "/SelectLayers");
}

bool CSelectLayersDialog::CreateDialogLayout() {
    return CreateListBrowserDialog(*this,
                                   TXResource("Vazavazerev/Strings/4073 Visibilities Dialog.vwstrings", "3"),
                                   fListBrowser, 30, 15);
}

void CSelectLayersDialog::OnSetUpEvent() {
    fListBrowser.EnableSorting(false);
    fListBrowser.EnableSingleLineSelection(true);
    fListBrowser.ShowColumnLines(true);
    fListBrowser.EnableClickAllDataChange(true);
    fListBrowser.EnableDragAndDrop(false);
    fListBrowser.EnableUpdates(true);
    fListBrowser.AddImageStandard(kListBrowserImageDash);
    fListBrowser.AddImageStandard(kListBrowserImageInvisible);

    const int32_t tick = fListBrowser.AddColumn(
        TXResource("Vazavazerev/Strings/201 Class Column Name strings.vwstrings", "1"), 50);
    VWListBrowserColumn tickColumn = fListBrowser.GetColumn(tick);
    tickColumn.SetColumnKey("LBCOL1");
    tickColumn.SetColumnType(kListBrowserControlRadio);
    tickColumn.SetItemDisplayType(kListBrowserDisplayImageOnly);
    tickColumn.SetRadioColumnLines(true);
    tickColumn.InsertColumnChoice("yes", kTicked);
    tickColumn.InsertColumnChoice("no", kNotTicked);
    const int32_t name = fListBrowser.AddColumn(TXResStr("Global", "param_Name"), 150);
    fListBrowser.GetColumn(name).SetColumnKey("LBCOL2");

    for (MCObjectHandle layer = gSDK->FirstLayer(); layer; layer = gSDK->NextObject(layer)) {
        if (fLayerType != eLayerType_All && gSDK->GetLayerType(layer) != fLayerType)
            continue;
        const int32_t row = fListBrowser.AddRow("");
        fListBrowser.GetItem(row, kTickColumn).SetItemChoice(kNotTicked);
        fListBrowser.GetItem(row, kNameColumn).SetItemText(gSDK->GetObjectName(layer));
        if (std::find(fLayers.begin(), fLayers.end(), Utility::AssignOrGetRefNumber(layer)) != fLayers.end())
            fListBrowser.GetItem(row, kTickColumn).SetItemChoice(kTicked);
    }
}

void CSelectLayersDialog::OnDefaultButtonEvent() {
    fLayers.clear();
    for (int32_t row = 0; row < fListBrowser.GetNumRows(); ++row) {
        if (fListBrowser.GetItem(row, kTickColumn).GetItemImage() != kTicked)
            continue;
        // A layer renamed or deleted while the dialog was open is no longer found by its shown name.
        if (MCObjectHandle layer = gSDK->GetNamedObject(fListBrowser.GetItem(row, kNameColumn).GetItemText()))
            fLayers.push_back(Utility::AssignOrGetRefNumber(layer));
    }
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
