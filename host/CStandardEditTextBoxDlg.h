#pragma once
// The host framework's one-value text dialog over the host's text-entry dialog: a title, a label above one
// edit field that starts with the value, the two buttons' texts (an empty Cancel text takes the framework's
// own, "Cancel") and the saved-settings tag under which the host remembers the window (empty: nothing
// remembered). Empty answers are refused unless allowed; with spaces ignored, the answer loses its leading
// and trailing spaces and one left empty by that is asked for again when empty answers are refused.
//
// Calling order: construct, SetAllowEmptyResult, RunDialogLayout (1 OK, 2 Cancel), GetValue.

#include "host/TXString.h"

#include <cstdint>

namespace VWFC::VWUI {

class CStandardEditTextBoxDlg {
public:
    CStandardEditTextBoxDlg(const TXString& title, const TXString& label, const TXString& value,
                            const TXString& okText, const TXString& cancelText, const TXString& savedTag);

    void SetAllowEmptyResult(bool allowEmpty, bool ignoreSpaces);
    int16_t RunDialogLayout(const TXString& contextualHelp = "");
    // The text confirmed; the value given while the dialog was not confirmed.
    const TXString& GetValue() const { return fValue; }

private:
    TXString fTitle;
    TXString fLabel;
    TXString fValue;
    TXString fOkText;
    TXString fCancelText;
    TXString fSavedTag;
    bool fAllowEmpty = true;
    bool fIgnoreSpaces = false;
};

} // namespace VWFC::VWUI
