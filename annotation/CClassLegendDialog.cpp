#include "annotation/CClassLegendDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <unordered_set>

namespace Zeruzid {

using VWFC::VWUI::VWListBrowserColumn;
using VWFC::VWUI::VWListBrowserItem;

namespace {

constexpr const char* kClassColumns = "Vazavazerev/Strings/201 Class Column Name strings.vwstrings";
constexpr const char* kVisibilities = "Vazavazerev/Strings/4073 Visibilities Dialog.vwstrings";

enum EColumn : int32_t { kMarkColumn, kNameColumn, kFillColumn, kPenColumn, kLineColumn };
constexpr int32_t kYesChoice = 0;
constexpr int32_t kNoChoice = 1;
constexpr int16_t kNoPattern = 0;

// The sample columns: shown only, each cell drawn by the host from its colours or its line.
struct SampleColumn {
    const char* key;
    const char* titleKey;
};
constexpr SampleColumn kSampleColumns[] = {{"LBCOL3", "5"}, {"LBCOL4", "6"}, {"LBCOL5", "7"}};

// A negative pen pattern is a dash style; any other pattern draws solid lines.
int16_t LineStyleOf(int16_t penPattern) {
    return penPattern < 0 ? int16_t(-penPattern) : int16_t(0);
}

} // namespace

CClassLegendDialog::CClassLegendDialog() {
    SetSavedSettingsTag("Zeruzid", "/ClassLegend");
}

bool CClassLegendDialog::CreateDialogLayout() {
    return VWFC::VWUI::CreateListBrowserDialog(*this, TXResStr(kVisibilities, "4"), fListBrowser, 100, 25);
}

void CClassLegendDialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    SetUpColumns();
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(kResourceType_Class, kResourceFolder_Document, "", count);
    const std::unordered_set<InternalIndex> marked(fClasses.begin(), fClasses.end());
    for (int32_t k = 1; k <= count; ++k) {
        const TXString name = gSDK->GetNameFromResourceList(list, k);
        AddClassRow(name);
        if (marked.contains(gSDK->ClassNameToIndex(name)))
            fListBrowser.GetItem(fListBrowser.GetNumRows() - 1, kMarkColumn).SetItemChoice(kYesChoice);
    }
    gSDK->DeleteResourceList(list);
}

void CClassLegendDialog::SetUpColumns() {
    fListBrowser.EnableSorting(false);
    fListBrowser.EnableSingleLineSelection(false);
    fListBrowser.ShowColumnLines(true);
    fListBrowser.EnableClickAllDataChange(true);
    fListBrowser.EnableDragAndDrop(false);
    fListBrowser.EnableUpdates(true);
    fYesImage = fListBrowser.AddImageStandard(kListBrowserImageDash);
    const int32_t noImage = fListBrowser.AddImageStandard(kListBrowserImageInvisible);

    VWListBrowserColumn mark =
        fListBrowser.GetColumn(fListBrowser.AddColumn(TXResStr(kClassColumns, "1"), 50));
    mark.SetColumnKey("LBCOL1");
    mark.SetColumnType(kListBrowserControlRadio);
    mark.SetItemDisplayType(kListBrowserDisplayImageOnly);
    mark.SetRadioColumnLines(true);
    mark.InsertColumnChoice("yes", fYesImage);
    mark.InsertColumnChoice("no", noImage);

    fListBrowser.GetColumn(fListBrowser.AddColumn(TXResStr("Global", "param_Name"), 250))
        .SetColumnKey("LBCOL2");
    for (const SampleColumn& sample : kSampleColumns) {
        VWListBrowserColumn column =
            fListBrowser.GetColumn(fListBrowser.AddColumn(TXResStr(kClassColumns, sample.titleKey), 100));
        column.SetColumnKey(sample.key);
        column.SetColumnType(kListBrowserControlStatic);
        column.SetItemDisplayType(kListBrowserDisplayImageOnly);
    }
}

// The fill and pen samples show the pattern's two colours, the fill's swapped; a class without fill or pen
// leaves its sample empty.
void CClassLegendDialog::AddClassRow(const TXString& name) {
    const int32_t row = fListBrowser.AddRow("");
    fListBrowser.GetItem(row, kMarkColumn).SetItemChoice(kNoChoice);
    fListBrowser.GetItem(row, kNameColumn).SetItemText(name);
    SClassAttributes attributes;
    gSDK->GetClassAttributesByName(name, attributes);
    IListBrowser* model = fListBrowser.GetModel();
    if (attributes.fillPattern != kNoPattern) {
        model->SetItemOwnerDrawnType(row, kFillColumn, kListBrowserOwnerDrawnSolidRect);
        model->SetItemFillBackColor(row, kFillColumn, attributes.fillColorFore);
        model->SetItemFillForeColor(row, kFillColumn, attributes.fillColorBack);
    }
    if (attributes.penPattern != kNoPattern) {
        model->SetItemOwnerDrawnType(row, kPenColumn, kListBrowserOwnerDrawnSolidRect);
        model->SetItemFillBackColor(row, kPenColumn, attributes.penColorBack);
        model->SetItemFillForeColor(row, kPenColumn, attributes.penColorFore);
    }
    model->SetItemOwnerDrawnType(row, kLineColumn, kListBrowserOwnerDrawnLine);
    model->SetItemLineStyle(row, kLineColumn, LineStyleOf(attributes.penPattern), attributes.lineWeight);
    model->SetItemPenForeColor(row, kLineColumn, attributes.penColorFore);
}

void CClassLegendDialog::OnDefaultButtonEvent() {
    fClasses.clear();
    for (int32_t row = 0; row < fListBrowser.GetNumRows(); ++row)
        if (fListBrowser.GetItem(row, kMarkColumn).GetItemImage() == fYesImage)
            fClasses.push_back(gSDK->ClassNameToIndex(fListBrowser.GetItem(row, kNameColumn).GetItemText()));
    VWDialog::OnDefaultButtonEvent();
}

} // namespace Zeruzid
