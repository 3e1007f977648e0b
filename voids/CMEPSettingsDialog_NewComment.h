#pragma once
// Enters or edits the text of one void comment, showing the owner it is written under. OK needs a text and an
// owner with an identifier; it then signs the comment with the owner and dates it now. The status-change flag
// and the status pass through. The dialog stores nothing: its opener stores what Get answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"
#include "voids/VoidSettings.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewComment : public VWDialog {
public:
    CMEPSettingsDialog_NewComment(const VWFC::Definitions::sOwner& owner,
                                  const VWFC::Definitions::sVoidComment& comment);

    // The comment as confirmed; the given one until OK.
    VWFC::Definitions::sVoidComment Get() const { return fComment; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kOwnerLabel = 3, kOwnerField = 4, kCommentLabel = 5, kCommentField = 6 };

private:
    VWFC::Definitions::sOwner fOwner;
    VWFC::Definitions::sVoidComment fComment;

    VWStaticTextCtrl fOwnerLabel{kOwnerLabel};
    VWEditTextCtrl fOwnerField{kOwnerField};
    VWStaticTextCtrl fCommentLabel{kCommentLabel};
    VWEditTextCtrl fCommentField{kCommentField};
};

} // namespace VWFC::VWUI
