#pragma once
// Rows of a label with a one-line text field to its right, as the settings dialogs put them in a group: each
// row below the one before, the first one first in the group.

#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <span>

namespace VWFC::VWUI {

struct STextRow {
    VWStaticTextCtrl label;
    VWEditTextCtrl field;
};

// Creates and places the rows with the labels' texts; false as soon as a control cannot be made.
bool CreateTextRows(VWDialog& dialog, VWControl& group, std::span<STextRow> rows,
                    std::span<const TXString> labels, int16_t labelWidth, int16_t fieldWidth);

} // namespace VWFC::VWUI
