#pragma once
// The symbol chooser: the symbol folders of the drawing in a list with the number of symbols in each (all,
// and those matching the filter text), a thumbnail pop-up of the symbols of the chosen folder, and the
// filter. It offers the symbol definitions of a host resource list, those the drawing does not hold yet
// in a row of their own, and imports the chosen one when the drawing lacks it. The caller treats result 1
// as OK and then reads GetValue. Nothing of the module constructs it.

#include "host/Filing.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CChooseSymbolDialog : public VWDialog {
public:
    using EFolderSpecifier = VazavaZerev::Filing::EFolderSpecifier;

    // The host's chooser title and the plug-in's "Ok" and "Cancel".
    CChooseSymbolDialog(const TXString& initialName, EFolderSpecifier folder, const TXString& subfolder);
    CChooseSymbolDialog(const TXString& title, const TXString& initialName, const TXString& okText,
                        const TXString& cancelText, EFolderSpecifier folder, const TXString& subfolder);

    // The chosen symbol's name once OK was pressed; the initial name before.
    const TXString& GetValue() const { return fResultName; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    void OnSetDownEvent() override;

private:
    // An entry of the resource list, numbered from 1.
    struct Entry {
        TXString name;
        TXString actualName;
        MCObjectHandle inDocument = nullptr;
    };

    void LoadLB_SymbolFolders();
    void TraverseFolderList(MCObjectHandle first, const TXString& indent);
    void AddCategoryRow(const TXString& text);
    // The rows of the entry's category; none for a definition outside the definition list and its folders.
    std::vector<int32_t> CategoryRows(const Entry& entry) const;
    std::vector<int32_t> RowsOfCategory(const TXString& category) const;
    TXString CategoryOf(const Entry& entry) const;
    void ShowCounts(int32_t column, const std::vector<int32_t>& counts);
    void SelectInitialRow();
    void LoadThumbnail(int32_t category);
    void Filter();
    bool MatchesFilter(const Entry& entry) const;
    void OnListEvent(TControlID, VWDialogEventArgs& args);
    void OnThumbnailEvent(TControlID, VWDialogEventArgs& args);

    VWListBrowserCtrl fList{3};
    VWThumbnailPopupCtrl fThumbnails{4};
    VWPushButtonCtrl fFilterButton{5};
    VWPushButtonCtrl fResetButton{6};
    VWEditTextCtrl fFilterText{7};

    TXString fTitle;
    TXString fInitialName;
    TXString fOkText;
    TXString fCancelText;
    EFolderSpecifier fFolder;
    TXString fSubfolder;

    int32_t fListID = -1;
    int32_t fEntryCount = 0;
    std::vector<Entry> fEntries;
    std::vector<TXString> fCategories;
    std::vector<int32_t> fTotalCounts;
    std::vector<int32_t> fFilteredCounts;
    std::vector<int32_t> fThumbnailMap;
    TXString fResultName;
};

} // namespace VWFC::VWUI
