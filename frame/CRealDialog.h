#pragma once
// The number prompt: one edit-real field that shows the caller's value; after OK the caller reads the
// number entered (0.0 when the dialog was cancelled).

#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CRealDialog : public VWDialog {
public:
    CRealDialog(const TXString& title, const double& value, VWEditRealCtrl::EEditControlType editType);

    double GetValue() const { return fValue; }

    bool CreateDialogLayout() override;
    void OnDefaultButtonEvent() override;

private:
    VWEditRealCtrl fEditReal{3};
    TXString fTitle;
    double fInitialValue;
    VWEditRealCtrl::EEditControlType fEditType;
    double fValue = 0.0;
};

} // namespace VWFC::VWUI
