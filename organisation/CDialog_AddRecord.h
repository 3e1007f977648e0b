#pragma once
// The choice of a record format for the record mapping: one of the drawing's visible record formats that
// belong to no plug-in object, from a pull-down menu, or a new name typed below it while the menu shows its
// first item, "Custom". The dialog changes nothing: its opener takes the name Get answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CDialog_AddRecord : public VWDialog {
public:
    CDialog_AddRecord();

    // The chosen name after OK; empty until then.
    const TXString& Get() const { return fResult; }

    bool CreateDialogLayout() override;
    // "Custom" (selected), then, when the drawing has such formats, the separator "-" and their names in the
    // drawing's order.
    void OnSetUpEvent() override;
    // The name field only with "Custom"; OK with a format chosen, or with "Custom" and a name typed. The
    // separator is no choice: OK stays disabled while it is selected.
    void OnUpdateUI() override;
    // The typed name with "Custom", else the chosen format's.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kName = 3, kFormats = 4 };

private:
    bool CustomChosen() const { return fFormats.GetSelectedIndex() == kCustomItem; }

    static constexpr int32_t kCustomItem = 0;
    static constexpr int32_t kSeparatorItem = 1;

    TXString fResult;
    VWPullDownMenuCtrl fFormats{kFormats};
    VWEditTextCtrl fName{kName};
};

} // namespace VWFC::VWUI
