#pragma once
// The user in front of one running dialog, as a responder plays it. Every action answers whether the host
// accepted it; an action that the dialog cannot take (a closed dialog, a control that does not exist, is
// disabled, hidden or not editable, text in a number field, an index past the end, a cell that does not
// exist) is rejected with a message naming the dialog and the control, recorded, and the dialog goes on.

#include "standin/dialogs/DialogEngine.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Standin {

class DialogUser {
public:
    DialogUser(DialogEngine& engine, Dialog& dialog) : fEngine(engine), fDialog(dialog) {}

    // --- what the user sees
    const Dialog& GetDialog() const { return fDialog; }
    const TXString& Title() const { return fDialog.Title(); }
    bool IsOpen() const { return fDialog.open; }
    const DialogControl* Control(TControlID id) const { return fDialog.Find(id); }
    // The control's value as shown ("on", "12.5", the selected item); empty for an unknown control.
    std::string Value(TControlID id) const;
    // The list browser of the control, or null.
    ListBrowser* Browser(TControlID id) const;
    // What the user reads in the control now, one line each: a list browser's rows as ListBrowser::RowLines
    // gives them with text styles marked, what a custom-drawn control painted last, any other control's
    // value. Each line is noted in the dialog's
    // record ("control 8: ..."); a closed dialog, or a control that does not exist or is hidden, is
    // rejected (none).
    std::optional<std::vector<std::string>> Read(TControlID id);
    // Keeps a line of what else the user saw meanwhile in the dialog's record (its notes), also once the
    // dialog closed.
    void Note(std::string note) { fEngine.Note(fDialog, std::move(note)); }
    // This user's actions that the host refused, each as the engine records it, in order; not those of a
    // dialog that one of the actions opened, which has a user of its own.
    const std::vector<std::string>& Refusals() const { return fRefusals; }

    // --- controls
    // Types into an edit field or search box, switches a check box or radio button ("on", "off", "mixed",
    // "1", "0"), chooses a pull-down or list-box item, a tab pane or a thumbnail (an image by the name under
    // it) by its text, moves a slider.
    bool SetValue(TControlID id, const TXString& value);
    // Chooses the item of a pull-down menu or list box, the pane of a tab control, or the category of a
    // thumbnail pop-up filled image by image, by index; a hidden pane is rejected like a hidden control.
    bool Choose(TControlID id, int32_t index);
    // Presses a push button (1 is OK, 2 Cancel), toggles a check box, switches a radio button on.
    bool Press(TControlID id);
    bool OK();
    bool Cancel();
    // Moves or resizes the window; a size change needs a resizable dialog.
    bool MoveWindow(const WindowPlacement& window);

    // --- list browsers
    bool SelectRows(TControlID id, const std::vector<int32_t>& rows);
    // Selects the row (keeping a selection it belongs to) and, in a choice column, moves the cell to the
    // next choice (every selected row with click-all data change). The dialog hears a selection change,
    // or a changed cell for a choice cell or a group row (a row with rows inside, in hierarchical display:
    // the dialog opens or closes it).
    bool ClickCell(TControlID id, int32_t row, int32_t column);
    bool DoubleClickCell(TControlID id, int32_t row, int32_t column);
    // Types text into a cell that takes text, or picks a choice of a choice column by its text.
    bool EditCell(TControlID id, int32_t row, int32_t column, const TXString& value);
    // Opens the menu of a menu cell and picks the item showing the text.
    bool ChooseCellMenu(TControlID id, int32_t row, int32_t column, const TXString& item);
    // Drags the rows, picked in the order given (the first is where the drag starts), before the target row
    // (the row count for the end): the host tells the dialog they were dropped onto the target row when
    // it lies above the start, onto the row before it otherwise.
    bool DragRows(TControlID id, const std::vector<int32_t>& rows, int32_t target);
    // Drags the rows, picked in the order given, onto a row: above the start they go before it, below
    // after it. Onto -1, outside the rows, or onto a dragged row, they stay where they are; the dialog
    // still hears of the drop.
    bool DragRowsOnto(TControlID id, const std::vector<int32_t>& rows, int32_t onto);
    bool SortByColumn(TControlID id, int32_t column, bool ascending = true);
    bool ExpandRow(TControlID id, int32_t row, bool expand);
    // The row the user names (ListBrowser::FindRowNamed); -1, the action rejected, when no row has the name.
    int32_t RowNamed(TControlID id, const TXString& name);

    // --- custom-drawn controls (DialogUserCustom.cpp). The mouse goes to a pixel of the control, is clicked
    // there (down, then up) or its wheel is turned by the horizontal and vertical deltas (positive upwards);
    // a key is typed (down, its character, up) into a control that takes the focus. A point outside the
    // control, and a move or a wheel over a control without the host's extended events, are rejected.
    bool MoveMouse(TControlID id, int32_t x, int32_t y);
    bool Click(TControlID id, int32_t x, int32_t y);
    // Two clicks in a row: down, up, the double click, up.
    bool DoubleClick(TControlID id, int32_t x, int32_t y);
    bool TurnWheel(TControlID id, int16_t deltaX, int16_t deltaY);
    bool TypeKey(TControlID id, int32_t key);
    // Drags the control's scroll bars to the position, which the host keeps within the control's scroll
    // area and then repaints the control; rejected for a control without a scroll area.
    bool ScrollTo(TControlID id, int32_t left, int32_t top);

    // --- folder choosers: picks the folder by its full path and confirms.
    bool ChooseFolder(const TXString& fullPath);
    // --- file choosers: picks the files by their full paths, in order, and confirms. Each must have the
    // chooser's extension; in the open form each must exist, and several only when the chooser allows
    // them; the save form takes one file.
    bool ChooseFiles(const std::vector<TXString>& fullPaths);
    bool ChooseFile(const TXString& fullPath) { return ChooseFiles({fullPath}); }

private:
    bool IsChooser() const;
    bool Reject(const std::string& message);
    bool RejectControl(const DialogControl& control, const std::string& reason);
    // The control, when the user can act on it; otherwise the action is rejected and null answered.
    DialogControl* Usable(TControlID id);
    // The disabled or hidden group box round the control, however deep: a host takes what a group box
    // holds along with the box. None when every group round it is usable.
    const DialogControl* UnusableGroup(const DialogControl& control) const;
    // The list browser, when the cell (or row, for column -1) exists and is shown.
    DialogControl* UsableCell(TControlID id, int32_t row, int32_t column);
    // Selects the row as a click does: a row of a multiple selection keeps the selection.
    void SelectForClick(ListBrowser& browser, int32_t row);
    // The list browser whose rows the user can drag, each named once; null, the action rejected, otherwise.
    DialogControl* Draggable(TControlID id, const std::vector<int32_t>& rows);
    // Why the user cannot drag the rows of the control; empty when they can.
    static std::string DragRefusal(const DialogControl& control, const std::vector<int32_t>& rows);
    // Announces the drop to the dialog and, unless it refuses, moves the rows before `before` (-1 none)
    // and ends the drop.
    void Drop(DialogControl& control, const std::vector<int32_t>& picked, int32_t before, int32_t onto);
    // The custom-drawn control, when the user can act on it at the point (and move the mouse or the wheel
    // over it, with `extended`); otherwise the action is rejected and null answered.
    DialogControl* UsableCustom(TControlID id, int32_t x, int32_t y, bool extended);
    // The mouse events at the point, one after the other while the dialog stays open.
    bool MouseEvents(TControlID id, int32_t x, int32_t y,
                     std::initializer_list<SCustomControlEvent::Kind> kinds);
    void ControlEvent(const DialogControl& control, int32_t data, int32_t row = -1, int32_t column = -1);
    bool SetState(DialogControl& control, int32_t state);
    bool SelectChoice(DialogControl& control, int32_t index);
    bool ChooseImage(DialogControl& control, const TXString& name);
    bool ChooseCategory(DialogControl& control, int32_t index);

    DialogEngine& fEngine;
    Dialog& fDialog;
    std::vector<std::string> fRefusals;
};

} // namespace Standin
