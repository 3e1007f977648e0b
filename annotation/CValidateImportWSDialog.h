#pragma once
// The review of one database read from a workbook, before the import writes it: one list row per object
// row, with the drawing's current value beside the imported one in every editable column, and filters that
// hide what did not change. The user accepts (OK) or rejects (Cancel) the database's changes as a whole;
// the dialog itself changes nothing in the drawing. It also holds the import's options, kept in the user's
// saved settings and saved only when the user accepts.

#include "annotation/WorkbookLayout.h"
#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"

#include <array>

namespace VWFC::VWUI {

class CValidateImportWSDialog : public VWDialog {
public:
    using cVirtualDatabase = Zeruzid::cWorksheetManager::cVirtualDatabase;
    using cVirtualHeader = Zeruzid::cWorksheetManager::cVirtualHeader;

    // Keeps the copy of the database and reads the options saved by the last accepted review.
    explicit CValidateImportWSDialog(cVirtualDatabase database);

    bool CreateDialogLayout() override;
    void OnDDXInitialize() override;
    void OnSetUpEvent() override;
    // Confirms, then saves every option.
    void OnDefaultButtonEvent() override;

    // The three filters changed: the list is built again at once.
    void RB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    // Fills the list from the database, as the filters allow.
    void SetupListbrowser();
    // The key column and a column with a refused cell are always shown, other read-only columns unless they
    // are hidden; any other column when
    // it changed, a cell of it was refused, or unchanged columns are not hidden. A row is shown when a cell
    // of it changed or was refused, or unchanged rows are not hidden; a refused cell shows its reason in red.
    bool IsVisibleColumn(const cVirtualHeader& column) const;

    bool GetRecalcAfterImport() const { return fOptions[kRecalcAfterImport]; }

private:
    enum EOption : size_t {
        kHideUnchangedRows,
        kHideUnchangedColumns,
        kHideReadOnlyColumns,
        kAttachMissingRecords,
        kCreateMissingRecords,
        kCreateMissingFields,
        kRecalcAfterImport,
        kOptionCount
    };

    // Adds a list column of the database column's title (its formula when it has none) and field name.
    void AddListColumn(const cVirtualHeader& column, int32_t headerJustification);
    // Fills the list cells of one database cell from the list column given; answers the next list column.
    int32_t FillCells(int32_t row, int32_t listColumn, const cVirtualHeader& column,
                      const Zeruzid::cWorksheetManager::cVirtualCell& cell);

    VWListBrowserCtrl fListBrowser{3};
    VWCheckButtonCtrl fHideUnchangedRows{4};
    VWCheckButtonCtrl fHideUnchangedColumns{5};
    VWCheckButtonCtrl fHideReadOnlyColumns{6};
    VWGroupBoxCtrl fFiltersGroup{7};
    VWGroupBoxCtrl fDatabaseGroup{8};
    VWGroupBoxCtrl fSettingsGroup{9};
    VWCheckButtonCtrl fAttachMissingRecords{10};
    VWCheckGroupBoxCtrl fCreateMissingRecords{11};
    VWCheckButtonCtrl fCreateMissingFields{12};
    VWCheckButtonCtrl fRecalcAfterImport{13};

    cVirtualDatabase fDatabase;
    std::array<bool, kOptionCount> fOptions{};
};

} // namespace VWFC::VWUI
