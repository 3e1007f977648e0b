// The manage-voids dialog's void list: its rows, the selected void, and what the user does to a void from
// the list and its buttons.
#include "voids/CMEPSettingsDialog_ManageVoids.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/VWWallObj.h"
#include "services/UtilityTime.h"
#include "services/UtilityView.h"
#include "voids/CMEPSettingsDialog_ManageVoidComments.h"
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"
#include "voids/VWVoidObj.h"

namespace VWFC::VWUI {

using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sOwner;
using VWFC::Definitions::sVoidComment;
using VWFC::VWObjects::sVoid;
using VWFC::VWObjects::VWVoidObj;

namespace {

// Every void of every layer, those held by walls and other containers included.
constexpr int16_t kAllVoidsTraversal = TraversalOptions::AllDrawing | TraversalOptions::DescendEverywhere;

TXString LengthText(double length) {
    return gSDK->MeasureToText(length, EMeasureKind::Dimension);
}

// Width and height for rectangular and oval voids, the diameter for round ones, nothing for another shape.
TXString SizeText(const sVoid& entry) {
    switch (entry.shape) {
    case MEP::kRound:
        return LengthText(entry.grossWidth);
    case MEP::kRectangular:
    case MEP::kOval:
        return LengthText(entry.grossWidth) + " x " + LengthText(entry.grossHeight);
    default:
        return "";
    }
}

// What the host object is: a wall, a plug-in object by its universal name, a record format by the name
// shown for it, anything else by its object type.
TXString HostText(MCObjectHandle host) {
    // A void without a host, or whose host is gone, arrives here as null and gets an empty cell.
    if (!host)
        return "";
    const ObjectKind kind = gSDK->GetObjectType(host);
    if (kind == ObjectKinds::Wall)
        return "Wall";
    if (kind == ObjectKinds::Parametric)
        return gSDK->GetParametricName(host);
    if (kind == ObjectKinds::RecordFormat) {
        const TXString localized = gSDK->GetFormatLocalizedName(host);
        // A format without a localized name is shown under its object name instead of as a blank.
        return localized.IsEmpty() ? gSDK->GetObjectName(host) : localized;
    }
    return TXString::ToStringInt(kind);
}

// The owner as the comment signs it.
sOwner SignerOf(const sVoidComment& comment) {
    // Built from the texts stored in the comment, without a search in fOwners, so it also works
    // for a signer that the document's owner list does not hold.
    return {comment.ownerIdentifier, comment.ownerName, comment.ownerCompany};
}

} // namespace

void CMEPSettingsDialog_ManageVoids::GetVoids() {
    // Emptied first so that a repeated call, as after an import, does not keep earlier entries.
    // The "#" cells point into this vector, so ReloadVoids has to follow once the list has been
    // filled.
    fVoids.clear();
    VWVoidObj::GetAll(fVoids, kAllVoidsTraversal);
}

void CMEPSettingsDialog_ManageVoids::ReloadVoids() {
    fVoidList.DeleteAllRows();
    // Others may have added owners since the last fill (the comments dialog, an import).
    fOwners = CVoidSettings::GetOwners();
    for (size_t index = 0; index < fVoids.size(); ++index) {
        const int32_t row = fVoidList.AddRow("");
        // The list was just emptied, so row and index run together here, and the number remains
        // tied to the entry when the user sorts the rows.
        fVoidList.GetItem(row, kNumberColumn).SetItemText(TXString::ToStringInt(int64_t(row) + 1));
        FillVoidRow(row, index);
    }
}

void CMEPSettingsDialog_ManageVoids::FillVoidRow(int32_t row, size_t index) {
    // The "#" cell is left to the caller. The rest is read from the entry, except for the comment,
    // which is taken from the void object itself and so is current even when the entry is older.
    const sVoid& entry = fVoids[index];
    fVoidList.GetItem(row, kIdColumn).SetItemText(TXString::ToStringInt(entry.id));
    fVoidList.GetItem(row, kStatusColumn).SetItemChoice(entry.status);
    fVoidList.GetItem(row, kReferencedColumn).SetItemChoice(entry.referenced ? 1 : 0);
    fVoidList.GetItem(row, kLevelColumn).SetItemText(entry.layer ? gSDK->GetObjectName(entry.layer) : "");
    fVoidList.GetItem(row, kSizeColumn).SetItemText(SizeText(entry));
    fVoidList.GetItem(row, kHostColumn).SetItemText(HostText(HostOf(entry)));
    const sVoidComment latest = CVoidSettings::GetLatestComment(entry.object);
    // A comment without an owner key is signed by its texts alone: the empty key would name the current
    // owner.
    const bool signedByItself = entry.referenced || latest.ownerIdentifier.IsEmpty();
    // Without a comment the three cells stay as the new row left them. For a void that is not
    // referenced, an owner key is looked up in fOwners, so a renamed owner appears under the
    // present name; a referenced void shows the name kept in the comment.
    if (latest.date != sVoidComment::kNoDate)
        SetCommentCells(row, latest,
                        signedByItself ? SignerOf(latest)
                                       : sOwner::GetOwner(fOwners, latest.ownerIdentifier));
    ColorVoidRow(row, entry.status);
}

void CMEPSettingsDialog_ManageVoids::SetCommentCells(int32_t row, const sVoidComment& comment,
                                                     const sOwner& owner) {
    // UpdateComment calls this without checking for a comment, so an undated one has to blank all
    // three cells rather than leave old text behind.
    const bool dated = comment.date != sVoidComment::kNoDate;
    fVoidList.GetItem(row, kDateColumn)
        .SetItemText(dated ? Utility::GetTimeString(comment.date, "%Y-%m-%d") : "");
    fVoidList.GetItem(row, kOwnerColumn).SetItemText(dated ? owner.GetDisplayName() : "");
    fVoidList.GetItem(row, kCommentColumn).SetItemText(dated ? comment.text : "");
}

void CMEPSettingsDialog_ManageVoids::ColorVoidRow(int32_t row, int32_t status) {
    // Pending and rejected are tested by name and everything else falls to green, so a status
    // added later would look accepted until it gets its own case.
    const TRGBColor& color = status == MEP::kPending ? fBlack : status == MEP::kRejected ? fRed : fGreen;
    for (int32_t column = 0; column < kVoidColumnCount; ++column)
        fVoidList.GetItem(row, column).SetItemTextColor(color);
}

int32_t CMEPSettingsDialog_ManageVoids::GetSelectedVoidIndex() {
    const std::vector<int32_t> selected = fVoidList.GetSelectedRows();
    if (fVoidList.GetNumRows() == 0 || selected.empty() || fVoids.empty())
        return -1;
    // The row number cannot serve as index because the list can be sorted. If the void at index 4
    // is sorted to the top, its row is 0 but its cell still reads "5", and 5 - 1 gives 4 again.
    const int32_t index = fVoidList.GetItem(selected.back(), kNumberColumn).GetItemText().atoi() - 1;
    // Text without a number reads as 0 and becomes -1, which the callers take as no void; a number
    // beyond the vector is turned into -1 as well.
    return index >= 0 && size_t(index) < fVoids.size() ? index : -1;
}

void CMEPSettingsDialog_ManageVoids::LB_Events(TControlID item, VWDialogEventArgs& eventArgs) {
    if (item != kVoidList) {
        MappingLists_Events(item, eventArgs);
        return;
    }
    const int32_t event = eventArgs.GetListBrowserEventType();
    if (event != kListBrowserEvent_SelectionChanged && event != kListBrowserEvent_DataChangeClick &&
        event != kListBrowserEvent_DataChangeAllClick)
        return;
    const int32_t index = GetSelectedVoidIndex();
    // Runs for all three events and also for -1, so that losing the selection removes the old
    // highlight.
    ShowSelectedVoid(index);
    // From here on only a click that changed a status cell counts; a change-all click ends here
    // and alters no status.
    if (index == -1 || event != kListBrowserEvent_DataChangeClick ||
        eventArgs.GetListBrowserColumn() != kStatusColumn)
        return;
    const std::vector<int32_t> selected = fVoidList.GetSelectedRows();
    // The index belongs to the last selected row. Without this comparison, a click in another row
    // would give its status to the wrong void.
    if (eventArgs.GetListBrowserRow() == selected.back())
        ChangeStatus(selected.back(), index);
}

void CMEPSettingsDialog_ManageVoids::ShowSelectedVoid(int32_t index) {
    // Cleared before the test for -1, so at most the void chosen now stays highlighted by this
    // dialog.
    gSDK->ClearToolHighlighting();
    if (index == -1)
        return;
    const sVoid& entry = fVoids[size_t(index)];
    // The view moves only with the box ticked and a host found; a void without a host is still
    // highlighted, in the view as it is.
    if (fFocus.GetState())
        if (const MCObjectHandle host = HostOf(entry))
            Utility::FocusOnObjects({host}, false);
    gSDK->HighlightObject(entry.object);
}

void CMEPSettingsDialog_ManageVoids::ChangeStatus(int32_t row, int32_t index) {
    // The click has already changed the cell, so its image tells the new status. It is translated
    // through the image numbers kept by SetUpVoidList, and an unknown image changes nothing.
    const int32_t image = fVoidList.GetItem(row, kStatusColumn).GetItemImage();
    MEP::eStatus status;
    if (image == fRejectedImage)
        status = MEP::kRejected;
    else if (image == fPendingImage)
        status = MEP::kPending;
    else if (image == fAcceptedImage)
        status = MEP::kAccepted;
    else
        return;
    sVoid& entry = fVoids[size_t(index)];
    CUndoSupport undo;
    // The void is recorded before SetStatus touches it, then regenerated with the new status.
    undo.AddBothSwapObject(entry.object);
    VWVoidObj(entry.object).SetStatus(status, true);
    gSDK->ResetObject(entry.object);
    // The entry is a copy of the void's data and has to follow by hand, or the next ReloadVoids
    // would show the old status.
    entry.status = status;
    // Must come after SetStatus, which adds the status comment that is read back here. Updating
    // this one row avoids refilling the list.
    UpdateComment(row, index);
    ColorVoidRow(row, status);
}

void CMEPSettingsDialog_ManageVoids::UpdateComment(int32_t row, int32_t index) {
    const sVoidComment latest = CVoidSettings::GetLatestComment(fVoids[size_t(index)].object);
    SetCommentCells(row, latest, SignerOf(latest));
}

void CMEPSettingsDialog_ManageVoids::Void_Events(TControlID item, VWDialogEventArgs&) {
    switch (item) {
    case kRemoveVoid:
        // The index is worked out at the moment of the click; with nothing selected it is -1,
        // which RemoveVoid ignores, as EditComments does below.
        RemoveVoid(GetSelectedVoidIndex());
        break;
    case kDefaultSettings:
        EditDefaultSettings();
        break;
    case kComments:
        EditComments(GetSelectedVoidIndex());
        break;
    case kExport:
        ExportXML();
        break;
    case kImport:
        ImportXML();
        break;
    default:
        break;
    }
}

void CMEPSettingsDialog_ManageVoids::RemoveVoid(int32_t index) {
    if (index == -1)
        return;
    // Both handles are copied out first because the entry is erased before the host is used for
    // the last time.
    const MCObjectHandle voidObject = fVoids[size_t(index)].object;
    const MCObjectHandle host = HostOf(fVoids[size_t(index)]);
    CUndoSupport undo;
    // The host is recorded while the void is still in place, so that undo can bring back both.
    if (host)
        undo.AddBothSwapObject(host);
    gSDK->ClearToolHighlighting();
    // Only the state before is recorded, as the void has no state after its deletion. The
    // highlight is cleared above while the object still exists.
    undo.AddBeforeSwapObject(voidObject);
    gSDK->DeleteObject(voidObject);
    fVoids.erase(fVoids.begin() + index);
    // A wall is regenerated after the deletion so that its shape no longer takes the void into
    // account.
    if (VWFC::VWObjects::VWWallObj::IsWallObject(host))
        gSDK->ResetObject(host);
    // Erasing moves the later entries down, so the numbers have to be written anew: with the third
    // of five voids removed, numbers 4 and 5 become 3 and 4.
    ReloadVoids();
}

void CMEPSettingsDialog_ManageVoids::EditDefaultSettings() {
    // Null selects the document's settings instead of those of one void.
    CMEPSettingsDialog_ManageVoidSettings settings(nullptr);
    if (settings.RunDialogLayout("") != kDialogResult_OK)
        return;
    CUndoSupport undo;
    for (sVoid& entry : fVoids) {
        // A void with its own settings does not depend on the document's and is left alone.
        if (entry.customSettings)
            continue;
        undo.AddBothSwapObject(entry.object);
        gSDK->ResetObject(entry.object);
        // Regenerating may change the void's data, so the entry is read again; the loop variable
        // is a reference, which puts the result into fVoids for the refill below.
        entry = VWVoidObj(entry.object).GetInfo();
    }
    ReloadVoids();
}

void CMEPSettingsDialog_ManageVoids::EditComments(int32_t index) {
    if (index == -1)
        return;
    CMEPSettingsDialog_ManageVoidComments comments(fVoids[size_t(index)].object);
    // A full refill, because the dialog may have changed the latest comment and added owners; both
    // are read again there, while fVoids itself stays as it is.
    if (comments.RunDialogLayout("") == kDialogResult_OK)
        ReloadVoids();
}

} // namespace VWFC::VWUI
