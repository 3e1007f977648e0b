/*
 * Builds label and field pairs over spans, so the rows must lie in contiguous storage, and stops
 * at the first step that fails.
 */
#include "settings_dialogs/TextRows.h"

namespace VWFC::VWUI {

bool CreateTextRows(VWDialog& dialog, VWControl& group, std::span<STextRow> rows,
                    std::span<const TXString> labels, int16_t labelWidth, int16_t fieldWidth) {
    // Null only for the first row, which therefore opens the group; later rows hang below the
    // previous label.
    VWControl* above = nullptr;
    for (size_t row = 0; row < rows.size(); ++row) {
        STextRow& text = rows[row];
        if (!text.label.CreateControl(&dialog, labels[row], labelWidth) ||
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
