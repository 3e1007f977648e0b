#pragma once
// The path manager dialog: the switch of the drawing's chooser overrides, the project folder (picked with
// the host's folder chooser only) and one list row per chooser with its override: enabled or not, and
// managed as its own folder, the project folder or a folder below it. Edits change the manager's nodes
// at once; confirming stores them in the drawing and, with the switch on, applies the enabled overrides
// to the host's saved settings. Cancelling changes nothing.

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"
#include "services/PathManager.h"

#include <array>

namespace VWFC::VWUI {

class CPathManagerDialog : public VWDialog {
public:
    // Loads the path manager, which creates the drawing's path-manager record format when it is missing.
    CPathManagerDialog();
    ~CPathManagerDialog() override;

    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDDXInitialize() override;
    void OnDefaultButtonEvent() override;
    void DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void DispatchEvent(TControlID controlId, VWListBrowserEventArgs& eventArgs) override;
    bool CreateDialogLayout() override;

protected:
    // The folder button: the host's folder chooser sets the project folder.
    virtual void PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    // Clicks in the enabled and management columns, applied to every selected row.
    virtual void LB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    // The hidden filter field: answers the event's data and changes nothing.
    virtual int32_t Filter_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

private:
    void InitDispatchEventMapIfNeeded();
    // Cell values entered (applied to every selected row) and the management column's menu.
    void OnMyListBrowserDirectEdit(TControlID controlId, VWListBrowserEventArgs& eventArgs);
    // Which of the relative-path and folder cells of the row the user may edit, and the folder shown.
    void ManageRowInteraction(int32_t row);
    // Enabled rows in white, the others in grey.
    void ManageRowColor(int32_t row);
    void AddColumns();
    void AddNodeRow(const Zeruzid::sPathNode& node);
    // The node shown in the row; null for a row without node.
    Zeruzid::sPathNode* NodeOfRow(int32_t row);
    // The management mode named by the text, -1 for none; the name of a mode, empty for an unknown one.
    int32_t ModeOfName(const TXString& name) const;
    TXString NameOfMode(int32_t mode) const;

    VWCheckButtonCtrl fOverridesSwitch{3};
    VWGroupBoxCtrl fProjectFolderGroup{4};
    VWEditTextCtrl fProjectFolderField{5};
    VWPushButtonCtrl fFolderButton{6};
    VWListBrowserCtrl fNodeList{7};
    VWSearchBoxCtrl fFilterField{8};
    Zeruzid::cPathManager fPathManager;
    int32_t fNoImage = -1;
    int32_t fYesImage = -1;
    std::array<TXString, 3> fModeNames;
    TXString fFilterText;
    bool fEventMapReady = false;
};

} // namespace VWFC::VWUI
