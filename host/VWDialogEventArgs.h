#pragma once
// What a dialog's event handlers receive: the control's event (VWDialogEventArgs) and the list-browser
// events of a cell (VWListBrowserEventArgs). Both wrap the host's event for the length of the call.

#include "host/SDKDialogs.h"

namespace VWFC::VWUI {

class VWDialogEventArgs {
public:
    explicit VWDialogEventArgs(SDialogEvent& event) : fEvent(event) {}

    TControlID GetControlID() const { return fEvent.control; }
    // The host's event data (kEditFieldEvent_Typed when the user typed into an edit field); for a list
    // browser an EListBrowserEvent.
    int32_t GetEventData() const { return fEvent.data; }

    // List browsers: the event kind and the cell clicked (-1 for none).
    int32_t GetListBrowserEventType() const { return fEvent.data; }
    int32_t GetListBrowserRow() const { return fEvent.row; }
    int32_t GetListBrowserColumn() const { return fEvent.column; }
    bool IsDropInfoEvent() const { return fEvent.data == kListBrowserEvent_DropInfo; }
    bool IsEndOfDropEvent() const { return fEvent.data == kListBrowserEvent_EndOfDrop; }
    // The dragged rows and the row they go before.
    const std::vector<int32_t>& GetDraggedRows() const { return fEvent.drop.rows; }
    int32_t GetDropTargetRow() const { return fEvent.drop.targetRow; }
    // How the user dragged: the rows in the order picked, the row the drag started from, the row dropped
    // onto (-1 outside the rows).
    const std::vector<int32_t>& GetDraggedRowsInOrder() const { return fEvent.drop.draggedOrder; }
    int32_t GetDragStartRow() const { return fEvent.drop.startRow; }
    int32_t GetDropOntoRow() const { return fEvent.drop.dropRow; }
    // On a drop-information event: the rows stay where they are.
    void RefuseDrop() { fEvent.drop.refused = true; }

private:
    SDialogEvent& fEvent;
};

class VWListBrowserEventArgs {
public:
    explicit VWListBrowserEventArgs(SDialogEvent& event) : fEvent(event) {}

    TControlID GetControlID() const { return fEvent.control; }
    // kListBrowserEvent_MenuAboutToOpen or kListBrowserEvent_DataChangeEdit.
    int32_t GetEventType() const { return fEvent.data; }
    int32_t GetRow() const { return fEvent.row; }
    int32_t GetColumn() const { return fEvent.column; }
    bool IsValidCell() const { return fEvent.row != -1 && fEvent.column != -1; }

    // A direct edit: the text entered, the image of the chosen choice (-1 for none), the value of the
    // chosen menu item.
    const TXString& GetEnteredText() const { return fEvent.text; }
    int32_t GetEnteredImage() const { return fEvent.image; }
    int32_t GetEnteredValue() const { return fEvent.value; }

    // The menu of a cell that is about to open.
    void AddMenuItem(const TXString& text, int32_t value, bool checked) {
        fEvent.menu.push_back({text, value, checked});
    }

private:
    SDialogEvent& fEvent;
};

} // namespace VWFC::VWUI
