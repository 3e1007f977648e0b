/*
 * Lays out a dialog of labels and fields for one void comment, with the owner's display name shown
 * in a disabled field above the editable text. The constructor copies the owner and the comment,
 * the layout fills its controls from those copies, and the default button writes text, owner and
 * date into the comment's copy.
 */
#include "voids/CMEPSettingsDialog_NewComment.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"
#include "services/UtilityTime.h"

namespace VWFC::VWUI {

using VWFC::Definitions::sOwner;
using VWFC::Definitions::sVoidComment;

namespace {

constexpr int16_t kNewCommentLabelWidth = 25;
constexpr int16_t kNewCommentFieldWidth = 50;
constexpr int16_t kCommentLines = 6;

} // namespace

CMEPSettingsDialog_NewComment::CMEPSettingsDialog_NewComment(const sOwner& owner, const sVoidComment& comment)
    : fOwner(owner), fComment(comment) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewComment");
}

bool CMEPSettingsDialog_NewComment::CreateDialogLayout() {
    return CreateEditorDialog(*this, TXResStr("Global", "param_Comment"), false) &&
           fOwnerLabel.CreateControl(this, TXResStr("Global", "param_owner"), kNewCommentLabelWidth) &&
           fOwnerField.CreateControl(this, fOwner.GetDisplayName(), kNewCommentFieldWidth) &&
           fCommentLabel.CreateControl(this, TXResStr("Global", "param_Comment"), kNewCommentLabelWidth) &&
           fCommentField.CreateControl(this, fComment.text, kNewCommentFieldWidth, kCommentLines) &&
           PlaceLabelledFields(*this, {{&fOwnerLabel, &fOwnerField}, {&fCommentLabel, &fCommentField}});
}

void CMEPSettingsDialog_NewComment::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    fOwnerField.Enable(false);
}

void CMEPSettingsDialog_NewComment::OnDefaultButtonEvent() {
    // Text and owner go into fComment first because the check below reads them from there. A
    // refusal returns before the date is set and before the base class's handler runs.
    fComment.text = fCommentField.GetText();
    fComment.ownerIdentifier = fOwner.identifier;
    fComment.ownerName = fOwner.name;
    fComment.ownerCompany = fOwner.company;
    if (RefuseWithoutName(*this, fComment.text.IsEmpty() || fComment.ownerIdentifier.IsEmpty()))
        return;
    fComment.date = Utility::GetLocalTime();
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
