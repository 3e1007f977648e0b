#pragma once
// A dialog whose whole life is one undo event: the event opens when the dialog object is made, before the
// dialog is shown, and ends when the object is destroyed: kept as one event after OK, undone and removed
// after Cancel, so Cancel takes back every change made while the dialog existed. Subclasses supply the
// layout and the data exchange.

#include "frame/UndoSupport.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

class VWUndoDialog : public VWDialog {
public:
    VWUndoDialog(int16_t undoMethod, TXString eventName) : fUndoSupport(undoMethod, std::move(eventName)) {}

    void OnCancelButtonEvent() override;
    bool CreateDialogLayout() override = 0;
    void OnDDXInitialize() override = 0;

private:
    CUndoSupport fUndoSupport;
};

} // namespace VWFC::VWUI
