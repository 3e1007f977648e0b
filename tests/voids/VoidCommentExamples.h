#pragma once
// Comments as the void tests store them, and what a void's store holds.

#include "voids/VoidSettings.h"

#include <vector>

// Dates of example comments: noon UTC of 2023-11-15 and the days after it.
inline constexpr int32_t kExampleDay1 = 1700049600;
inline constexpr int32_t kExampleDay = 86400;
inline int32_t ExampleDate(int32_t day) {
    return kExampleDay1 + day * kExampleDay;
}

// A comment signed with the owner key (a name and a company made from a key that is not empty), with a
// status change when a status is given.
inline VWFC::Definitions::sVoidComment
ExampleComment(const TXString& owner, const TXString& text, int32_t date,
               int16_t status = VWFC::Definitions::sVoidComment::kNoStatus) {
    VWFC::Definitions::sVoidComment comment;
    comment.ownerIdentifier = owner;
    if (!owner.IsEmpty()) {
        comment.ownerName = owner + " name";
        comment.ownerCompany = owner + " company";
    }
    comment.text = text;
    comment.date = date;
    comment.statusChanged = status != VWFC::Definitions::sVoidComment::kNoStatus;
    comment.status = status;
    return comment;
}

// The texts of the void's comments as read, in stored order.
inline std::vector<TXString> StoredCommentTexts(MCObjectHandle voidObject) {
    std::vector<TXString> texts;
    for (const VWFC::Definitions::sVoidComment& comment :
         VWFC::Definitions::CVoidSettings::GetComments(voidObject))
        texts.push_back(comment.text);
    return texts;
}
