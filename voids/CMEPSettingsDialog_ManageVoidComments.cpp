/*
 * Lists the comments stored on one void and lets the current owner add, edit or remove entries.
 * The stored list belongs to CVoidSettings: each change is stored there first, then ReloadComments
 * refreshes both the rows and fComments. Rows run in the reverse of stored order, and CommentOfRow
 * turns a row back into a stored position. OnUpdateUI sets the buttons from fComments, while
 * PB_Events tests ownership again on a fresh read before an edit or removal.
 */
#include "voids/CMEPSettingsDialog_ManageVoidComments.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"
#include "services/UtilityTime.h"
#include "voids/CMEPSettingsDialog_NewComment.h"

namespace VWFC::VWUI {

using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sOwner;
using VWFC::Definitions::sVoidComment;

namespace {

constexpr int16_t kListWidth = 75;
constexpr int16_t kListHeight = 15;

// The comment list's columns: title (also the key the column goes by) and width.
struct SCommentColumn {
    const char* key;
    int16_t width;
};
constexpr SCommentColumn kColumns[] = {{"param_Date", 100}, {"param_owner", 50}, {"param_Comment", 300}};

} // namespace

// fOwners has to be declared ahead of fCurrentOwner, because members are initialised in
// declaration order and the lookup works on the filled list.
CMEPSettingsDialog_ManageVoidComments::CMEPSettingsDialog_ManageVoidComments(MCObjectHandle voidObject)
    : fVoid(voidObject), fOwners(CVoidSettings::GetOwners()), fCurrentOwner(sOwner::GetOwner(fOwners, "")) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "VoidComments");
}

bool CMEPSettingsDialog_ManageVoidComments::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("Global", "param_ManageComments"), false) ||
        !fList.CreateControl(this, kListWidth, kListHeight) ||
        !CreateListButtons(*this, fAddButton, fEditButton, fDuplicateButton, fRemoveButton))
        return false;
    if (!AddFirstGroupControl(&fList) || !AddBelowControl(&fList, &fAddButton) ||
        !AddRightControl(&fAddButton, &fEditButton) || !AddRightControl(&fEditButton, &fRemoveButton))
        return false;
    for (const TControlID item : {kAdd, kEdit, kDuplicate, kRemove})
        AddEventHandler(item, [this](TControlID control, VWDialogEventArgs&) { PB_Events(control); });
    return true;
}

void CMEPSettingsDialog_ManageVoidComments::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // Sorting stays off because CommentOfRow derives the comment from the row number alone; in a
    // reordered list, edits and removals would reach the wrong comment.
    fList.EnableSorting(false);
    fList.EnableSingleLineSelection(true);
    for (const SCommentColumn& column : kColumns) {
        const TXString title = TXResStr("Global", column.key);
        fList.GetColumn(fList.AddColumn(title, column.width)).SetColumnKey(title);
    }
    ReloadComments();
}

void CMEPSettingsDialog_ManageVoidComments::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const std::vector<int32_t> selected = fList.GetSelectedRows();
    // Edit and Remove need exactly one selected row; with none or several, shown is empty and both
    // buttons are disabled.
    const std::optional<size_t> shown =
        selected.size() == 1 ? CommentOfRow(selected.front(), fComments.size()) : std::nullopt;
    const bool own = shown && IsOwn(fComments[*shown]);
    fEditButton.Enable(own);
    fRemoveButton.Enable(own);
}

void CMEPSettingsDialog_ManageVoidComments::PB_Events(TControlID item) {
    if (item == kAdd) {
        AddComment();
        return;
    }
    const std::vector<int32_t> selected = fList.GetSelectedRows();
    if (selected.empty())
        return;
    std::vector<sVoidComment> comments = CVoidSettings::GetComments(fVoid);
    // The position is worked out against the list just read, not fComments, so that index and list
    // belong together when erasing or replacing.
    const std::optional<size_t> index = CommentOfRow(selected.back(), comments.size());
    if (!index || !IsOwn(comments[*index]))
        return;
    if (item == kRemove) {
        comments.erase(comments.begin() + std::ptrdiff_t(*index));
        CVoidSettings::SetComments(fVoid, comments);
        ReloadComments();
    } else if (item == kEdit) {
        EditComment(comments, *index);
    }
}

void CMEPSettingsDialog_ManageVoidComments::AddComment() {
    CMEPSettingsDialog_NewComment editor(fCurrentOwner, sVoidComment{});
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    const sVoidComment comment = editor.Get();
    // A confirmed comment that still has no date is dropped, and the list is left as it was.
    if (comment.date == sVoidComment::kNoDate)
        return;
    CVoidSettings::AddComment(fVoid, comment);
    ReloadComments();
}

void CMEPSettingsDialog_ManageVoidComments::EditComment(std::vector<sVoidComment>& comments, size_t index) {
    CMEPSettingsDialog_NewComment editor(fCurrentOwner, comments[index]);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    comments[index] = editor.Get();
    CVoidSettings::SetComments(fVoid, comments);
    ReloadComments();
}

void CMEPSettingsDialog_ManageVoidComments::ReloadComments() {
    // Old rows go first, then the stored order is walked backwards: with three comments, position
    // 2 lands in row 0 and position 0 in row 2. Items 1 and 2 follow the column order in kColumns.
    fList.DeleteAllRows();
    fComments = CVoidSettings::GetComments(fVoid);
    for (auto comment = fComments.rbegin(); comment != fComments.rend(); ++comment) {
        const int32_t row = fList.AddRow(Utility::GetTimeString(comment->date, "%Y-%m-%d"));
        fList.GetItem(row, 1).SetItemText(OwnerName(*comment));
        fList.GetItem(row, 2).SetItemText(comment->text);
    }
}

bool CMEPSettingsDialog_ManageVoidComments::IsOwn(const sVoidComment& comment) const {
    // Two empty keys would compare equal, so the first test keeps a comment without a key from
    // counting as the current owner's.
    return !fCurrentOwner.identifier.IsEmpty() && comment.ownerIdentifier == fCurrentOwner.identifier;
}

std::optional<size_t> CMEPSettingsDialog_ManageVoidComments::CommentOfRow(int32_t row, size_t count) {
    if (row < 0 || size_t(row) >= count)
        return std::nullopt;
    // With 5 comments, row 0 gives 4 and row 4 gives 0; row 5 was turned away above.
    return count - 1 - size_t(row);
}

TXString CMEPSettingsDialog_ManageVoidComments::OwnerName(const sVoidComment& comment) {
    // An empty key would stand for the running installation and sign the comment with the current owner.
    if (comment.ownerIdentifier.IsEmpty())
        return sOwner{comment.ownerIdentifier, comment.ownerName, comment.ownerCompany}.GetDisplayName();
    return sOwner::GetOwner(fOwners, comment.ownerIdentifier).GetDisplayName();
}

} // namespace VWFC::VWUI
