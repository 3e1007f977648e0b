#pragma once
// The text prompt: one edit-text field that shows the caller's text; after OK the caller reads the text
// entered (empty when the dialog was cancelled).

#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CstrDialog : public VWDialog {
public:
    CstrDialog(const TXString& title, const TXString& initialText);

    const TXString& GetValue() const { return fValue; }

    bool CreateDialogLayout() override;
    void OnDefaultButtonEvent() override;

private:
    VWEditTextCtrl fEditText{3};
    TXString fTitle;
    TXString fInitialText;
    TXString fValue;
};

} // namespace VWFC::VWUI
