#pragma once
// The comments of one void, newest first: date, owner and text. The person running the host (the current
// owner) adds comments and edits or removes their own; another owner's comment stays as it is. Every change
// is stored at once with CVoidSettings, recorded in the undo event the caller has open, so that Cancel keeps
// what was stored; the caller refills its lists only after OK (1). A duplicate button is made with the others
// but neither placed nor handled.
//
// Calling order: construct, RunDialogLayout.

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"
#include "voids/VoidSettings.h"

#include <optional>
#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageVoidComments : public VWDialog {
public:
    // Reads the document's owners and finds (or adds) the current owner among them.
    explicit CMEPSettingsDialog_ManageVoidComments(MCObjectHandle voidObject);

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;

    enum EControl : TControlID { kAdd = 7, kEdit = 8, kDuplicate = 9, kRemove = 10, kList = 38 };

private:
    void PB_Events(TControlID item);
    void AddComment();
    // Runs the new-comment dialog on one of the current owner's comments and stores what it confirms in the
    // comment's place.
    void EditComment(std::vector<VWFC::Definitions::sVoidComment>& comments, size_t index);
    void ReloadComments();
    // Whether the comment is signed by the current owner; never when the installation has no key.
    bool IsOwn(const VWFC::Definitions::sVoidComment& comment) const;
    // The position among `count` stored comments of the comment that the row shows, the newest in row 0.
    static std::optional<size_t> CommentOfRow(int32_t row, size_t count);
    // The name shown for the comment's owner: that of the listed owner (added when not yet listed), the
    // comment's own texts for a comment without an owner key.
    TXString OwnerName(const VWFC::Definitions::sVoidComment& comment);

    MCObjectHandle fVoid;
    std::vector<VWFC::Definitions::sOwner> fOwners;
    VWFC::Definitions::sOwner fCurrentOwner;
    std::vector<VWFC::Definitions::sVoidComment> fComments; // as last listed, in stored order

    VWListBrowserCtrl fList{kList};
    VWImageButtonCtrl fAddButton{kAdd};
    VWImageButtonCtrl fEditButton{kEdit};
    VWImageButtonCtrl fDuplicateButton{kDuplicate};
    VWImageButtonCtrl fRemoveButton{kRemove};
};

} // namespace VWFC::VWUI
