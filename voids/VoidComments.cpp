/*
 * Keeps the comment history of a void as rows stored with the void object, one row per comment.
 * Reading and writing share one tag and one column layout, so the two row functions must change
 * together. Adding a comment reads the whole history, appends to it and writes it all back. The
 * order of the rows is the order of the history.
 */
#include "services/UtilityTime.h"
#include "voids/VoidOwner.h"
#include "voids/VoidSettings.h"
#include "voids/VoidStores.h"

#include <algorithm>

namespace VWFC::Definitions {

using VoidStores::Value;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

constexpr OSType kCommentsTag = MakeOSType("QVVC");

// Column 1 holds the date, the three owner texts start at column 2, and the text, the status flag
// and the status follow in 5 to 7. Reading stops at the first column that fails, leaving the later
// fields as they were.
bool ReadComment(const VWDataSerializerSimple& store, uint32_t row, sVoidComment& comment) {
    return store.GetValueOutSint32(Value(1), row, comment.date) &&
           VoidStores::ReadOwnerTexts(store, row, 2, comment.ownerIdentifier, comment.ownerName,
                                      comment.ownerCompany) &&
           store.GetValueOutTXString(Value(5), row, comment.text) &&
           store.GetValueOutBool(Value(6), row, comment.statusChanged) &&
           store.GetValueOutSint16(Value(7), row, comment.status);
}

void WriteComment(VWDataSerializerSimple& store, uint32_t row, const sVoidComment& comment) {
    store.SetValueSint32(Value(1), row, comment.date);
    VoidStores::WriteOwnerTexts(store, row, 2, comment.ownerIdentifier, comment.ownerName,
                                comment.ownerCompany);
    store.SetValueTXString(Value(5), row, comment.text);
    store.SetValueBool(Value(6), row, comment.statusChanged);
    store.SetValueSint16(Value(7), row, comment.status);
}

} // namespace

std::vector<sVoidComment> CVoidSettings::GetComments(MCObjectHandle voidObject) {
    if (!voidObject)
        return {};
    std::vector<sVoidComment> comments =
        VoidStores::ReadRows<sVoidComment>(voidObject, kCommentsTag, ReadComment);
    // Since AddComment rewrites what this returns, undated rows also leave the store at the next
    // addition.
    std::erase_if(comments,
                  [](const sVoidComment& comment) { return comment.date == sVoidComment::kNoDate; });
    return comments;
}

sVoidComment CVoidSettings::GetLatestComment(MCObjectHandle voidObject) {
    // Latest means last stored, not newest by date: after rows dated 300 and 100, the one dated
    // 100 is returned.
    const std::vector<sVoidComment> comments = GetComments(voidObject);
    return comments.empty() ? sVoidComment{} : comments.back();
}

void CVoidSettings::AddComment(MCObjectHandle voidObject, const sVoidComment& comment) {
    if (!voidObject)
        return;
    std::vector<sVoidComment> comments = GetComments(voidObject);
    comments.push_back(comment);
    SetComments(voidObject, comments);
}

void CVoidSettings::SetComments(MCObjectHandle voidObject, const std::vector<sVoidComment>& comments) {
    if (voidObject)
        VoidStores::RewriteRows(voidObject, kCommentsTag, comments, WriteComment);
}

// Only builds the comment; the caller sets any status fields and stores it with AddComment.
sVoidComment CVoidSettings::InstallationComment(const TXString& text) {
    std::vector<sOwner> owners = GetOwners();
    const sOwner owner = sOwner::GetOwner(owners, "");
    sVoidComment comment;
    comment.ownerIdentifier = owner.identifier;
    comment.ownerName = owner.name;
    comment.ownerCompany = owner.company;
    comment.text = text;
    comment.date = Utility::GetLocalTime();
    return comment;
}

} // namespace VWFC::Definitions
