#pragma once
// The alignment picker: a 3 x 3 grid of radio buttons. An alignment code is two digits, the row then the
// column, each counted 1 to 3 (11 top left ... 33 bottom right); the code's button is control
// 3 + 3 x (row - 1) + (column - 1). The dialog opens with the caller's code switched on (none for a code
// that is not one of the nine); after OK the caller reads the code chosen (the caller's code when the
// dialog was cancelled or no button is on).

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"

#include <array>

namespace VWFC::VWUI {

class CAlignmentDialog : public VWDialog {
public:
    explicit CAlignmentDialog(int32_t code);

    int32_t GetValue() const { return fValue; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

private:
    VWGroupBoxCtrl fGroup{12};
    std::array<VWRadioButtonCtrl, 9> fButtons{
        VWRadioButtonCtrl(3), VWRadioButtonCtrl(4),  VWRadioButtonCtrl(5),
        VWRadioButtonCtrl(6), VWRadioButtonCtrl(7),  VWRadioButtonCtrl(8),
        VWRadioButtonCtrl(9), VWRadioButtonCtrl(10), VWRadioButtonCtrl(11)};
    int32_t fValue;
};

} // namespace VWFC::VWUI
