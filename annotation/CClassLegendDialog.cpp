/*
 * Shows the drawing's classes as rows with a mark, a name and three attribute samples, and turns
 * the marks back into class indices. fClasses carries the data both ways: the caller sets it
 * before the dialog runs, OnSetUpEvent reads it to mark rows, and OnDefaultButtonEvent refills it
 * from the marked names. Rows are tied to classes by name, and the host converts each name to its
 * index.
 */
#include "annotation/CClassLegendDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/MarkedNameList.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <unordered_set>

namespace Zeruzid {

using VWFC::VWUI::VWListBrowserColumn;

namespace {

constexpr const char* kClassColumns = "Vazavazerev/Strings/201 Class Column Name strings.vwstrings";
constexpr const char* kVisibilities = "Vazavazerev/Strings/4073 Visibilities Dialog.vwstrings";

// The sample columns after the mark and the name.
enum EColumn : int32_t { kFillColumn = 2, kPenColumn, kLineColumn };
constexpr int16_t kNoPattern = 0;

// The sample columns: shown only, each cell drawn by the host from its colours or its line.
struct SampleColumn {
    const char* key;
    const char* titleKey;
};
// The order here must follow EColumn: the columns are appended in this order after the mark and
// the name, so the first one lands at index 2, which AddSamples addresses as kFillColumn.
constexpr SampleColumn kSampleColumns[] = {{"LBCOL3", "5"}, {"LBCOL4", "6"}, {"LBCOL5", "7"}};

// A negative pen pattern is a dash style; any other pattern draws solid lines.
int16_t LineStyleOf(int16_t penPattern) {
    // A pattern of -3 gives line style 3, while 0 and 5 both give style 0.
    return penPattern < 0 ? int16_t(-penPattern) : int16_t(0);
}

} // namespace

CClassLegendDialog::CClassLegendDialog() {
    SetSavedSettingsTag("Zeruzid", "/ClassLegend");
}

bool CClassLegendDialog::CreateDialogLayout() {
    return VWFC::VWUI::CreateListBrowserDialog(*this, TXResource(kVisibilities, "4"), fListBrowser, 100, 25);
}

void CClassLegendDialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    VWFC::VWUI::SetUpMarkedNameList(fListBrowser, false, 250);
    for (const SampleColumn& sample : kSampleColumns) {
        VWListBrowserColumn column =
            fListBrowser.GetColumn(fListBrowser.AddColumn(TXResource(kClassColumns, sample.titleKey), 100));
        column.SetColumnKey(sample.key);
        column.SetColumnType(kListBrowserControlStatic);
        column.SetItemDisplayType(kListBrowserDisplayImageOnly);
    }
    // A set spares a scan of the whole class list for each row.
    const std::unordered_set<InternalIndex> marked(fClasses.begin(), fClasses.end());
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(kResourceType_Class, kResourceFolder_Document, "", count);
    // The host numbers the resource list from 1, so the last name is at count itself; with no
    // classes the loop adds no rows.
    for (int32_t k = 1; k <= count; ++k) {
        const TXString name = gSDK->GetNameFromResourceList(list, k);
        AddSamples(
            VWFC::VWUI::AddMarkedName(fListBrowser, name, marked.contains(gSDK->ClassNameToIndex(name))),
            name);
    }
    gSDK->DeleteResourceList(list);
}

// The fill and pen samples show the pattern's two colours, the fill's swapped; a class without fill or pen
// leaves its sample empty.
void CClassLegendDialog::AddSamples(int32_t row, const TXString& name) {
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
    // Unlike the two samples above, the line is set even for pen pattern 0, which gives line style
    // 0.
    model->SetItemOwnerDrawnType(row, kLineColumn, kListBrowserOwnerDrawnLine);
    model->SetItemLineStyle(row, kLineColumn, LineStyleOf(attributes.penPattern), attributes.lineWeight);
    model->SetItemPenForeColor(row, kLineColumn, attributes.penColorFore);
}

void CClassLegendDialog::OnDefaultButtonEvent() {
    // Emptied first, so that the result holds the marked rows alone and not the classes handed in
    // as well.
    fClasses.clear();
    for (const TXString& name : VWFC::VWUI::MarkedNames(fListBrowser))
        fClasses.push_back(gSDK->ClassNameToIndex(name));
    VWDialog::OnDefaultButtonEvent();
}

} // namespace Zeruzid
