/*
 * Lets the user pick rows from a list of texts. The constructor copies the texts, set-up turns
 * each into a row, and OK turns the selected rows back into indexes for the caller.
 */
#include "frame/CSelectFromListDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

CSelectFromListDialog::CSelectFromListDialog(const std::vector<TXString>& texts, TXString title)
    : fTexts(texts), fTitle(std::move(title)) {
    SetSavedSettingsTag("Zeruzid", "/SelectFromList");
}

bool CSelectFromListDialog::CreateDialogLayout() {
    return CreateListBrowserDialog(*this, fTitle, fListBrowser, 50, 25);
}

void CSelectFromListDialog::OnSetUpEvent() {
    fListBrowser.EnableSorting(false);
    fListBrowser.EnableSingleLineSelection(false);
    fListBrowser.ShowColumnLines(false);
    fListBrowser.EnableDragAndDrop(false);
    fListBrowser.EnableUpdates(true);
    const int32_t column = fListBrowser.AddColumn(TXResStr("Global", "param_Name"), 300);
    fListBrowser.GetColumn(column).SetColumnKey("LBCOL1");
    // With sorting off, rows stay in the order of fTexts, so row 2 is also index 2 in fTexts.
    for (const TXString& text : fTexts)
        fListBrowser.AddRow(text);
}

void CSelectFromListDialog::OnDefaultButtonEvent() {
    // Emptied first, so that a second OK on the same dialog object does not add to the earlier
    // result.
    fSelected.clear();
    for (int32_t row : fListBrowser.GetSelectedRows())
        fSelected.push_back(uint64_t(row));
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
