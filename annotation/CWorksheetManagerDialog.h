#pragma once
// The worksheet export's dialog: the worksheets of the drawing (sorted by name, several may be chosen), where
// they go (the sheets of one workbook, or one workbook per worksheet in a folder) and what is written. The
// options, the target and the chosen names are kept between runs, and only when the user confirms.

#include "frame/CSelectFromListDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CWorksheetManagerDialog : public CSelectFromListDialog {
public:
    struct SOptions {
        bool exportAsTabs = true;
        bool exportAsFiles = false;
        bool replaceData = true;
        bool includeStaticData = true;
        bool includePopupData = true;
        bool recalcBeforeExport = true;
        bool boolAsText = false;
        bool boolAsInteger = true;
    };

    CWorksheetManagerDialog();

    // The names of the rows chosen on OK, in list order.
    std::vector<TXString> GetSelectedWorksheetNames() const;
    // The workbook file (sheets of one workbook) or the folder (a workbook per worksheet).
    const TXString& GetTargetPath() const { return fTargetPath; }
    const SOptions& GetOptions() const { return fOptions; }

    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDDXInitialize() override;
    void OnDefaultButtonEvent() override;
    bool CreateDialogLayout() override;

private:
    bool CreateOptionControls();
    bool PlaceOptionControls();
    void PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    void RB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    void ChooseWorkbook();
    void ChooseFolder();
    void SetTarget(const TXString& path);

    VWRadioButtonCtrl fTabsButton{4};
    VWRadioButtonCtrl fFilesButton{5};
    VWEditTextCtrl fTargetField{6};
    VWPushButtonCtrl fTargetButton{7};
    VWGroupBoxCtrl fExportAsGroup{8};
    VWCheckButtonCtrl fReplaceBox{9};
    VWCheckButtonCtrl fPopupBox{10};
    VWCheckButtonCtrl fStaticBox{11};
    VWCheckButtonCtrl fRecalcBox{12};
    VWGroupBoxCtrl fDataGroup{13};
    VWGroupBoxCtrl fTargetGroup{14};
    VWGroupBoxCtrl fBooleansGroup{15};
    VWRadioButtonCtrl fBoolTextButton{16};
    VWRadioButtonCtrl fBoolIntegerButton{17};

    TXString fTargetPath;
    SOptions fOptions;
    std::vector<TXString> fPreviousSelection;
};

} // namespace VWFC::VWUI
