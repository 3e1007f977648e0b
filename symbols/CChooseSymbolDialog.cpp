/*
 * Lets the user pick a symbol by folder, and names the pick only after making sure the drawing has
 * it. Set-up builds a host resource list, copies it into fEntries and fills the folder rows; a
 * list click, a category change in the pop-up or the filter then reloads the thumbnails. List row,
 * category number and the two count vectors share one index, and fThumbnailMap leads from a
 * thumbnail back to the resource list. That list has to live from set-up to set-down, because
 * thumbnails and the import on OK both go through fListID.
 */
#include "symbols/CChooseSymbolDialog.h"

#include "frame/DialogSavedValues.h"
#include "host/ISDK.h"
#include "host/SDKResources.h"
#include "host/TXResStr.h"
#include "services/UtilityResources.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

// These two numbers must equal the ids given to fFilterButton and fResetButton in the class, or
// the handlers are bound to other controls.
constexpr TControlID kFilterButton = 5;
constexpr TControlID kResetButton = 6;
// Column 0 holds the folder names, so the counts start at column 1.
constexpr int32_t kTotalColumn = 1;
constexpr int32_t kFilteredColumn = 2;
const TXString kIndentStep = "    ";

TXString DefaultTitle() {
    return TXResource("Vazavazerev/Strings/5300 Dialog Titles.vwstrings", "1");
}

// Serves both as the text of row 0 and as the category CategoryOf answers for unfiled symbols; the
// two are matched by text, so both must come from here.
TXString UnfiledText() {
    return TXResource("CWLibraryUniversal1/Strings/14544 kCWUniversalLibraryMiscStrings.vwstrings", "31");
}

// Row text and category in one, matched by text like UnfiledText.
TXString ExternalText() {
    return TXResStr("Global", "param_ExternalResource");
}

// A row's text without the indentation: the leading blanks and tabs removed.
TXString WithoutIndent(const TXString& text) {
    size_t start = 0;
    while (text.GetAt(start) == u' ' || text.GetAt(start) == u'\t')
        ++start;
    return text.Mid(start);
}

// A saved column width, the default when none or no whole number is saved.
int16_t SavedWidth(const VWDialog& dialog, const TXString& key, int16_t defaultWidth) {
    const TXString saved = ReadDialogValue(dialog, key, TXString::ToStringInt(defaultWidth));
    return saved.IsInteger() ? int16_t(std::clamp<int64_t>(saved.atoi64(), 0, INT16_MAX)) : defaultWidth;
}

bool IsSymbolDefinition(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::SymbolDefinition;
}

} // namespace

CChooseSymbolDialog::CChooseSymbolDialog(const TXString& initialName, EFolderSpecifier folder,
                                         const TXString& subfolder)
    : CChooseSymbolDialog(DefaultTitle(), initialName, TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"),
                          folder, subfolder) {}

CChooseSymbolDialog::CChooseSymbolDialog(const TXString& title, const TXString& initialName,
                                         const TXString& okText, const TXString& cancelText,
                                         EFolderSpecifier folder, const TXString& subfolder)
    : fTitle(title), fInitialName(initialName), fOkText(okText), fCancelText(cancelText), fFolder(folder),
      fSubfolder(subfolder), fResultName(initialName) {
    SetSavedSettingsTag("ChooseSymbolDialog", "ChooseSymbolDialog");
}

// Each control is created before it is placed against an earlier one, and the chain of conditions
// stops at the first failure, so the order of the tests is the order of the layout. Handlers are
// bound only once all controls exist.
bool CChooseSymbolDialog::CreateDialogLayout() {
    if (!CreateDialog(fTitle, fOkText, fCancelText, true, true, true))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    if (!fList.CreateControl(this, 50, 10) || !AddFirstGroupControl(&fList) ||
        !fThumbnails.CreateControl(this) || !AddRightControl(&fList, &fThumbnails) ||
        !fFilterText.CreateControl(this, "", 25) || !AddBelowControl(&fList, &fFilterText) ||
        !fFilterButton.CreateControl(this, TXResStr("Global", "param_Filter")) ||
        !AddRightControl(&fFilterText, &fFilterButton) ||
        !fResetButton.CreateControl(this, TXResStr("Global", "param_Reset")) ||
        !AddRightControl(&fFilterButton, &fResetButton))
        return false;
    fList.SetHelpText(TXResStr("SelectSymbol", "SelectSymbol_LB_Help"));
    fThumbnails.SetHelpText(TXResStr("SelectSymbol", "SelectSymbol_TN_Help"));
    fList.SetEdgeBinding(true, true, true, true);
    for (VWControl* control : std::initializer_list<VWControl*>{&fFilterText, &fFilterButton, &fResetButton})
        control->SetEdgeBinding(true, false, false, true);
    fThumbnails.SetEdgeBinding(false, true, true, false);

    AddEventHandler(kFilterButton, [this](TControlID, VWDialogEventArgs&) { Filter(); });
    // Emptying the text and filtering again makes the filtered counts equal the totals, since an
    // empty filter lets each entry pass.
    AddEventHandler(kResetButton, [this](TControlID, VWDialogEventArgs&) {
        fFilterText.SetText("");
        Filter();
    });
    AddEventHandler(fList.GetControlID(),
                    [this](TControlID control, VWDialogEventArgs& args) { OnListEvent(control, args); });
    AddEventHandler(fThumbnails.GetControlID(),
                    [this](TControlID control, VWDialogEventArgs& args) { OnThumbnailEvent(control, args); });
    return true;
}

void CChooseSymbolDialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // The host numbers the list from 1 and fEntries from 0, so number n is fEntries[n - 1].
    // LoadThumbnail and OnDefaultButtonEvent depend on this, so no entry may be left out here, not
    // even one without an actual name.
    fListID = gSDK->BuildResourceList(kResourceType_SymbolDefinition, fFolder, fSubfolder, fEntryCount);
    fEntries.clear();
    for (int32_t number = 1; number <= fEntryCount; ++number)
        fEntries.push_back({gSDK->GetNameFromResourceList(fListID, number),
                            gSDK->GetActualNameFromResourceList(fListID, number),
                            gSDK->GetResourceInDocument(fListID, number)});

    fList.EnableSorting(false);
    fList.EnableSingleLineSelection(true);
    fList.ShowColumnLines(true);
    fList.EnableClickAllDataChange(false);
    fList.EnableDragAndDrop(false);
    fList.EnableUpdates(true);
    // Both count columns share one saved width; OnSetDownEvent stores that of column 1 for the
    // two.
    const int16_t countWidth = SavedWidth(*this, "LB_COL2_WIDTH", 50);
    fList.AddColumn(TXResStr("SelectSymbol", "Dialog_LB_Col1"), SavedWidth(*this, "LB_COL1_WIDTH", 250));
    fList.AddColumn(TXResStr("Global", "param_Nr"), countWidth);
    fList.AddColumn(TXResStr("Global", "param_Nr"), countWidth);

    // Has to run before SetCategories, as it fills fCategories, and after the columns are added,
    // as it writes counts into them.
    LoadLB_SymbolFolders();
    fThumbnails.SetCategories(fTitle, fCategories, 0);
    LoadThumbnail(0);
}

// The only place that adds a row. It extends the list, the categories and both count vectors
// together, which keeps one index valid for all four.
void CChooseSymbolDialog::AddCategoryRow(const TXString& text) {
    fList.AddRow(text);
    fCategories.push_back(text);
    fTotalCounts.push_back(0);
    fFilteredCounts.push_back(0);
}

// Rebuilds the rows from nothing: the unfiled row first, then the folder tree, then, if needed,
// the row for symbols the drawing lacks. Counting comes after the folder rows, because an entry is
// counted only in rows that already exist.
void CChooseSymbolDialog::LoadLB_SymbolFolders() {
    fList.EnableUpdates(false);
    fList.DeleteAllRows();
    fCategories.clear();
    fTotalCounts.clear();
    fFilteredCounts.clear();
    AddCategoryRow(UnfiledText());
    TraverseFolderList(gSDK->FirstDefinition(), kIndentStep);
    fList.SelectRow(0);

    bool externalRow = false;
    for (const Entry& entry : fEntries) {
        // Entries without an actual name are left out of the totals here and of the filtered
        // counts in Filter, so the two columns stay comparable.
        if (entry.actualName.IsEmpty())
            continue;
        // The external row is added at the first entry that needs it, before that entry is
        // counted, and only once. A drawing with 3 folders has rows 0 to 3, so the external row
        // becomes row 4; with no such entry it does not appear.
        if (!entry.inDocument && !externalRow) {
            AddCategoryRow(ExternalText());
            externalRow = true;
        }
        // Rows are found by name, so an entry whose folder name occurs twice in the tree raises
        // the count of both rows.
        for (const int32_t row : CategoryRows(entry)) {
            ++fTotalCounts[size_t(row)];
            ++fFilteredCounts[size_t(row)];
        }
    }
    ShowCounts(kTotalColumn, fTotalCounts);
    ShowCounts(kFilteredColumn, fFilteredCounts);
    SelectInitialRow();
    fList.EnableUpdates(true);
}

// Walks depth first, so subfolders follow their parent directly, one indent step deeper: a top
// folder gets 4 blanks, its subfolder 8. Objects other than folders are skipped, and a null first
// member ends the recursion.
void CChooseSymbolDialog::TraverseFolderList(MCObjectHandle first, const TXString& indent) {
    for (MCObjectHandle object = first; object; object = gSDK->NextObject(object)) {
        if (gSDK->GetObjectType(object) != ObjectKinds::SymbolFolder)
            continue;
        AddCategoryRow(indent + gSDK->GetObjectName(object));
        TraverseFolderList(gSDK->FirstMemberObj(object), indent + kIndentStep);
    }
}

// Answers the text without indentation, ready to be compared with a stripped row. A definition
// whose parent is neither the drawing header nor a symbol folder gets an empty text, which
// RowsOfCategory turns into no rows.
TXString CChooseSymbolDialog::CategoryOf(const Entry& entry) const {
    if (!entry.inDocument)
        return ExternalText();
    const MCObjectHandle parent = gSDK->ParentObject(entry.inDocument);
    if (parent == gSDK->GetDrawingHeader())
        return UnfiledText();
    if (parent && gSDK->GetObjectType(parent) == ObjectKinds::SymbolFolder)
        return gSDK->GetObjectName(parent);
    return {};
}

// The indentation is stripped from the row before the comparison, because CategoryOf answers bare
// names. An empty category never enters the loop.
std::vector<int32_t> CChooseSymbolDialog::RowsOfCategory(const TXString& category) const {
    std::vector<int32_t> rows;
    for (size_t row = 0; row < fCategories.size() && !category.IsEmpty(); ++row)
        if (WithoutIndent(fCategories[row]) == category)
            rows.push_back(int32_t(row));
    return rows;
}

std::vector<int32_t> CChooseSymbolDialog::CategoryRows(const Entry& entry) const {
    return RowsOfCategory(CategoryOf(entry));
}

void CChooseSymbolDialog::ShowCounts(int32_t column, const std::vector<int32_t>& counts) {
    for (size_t row = 0; row < counts.size(); ++row)
        fList.GetItem(int32_t(row), column).SetItemText(TXString::ToStringInt(counts[row]));
}

// The name may be empty, unknown or borne by an object of another kind; row 0 then stays selected.
// A made-up entry for the definition lets CategoryOf find its folder. If several rows bear that
// folder name, the last one is taken.
void CChooseSymbolDialog::SelectInitialRow() {
    const MCObjectHandle initial = gSDK->GetNamedObject(fInitialName);
    if (fInitialName.IsEmpty() || !IsSymbolDefinition(initial))
        return;
    const std::vector<int32_t> rows = RowsOfCategory(CategoryOf({fInitialName, fInitialName, initial}));
    if (rows.empty())
        return;
    // Row 0 was selected while the rows were loaded and has to be released first.
    fList.DeselectAll();
    fList.SelectRow(rows.back());
}

bool CChooseSymbolDialog::MatchesFilter(const Entry& entry) const {
    const TXString filter = fFilterText.GetText();
    return filter.IsEmpty() || entry.actualName.Find(filter) != TXString::npos;
}

// Shows the entries of one category and rebuilds fThumbnailMap alongside. An index outside the
// categories leaves the pop-up empty.
void CChooseSymbolDialog::LoadThumbnail(int32_t category) {
    fThumbnails.RemoveAllImages();
    fThumbnailMap.clear();
    if (category < 0 || size_t(category) >= fCategories.size())
        return;
    const TXString categoryText = WithoutIndent(fCategories[size_t(category)]);
    const TXString filter = fFilterText.GetText();
    for (size_t index = 0; index < fEntries.size(); ++index) {
        const Entry& entry = fEntries[index];
        if ((!filter.IsEmpty() && entry.name.Find(filter) == TXString::npos) ||
            CategoryOf(entry) != categoryText)
            continue;
        const int32_t image = fThumbnails.AddResourceImage(fListID, int32_t(index) + 1);
        // An image the host did not add gets no place in the map, so that position i in the map
        // stays image i in the pop-up.
        if (image < 0)
            continue;
        fThumbnailMap.push_back(int32_t(index) + 1);
        if (!fInitialName.IsEmpty() && fInitialName == entry.actualName)
            fThumbnails.SelectImage(image);
    }
    if (fThumbnails.GetImageCount() > 0 && fThumbnails.GetSelectedImage() == 0)
        fThumbnails.SelectImage(0);
}

// Recounts the filtered column only; rows and totals stay as loaded. The old counts are zeroed
// first because the loop only adds. The pop-up then goes back to category 0.
void CChooseSymbolDialog::Filter() {
    fList.EnableUpdates(false);
    std::fill(fFilteredCounts.begin(), fFilteredCounts.end(), 0);
    for (const Entry& entry : fEntries)
        if (!entry.actualName.IsEmpty() && MatchesFilter(entry))
            for (const int32_t row : CategoryRows(entry))
                ++fFilteredCounts[size_t(row)];
    ShowCounts(kFilteredColumn, fFilteredCounts);
    fList.EnableUpdates(true);
    fThumbnails.SetCategories(fTitle, fCategories, 0);
    LoadThumbnail(0);
}

void CChooseSymbolDialog::OnListEvent(TControlID, VWDialogEventArgs& args) {
    const int32_t kind = args.GetListBrowserEventType();
    if (kind != kListBrowserEvent_DataChangeAllClick && kind != kListBrowserEvent_SelectionChanged)
        return;
    // The row number is passed on as the category number, which holds because AddCategoryRow fills
    // both in step. Without exactly one selected row there is no category to show, and the pop-up
    // keeps its contents.
    const std::vector<int32_t> rows = fList.GetSelectedRows();
    if (fList.GetNumColumns() == 0 || fList.GetNumRows() == 0 || rows.size() != 1)
        return;
    fThumbnails.SetCategories(fTitle, fCategories, rows.front());
    LoadThumbnail(rows.front());
}

void CChooseSymbolDialog::OnThumbnailEvent(TControlID, VWDialogEventArgs& args) {
    if (args.GetEventData() == kThumbnailEvent_CategoryChanged)
        LoadThumbnail(fThumbnails.GetCategory());
}

// OK is available only while a thumbnail is selected, so a folder without matching symbols cannot
// be confirmed.
void CChooseSymbolDialog::OnUpdateUI() {
    EnableControl(kDefaultButtonID, fThumbnails.GetImageCount() > 0 && fThumbnails.GetSelectedImage() != -1);
    VWDialog::OnUpdateUI();
}

// Goes from the selected image to the list number and on to the entry: with a map of {2, 5}, image
// 1 gives number 5 and fEntries[4]. If no valid image is selected, fResultName keeps the initial
// name.
void CChooseSymbolDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const int32_t image = fThumbnails.GetSelectedImage();
    if (fThumbnails.GetImageCount() == 0 || image < 0 || size_t(image) >= fThumbnailMap.size())
        return;
    const int32_t number = fThumbnailMap[size_t(image)];
    const Entry& entry = fEntries[size_t(number) - 1];
    // An import is needed when the drawing lacks the definition, and also when the list shows it
    // under a name other than its actual one.
    if (!entry.inDocument || entry.name != entry.actualName)
        Utility::ImportResource(fListID, number);
    fResultName = entry.actualName;
}

// The widths are read while the list control still exists, and the resource list is released last.
// Resetting fListID to -1 leaves no stale id behind.
void CChooseSymbolDialog::OnSetDownEvent() {
    WriteDialogValue(*this, "LB_COL1_WIDTH", TXString::ToStringInt(fList.GetColumn(0).GetColumnWidth()));
    WriteDialogValue(*this, "LB_COL2_WIDTH", TXString::ToStringInt(fList.GetColumn(1).GetColumnWidth()));
    VWDialog::OnSetDownEvent();
    gSDK->DeleteResourceList(fListID);
    fListID = -1;
}

} // namespace VWFC::VWUI
