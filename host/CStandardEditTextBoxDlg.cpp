/*
 * Asks the host for one text, again and again until the user cancels or the answer meets the rules
 * set by SetAllowEmptyResult. The answer is edited in a working copy, so fValue changes only on
 * OK.
 */
#include "host/CStandardEditTextBoxDlg.h"

#include "host/ISDK.h"

namespace VWFC::VWUI {

namespace {

// The framework's own caption for a Cancel button given no text: the text entry always offers both buttons.
constexpr const char* kDefaultCancelText = "Cancel";

} // namespace

CStandardEditTextBoxDlg::CStandardEditTextBoxDlg(const TXString& title, const TXString& label,
                                                 const TXString& value, const TXString& okText,
                                                 const TXString& cancelText, const TXString& savedTag)
    : fTitle(title), fLabel(label), fValue(value), fOkText(okText),
      fCancelText(cancelText.IsEmpty() ? TXString(kDefaultCancelText) : cancelText), fSavedTag(savedTag) {}

void CStandardEditTextBoxDlg::SetAllowEmptyResult(bool allowEmpty, bool ignoreSpaces) {
    fAllowEmpty = allowEmpty;
    fIgnoreSpaces = ignoreSpaces;
}

int16_t CStandardEditTextBoxDlg::RunDialogLayout(const TXString&) {
    TXString text = fValue;
    for (;;) {
        if (!gSDK->RequestText(fTitle, fLabel, fOkText, fCancelText, fSavedTag, fAllowEmpty, text))
            return kDialogResult_Cancel;
        if (fIgnoreSpaces)
            text.Trim();
        // Tested after the trimming: with spaces ignored and empty answers refused, an entry of
        // three spaces has become empty here and the loop asks again.
        if (fAllowEmpty || !text.IsEmpty())
            break;
    }
    fValue = text;
    return kDialogResult_OK;
}

} // namespace VWFC::VWUI
