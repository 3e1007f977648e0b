/*
 * Sets up, fills and reads a two-column list in which a row's mark is kept as a choice index. The
 * columns must be set up before a row is added, because cells are reached by column position.
 * Nothing is stored here: the list browser holds the names and marks, and the marked names are
 * collected from its cells.
 */
#include "frame/MarkedNameList.h"

#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

namespace {

// Positions in the order SetUpMarkedNameList adds the columns; they hold only when the list
// browser had no columns before.
constexpr int32_t kMarkColumn = 0;
constexpr int32_t kNameColumn = 1;
// The choices of the mark column; each shows the image of the same index.
constexpr int32_t kYes = 0;
constexpr int32_t kNo = 1;

} // namespace

void SetUpMarkedNameList(VWListBrowserCtrl& listBrowser, bool singleLineSelection, int16_t nameWidth) {
    listBrowser.EnableSorting(false);
    listBrowser.EnableSingleLineSelection(singleLineSelection);
    listBrowser.ShowColumnLines(true);
    listBrowser.EnableClickAllDataChange(true);
    listBrowser.EnableDragAndDrop(false);
    listBrowser.EnableUpdates(true);
    // The order of these two calls gives the dash index 0 and the other image index 1, which must
    // stay equal to kYes and kNo.
    listBrowser.AddImageStandard(kListBrowserImageDash);
    listBrowser.AddImageStandard(kListBrowserImageInvisible);

    VWListBrowserColumn mark = listBrowser.GetColumn(listBrowser.AddColumn(
        TXResource("Vazavazerev/Strings/201 Class Column Name strings.vwstrings", "1"), 50));
    mark.SetColumnKey("LBCOL1");
    mark.SetColumnType(kListBrowserControlRadio);
    mark.SetItemDisplayType(kListBrowserDisplayImageOnly);
    mark.SetRadioColumnLines(true);
    mark.InsertColumnChoice("yes", kYes);
    mark.InsertColumnChoice("no", kNo);
    listBrowser.GetColumn(listBrowser.AddColumn(TXResStr("Global", "param_Name"), nameWidth))
        .SetColumnKey("LBCOL2");
}

int32_t AddMarkedName(VWListBrowserCtrl& listBrowser, const TXString& name, bool marked) {
    const int32_t row = listBrowser.AddRow("");
    listBrowser.GetItem(row, kMarkColumn).SetItemChoice(kNo);
    listBrowser.GetItem(row, kNameColumn).SetItemText(name);
    if (marked)
        listBrowser.GetItem(row, kMarkColumn).SetItemChoice(kYes);
    return row;
}

std::vector<TXString> MarkedNames(const VWListBrowserCtrl& listBrowser) {
    std::vector<TXString> names;
    // The mark is read back as the cell's image index, compared with a choice index: this works
    // only while images and choices share their numbering.
    for (int32_t row = 0; row < listBrowser.GetNumRows(); ++row)
        if (listBrowser.GetItem(row, kMarkColumn).GetItemImage() == kYes)
            names.push_back(listBrowser.GetItem(row, kNameColumn).GetItemText());
    return names;
}

} // namespace VWFC::VWUI
