#pragma once
// The manage-voids dialog behind the first item of "ProvisionForVoids", in three panes. "Voids": every void
// of the document with its number, status, referenced flag, layer, size, host and latest comment; the user
// changes a status in its cell, removes a void, edits its comments, lets the view follow the selected void,
// and exports or imports the voids exchange file. "Mapping": the void definitions and mappings. "Settings":
// the current user's owner name and company, and the document's default void settings.
//
// The whole dialog is one undo event "Void Settings": statuses, comments, removed voids, default settings
// and imported data reach the document at once inside it; the definitions, the mappings and the owner are
// edited in the dialog's copies and written on OK. Cancel takes back everything.
//
// Calling order: construct, RunDialogLayout("").

#include "frame/VWListBrowserCtrlExt.h"
#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "services/DrawColors.h"
#include "voids/VoidDefinition.h"
#include "voids/VoidDescription.h"
#include "voids/VoidMappings.h"
#include "voids/VoidOwner.h"
#include "voids/VoidSettings.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageVoids : public VWUndoDialog {
public:
    // Opens the undo event, records the "VoidSettings" format, reads the mappings, the definitions and the
    // voids, records every void and its host, sets the host's highlight colour and takes the current owner.
    CMEPSettingsDialog_ManageVoids();

    bool CreateDialogLayout() override;
    void OnDDXInitialize() override {}
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    void DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) override;

    enum EControl : TControlID {
        kTabs = 3,
        kVoidsPane = 4,
        kVoidList = 6,
        kDefinitionList = 7,
        kNewDefinition = 8,
        kEditDefinition = 9,
        kDuplicateDefinition = 10,
        kRemoveDefinition = 11,
        kRemoveVoid = 12,
        kDefaultSettings = 13,
        kMappingGroup = 14,
        kVoidsGroup = 15,
        kComments = 16,
        kFocus = 20,
        kExport = 21,
        kImport = 22,
        kMappingPane = 23,
        kOwnerLabel = 24,
        kOwnerName = 25,
        kCompanyLabel = 26,
        kOwnerCompany = 27,
        kSettingsPane = 28,
        kCommentGroup = 29,
        kFiltersGroup = 30,
        kMappingList = 32,
        kRemoveMapping = 34,
        kNewMapping = 35,
    };

    // --- the "Voids" pane
    // Every void of the document, in the order the host visits them.
    void GetVoids();
    // Refills the void list from the dialog's voids; the "#" cell of entry i reads i + 1.
    void ReloadVoids();
    // The entry of the last selected row, by its "#" cell; -1 without rows, selection or voids.
    int32_t GetSelectedVoidIndex();
    // The voids exchange file: the owners and the referenced voids written to a file the user chooses; the
    // owners, comments and latest status changes of such a file merged into the document's voids.
    void ExportXML();
    void ImportXML();

    // --- the "Mapping" pane
    // Refills the mapping list; with a name, selects the mappings of that name, else the row selected
    // before (when it still exists).
    void ReloadMappings(const TXString& name);
    // Refills the definitions list grouped by discipline, the "Use" column showing the selected mapping.
    void ReloadMappingDefinitions();
    // The position among the definitions of the one in the selected row; -1 when no definition row is
    // selected.
    int32_t GetSelectedDefinitionIndex();

private:
    // The void list's columns.
    enum EVoidColumn : int32_t {
        kNumberColumn = 0, // the entry's position from 1
        kIdColumn = 1,
        kStatusColumn = 2,
        kReferencedColumn = 3,
        kLevelColumn = 4,
        kSizeColumn = 5,
        kHostColumn = 6,
        kDateColumn = 7,
        kOwnerColumn = 8,
        kCommentColumn = 9,
        kVoidColumnCount = 10,
    };

    // The void's host object; null when it names none or an object that is gone.
    static MCObjectHandle HostOf(const VWFC::VWObjects::sVoid& entry);
    bool CreateVoidsPage();
    bool CreateSettingsPage();
    // The void list's options, images and columns.
    void SetUpVoidList();
    // The stored owner entry of the current owner takes the name and company.
    void RenameCurrentOwner(const TXString& name, const TXString& company);
    void InitDispatchEventMapIfNeeded();
    // The void list (6) and, for 7 and 32, the mapping page's lists.
    void LB_Events(TControlID item, VWDialogEventArgs& eventArgs);
    // Remove (12), default settings (13), comments (16), export (21), import (22).
    void Void_Events(TControlID item, VWDialogEventArgs& eventArgs);
    // New, edit, duplicate and remove definition (8 to 11), remove and new mapping (34, 35).
    void Mapping_Events(TControlID item, VWDialogEventArgs& eventArgs);

    // The mapping page's share of the dialog's layout, set-up, update and list events.
    bool CreateMappingPage();
    void SetUpMappingPage();
    void UpdateMappingPage();
    void MappingLists_Events(TControlID item, VWDialogEventArgs& eventArgs);

    // --- the void list's rows and actions
    // Fills the row of the entry: its ten cells and their colour.
    void FillVoidRow(int32_t row, size_t index);
    // The date, owner and text of the latest comment in cells 7 to 9; empty without a comment.
    void SetCommentCells(int32_t row, const VWFC::Definitions::sVoidComment& comment,
                         const VWFC::Definitions::sOwner& owner);
    // The ten cells in the colour of the status: pending black, accepted green, rejected red, else green.
    void ColorVoidRow(int32_t row, int32_t status);
    // Clears the highlighting, then fits the view to the selected void's host (with "Focus" on) and
    // highlights the void.
    void ShowSelectedVoid(int32_t index);
    // The status the cell's image now shows, applied to the entry's void with a status comment.
    void ChangeStatus(int32_t row, int32_t index);
    // The latest comment of the entry's void into the row, signed as the comment itself is.
    void UpdateComment(int32_t row, int32_t index);
    // Each does nothing for the index -1 (no void chosen).
    // Deletes the entry's void (a wall host regenerated without it) and refills the list.
    void RemoveVoid(int32_t index);
    // The comments dialog of the entry's void; the list refilled after OK.
    void EditComments(int32_t index);
    // The document's void settings; after OK the voids that follow them are regenerated.
    void EditDefaultSettings();

    std::vector<VWFC::VWObjects::sVoid> fVoids;
    std::vector<VWFC::Definitions::sVoidDefinition> fDefinitions;
    std::vector<VWFC::Definitions::sVoidMap> fMappings;
    std::vector<VWFC::Definitions::sOwner> fOwners;
    VWFC::Definitions::sOwner fCurrentOwner;

    // Eight-bit colours spread over sixteen bits (255 becomes 65535).
    const TRGBColor fGreen{0, 128 * 257, 18 * 257};
    const TRGBColor fRed{255 * 257, 0, 0};
    const TRGBColor fBlack{0, 0, 0};
    CDrawColorManagement fColors;

    // List-browser images of the void list: statuses (rejected, pending, accepted) and the referenced flag.
    int32_t fRejectedImage = -1;
    int32_t fPendingImage = -1;
    int32_t fAcceptedImage = -1;
    int32_t fNotReferencedImage = -1;
    int32_t fReferencedImage = -1;
    // The choices of the definitions list's "Use" column.
    int32_t fUseNone = -1;
    int32_t fUseHost = -1;
    int32_t fUseCollider = -1;
    bool fEventMapReady = false;

    VWTabCtrl fTabs{kTabs};
    VWTabPaneCtrl fVoidsPane{kVoidsPane};
    VWTabPaneCtrl fMappingPane{kMappingPane};
    VWTabPaneCtrl fSettingsPane{kSettingsPane};
    VWGroupBoxCtrl fVoidsGroup{kVoidsGroup};
    VWCheckButtonCtrl fFocus{kFocus};
    VWListBrowserCtrlExt fVoidList{kVoidList};
    VWImageButtonCtrl fCommentsButton{kComments};
    VWImageButtonCtrl fRemoveVoidButton{kRemoveVoid};
    VWImageButtonCtrl fExportButton{kExport};
    VWImageButtonCtrl fImportButton{kImport};
    VWGroupBoxCtrl fCommentGroup{kCommentGroup};
    VWStaticTextCtrl fOwnerLabel{kOwnerLabel};
    VWEditTextCtrl fOwnerName{kOwnerName};
    VWStaticTextCtrl fCompanyLabel{kCompanyLabel};
    VWEditTextCtrl fOwnerCompany{kOwnerCompany};
    VWPushButtonCtrl fDefaultSettingsButton{kDefaultSettings};

    VWGroupBoxCtrl fMappingGroup{kMappingGroup};
    VWListBrowserCtrlExt fMappingList{kMappingList};
    VWImageButtonCtrl fNewMappingButton{kNewMapping};
    VWImageButtonCtrl fRemoveMappingButton{kRemoveMapping};
    VWGroupBoxCtrl fFiltersGroup{kFiltersGroup};
    VWListBrowserCtrlExt fDefinitionList{kDefinitionList};
    VWImageButtonCtrl fNewDefinitionButton{kNewDefinition};
    VWImageButtonCtrl fEditDefinitionButton{kEditDefinition};
    VWImageButtonCtrl fDuplicateDefinitionButton{kDuplicateDefinition};
    VWImageButtonCtrl fRemoveDefinitionButton{kRemoveDefinition};
};

} // namespace VWFC::VWUI
