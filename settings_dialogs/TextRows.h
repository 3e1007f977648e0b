#pragma once
// Rows of a label with a one-line text field to its right, as the settings dialogs put them in a group: each
// row below the one before, the first one first in the group.

#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

struct STextRow {
    STextRow(TControlID labelId, TControlID fieldId) : label(labelId), field(fieldId) {}
    VWStaticTextCtrl label;
    VWEditTextCtrl field;
};

// Creates and places the rows (a container of STextRow) with the labels' texts; false as soon as a control
// cannot be made.
template <class Rows>
bool CreateTextRows(VWDialog& dialog, VWControl& group, Rows& rows, const std::vector<TXString>& labels,
                    int16_t labelWidth, int16_t fieldWidth) {
    VWControl* above = nullptr;
    size_t row = 0;
    for (STextRow& text : rows) {
        if (!text.label.CreateControl(&dialog, labels[row++], labelWidth) ||
            !text.field.CreateControl(&dialog, "", fieldWidth) ||
            !(above ? dialog.AddBelowControl(above, &text.label)
                    : dialog.AddFirstGroupControl(&group, &text.label)) ||
            !dialog.AddRightControl(&text.label, &text.field))
            return false;
        above = &text.label;
    }
    return true;
}

} // namespace VWFC::VWUI
