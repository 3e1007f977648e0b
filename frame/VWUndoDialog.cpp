/*
 * Marks the undo event as failed before the base class handles Cancel, so that its end takes the
 * changes back.
 */
#include "frame/VWUndoDialog.h"

namespace VWFC::VWUI {

void VWUndoDialog::OnCancelButtonEvent() {
    fUndoSupport.SetState(false);
    VWDialog::OnCancelButtonEvent();
}

} // namespace VWFC::VWUI
