/*
 * Plays a person's actions on one running dialog: an action is checked against what a person could
 * do, changes the stored state of the control, and then reaches the dialog as an event. Usable is
 * the gate for a control and UsableCell adds the row and column; both have recorded the refusal by
 * the time they answer null, so callers simply return. Refusals end in Reject, which writes to the
 * engine's record and to fRefusals. State is set before the event that reports it, so a handler
 * reading the control sees the new value. Cell menus and drops differ: they ask the dialog first
 * and change the list afterwards.
 */
#include "standin/dialogs/DialogUser.h"

#include "standin/application/Application.h"
#include "standin/dialogs/DialogThumbnailSource.h"

#include <algorithm>
#include <filesystem>

namespace Standin {

namespace {

// Why the user cannot choose the file in the chooser; empty when it can.
std::string FileRefusal(const FileChoice& choice, const TXString& fullPath) {
    // The empty test comes first because the character reads after it need at least one character.
    // A trailing slash names a folder, so "/a/b/" is refused and "/a/b" goes on.
    if (fullPath.IsEmpty() || fullPath.GetAt(0) != u'/' || fullPath.GetAt(fullPath.GetLength() - 1) == u'/')
        return "is not the full path of a file";
    const TXString& filter = choice.filter;
    // The filter is compared with the end of the path, ignoring case: for ".txt" the last four
    // characters of "/a/B.TXT" match. The length test keeps Mid from being given a negative start
    // when the path is shorter than the filter.
    if (!filter.IsEmpty() && (fullPath.GetLength() <= filter.GetLength() ||
                              !fullPath.Mid(fullPath.GetLength() - filter.GetLength()).EqualNoCase(filter)))
        return "does not end with " + filter.GetStdString();
    // With an error code the lookup does not throw; a path that cannot be examined counts as no
    // regular file and is refused. The save form skips the lookup, since its file need not exist
    // yet.
    std::error_code error;
    if (!choice.save && !std::filesystem::is_regular_file(fullPath.GetStdString(), error))
        return "is no file to open";
    return {};
}

std::string Quoted(const TXString& text) {
    return "\"" + text.GetStdString() + "\"";
}

// Turns a typed word into a state, ignoring case. "mixed" and "2" match only for a three-state
// control; for any other the loop runs out and the empty result makes SetValue refuse the word.
std::optional<int32_t> ParseState(const TXString& text, bool threeState) {
    const std::pair<const char*, int32_t> names[] = {{"on", 1},   {"off", 0},   {"1", 1},     {"0", 0},
                                                     {"true", 1}, {"false", 0}, {"mixed", 2}, {"2", 2}};
    for (const auto& [name, state] : names)
        if (text.EqualNoCase(name) && (state < 2 || threeState))
            return state;
    return std::nullopt;
}

// An event of the cell (row and column -1 for none) of a control.
SDialogEvent CellEvent(SDialogEvent::Kind kind, TControlID id, int32_t data, int32_t row, int32_t column) {
    SDialogEvent event(kind, id, data);
    event.row = row;
    event.column = column;
    return event;
}

// Names a place for refusal messages. Column -1 means the whole row, so (3, -1) reads "row 3" and
// (3, 0) reads "row 3, column 0".
std::string Cell(int32_t row, int32_t column) {
    return "row " + std::to_string(row) + (column >= 0 ? ", column " + std::to_string(column) : "");
}

} // namespace

// Asks neither whether the dialog is open nor whether the control is visible, and records nothing,
// unlike Read. An empty answer can therefore mean an unknown control as well as an empty value.
std::string DialogUser::Value(TControlID id) const {
    const DialogControl* control = fDialog.Find(id);
    return control ? control->ValueText() : "";
}

// The control keeps ownership of the browser, so the pointer must not be deleted or kept beyond
// the control's life.
ListBrowser* DialogUser::Browser(TControlID id) const {
    const DialogControl* control = fDialog.Find(id);
    return control ? control->listBrowser.get() : nullptr;
}

// Does not go through Usable, because a disabled control can still be read; only a closed dialog,
// a missing control or a hidden one is refused.
std::optional<std::vector<std::string>> DialogUser::Read(TControlID id) {
    // The control is also null when the dialog is closed, which is why the message below tests the
    // dialog before it says that there is no such control.
    const DialogControl* control = fDialog.open ? fDialog.Find(id) : nullptr;
    if (!control || !control->visible) {
        Reject(fDialog.Name() + ": control " + std::to_string(id) + ": " +
               (!fDialog.open ? "the dialog is closed"
                : control     ? "hidden"
                              : "no such control"));
        return std::nullopt;
    }
    std::vector<std::string> lines = control->listBrowser ? control->listBrowser->RowLines(true)
                                     : control->custom    ? control->custom->painting
                                                          : std::vector<std::string>{control->ValueText()};
    for (const std::string& line : lines)
        fEngine.Note(fDialog, "control " + std::to_string(id) + ": " + line);
    return lines;
}

// Returns false every time, so that an action can record its refusal and answer it in one return
// statement.
bool DialogUser::Reject(const std::string& message) {
    fEngine.Reject(fDialog, message);
    fRefusals.push_back(message);
    return false;
}

bool DialogUser::RejectControl(const DialogControl& control, const std::string& reason) {
    return Reject(fDialog.Describe(control) + ": " + reason);
}

// Tests from the outside in: dialog open, control present, visible, enabled, and last the group
// boxes round it. Only the first failure is recorded, so one refused action leaves one message.
DialogControl* DialogUser::Usable(TControlID id) {
    if (!fDialog.open) {
        Reject(fDialog.Name() + ": control " + std::to_string(id) + ": the dialog is closed");
        return nullptr;
    }
    DialogControl* control = fDialog.Find(id);
    if (!control)
        Reject(fDialog.Name() + ": control " + std::to_string(id) + ": no such control");
    else if (!control->visible)
        RejectControl(*control, "hidden");
    else if (!control->enabled)
        RejectControl(*control, "disabled");
    else if (const DialogControl* group = UnusableGroup(*control))
        RejectControl(*control, "inside control " + std::to_string(group->id) + " (" +
                                    ControlKindName(group->kind) + "), which is " +
                                    (group->visible ? "disabled" : "hidden"));
    else
        return control;
    return nullptr;
}

// Follows the container ids outwards and answers the nearest group box that is hidden or disabled.
// Holders of other kinds are only walked through. The walk ends when Find knows no holder, so the
// container ids must not form a ring.
const DialogControl* DialogUser::UnusableGroup(const DialogControl& control) const {
    for (const DialogControl* holder = fDialog.Find(control.container); holder;
         holder = fDialog.Find(holder->container)) {
        const bool group = holder->kind == ControlKind::GroupBox ||
                           holder->kind == ControlKind::CheckGroupBox ||
                           holder->kind == ControlKind::RadioGroupBox;
        if (group && (!holder->visible || !holder->enabled))
            return holder;
    }
    return nullptr;
}

DialogControl* DialogUser::UsableCell(TControlID id, int32_t row, int32_t column) {
    DialogControl* control = Usable(id);
    if (!control)
        return nullptr;
    // The tests below build on each other: the row must exist before the browser is asked whether
    // it is shown. Column -1 passes as "the whole row", which SelectRows and ExpandRow rely on.
    ListBrowser* browser = control->listBrowser.get();
    if (!browser)
        RejectControl(*control, "not a list browser");
    else if (row < 0 || row >= browser->GetRowCount())
        RejectControl(*control, Cell(row, column) + ": no such row (" +
                                    std::to_string(browser->GetRowCount()) + " rows)");
    else if (column != -1 && (column < 0 || column >= browser->GetColumnCount()))
        RejectControl(*control, Cell(row, column) + ": no such column (" +
                                    std::to_string(browser->GetColumnCount()) + " columns)");
    else if (!browser->IsRowShown(row))
        RejectControl(*control, Cell(row, column) + ": the row is inside a collapsed row");
    else
        return control;
    return nullptr;
}

// Row and column default to -1 in the declaration, so events of plain controls carry no cell.
void DialogUser::ControlEvent(const DialogControl& control, int32_t data, int32_t row, int32_t column) {
    SDialogEvent event = CellEvent(SDialogEvent::Kind::Control, control.id, data, row, column);
    fEngine.SendUserEvent(fDialog, event);
}

bool DialogUser::SetState(DialogControl& control, int32_t state) {
    control.state = state;
    // Switching a radio button on clears its siblings before the event goes out, so the dialog
    // never hears of a group with two buttons on. Setting one to 0 leaves the siblings alone, and
    // the whole group may then be off.
    if ((control.kind == ControlKind::RadioButton || control.kind == ControlKind::RadioGroupBox) &&
        state == 1)
        for (DialogControl* sibling : fDialog.RadioSiblings(control))
            sibling->state = 0;
    ControlEvent(control, state);
    return true;
}

bool DialogUser::SelectChoice(DialogControl& control, int32_t index) {
    if (index < 0 || size_t(index) >= control.choices.size())
        return RejectControl(control, "item " + std::to_string(index) + " past the end (" +
                                          std::to_string(control.choices.size()) + " items)");
    // A pull-down menu and a list box hold one choice each: a click on an item makes it the one chosen.
    std::fill(control.selected.begin(), control.selected.end(), false);
    // The index was checked against the choices only, so the selected flags must be kept as long
    // as the choices.
    control.selected[size_t(index)] = true;
    ControlEvent(control, index);
    return true;
}

// What counts as a value depends on the control's kind, but each case checks the text completely
// before it stores anything: a refused value leaves the control as it was and sends no event.
bool DialogUser::SetValue(TControlID id, const TXString& value) {
    DialogControl* control = Usable(id);
    if (!control)
        return false;
    switch (control->kind) {
    case ControlKind::EditText:
    case ControlKind::SearchBox:
    case ControlKind::EditReal:
    case ControlKind::EditInteger:
        // Editable is a flag apart from enabled: Usable lets a read-only field through, and it is
        // refused here.
        if (!control->editable)
            return RejectControl(*control, "not editable");
        if (control->kind == ControlKind::EditReal) {
            // The number is read by the SDK according to the field's edit type, and its own
            // refusal text is passed on when it gives one. The result serves only as a check.
            const MeasureText read = fEngine.App().SDK().ReadEditReal(value, control->editType);
            if (!read.value)
                return RejectControl(*control, read.refusal.IsEmpty() ? Quoted(value) + " is not a number"
                                                                      : read.refusal.GetStdString());
        }
        if (control->kind == ControlKind::EditInteger && !ParseDialogInteger(value))
            return RejectControl(*control, Quoted(value) + " is not a whole number");
        // The field keeps the text as typed, not the number parsed from it, so the dialog later
        // reads just what the user entered.
        control->text = value;
        ControlEvent(*control, kEditFieldEvent_Typed);
        return true;
    case ControlKind::CheckBox:
    case ControlKind::CheckGroupBox:
    case ControlKind::RadioGroupBox:
    case ControlKind::RadioButton: {
        const auto state = ParseState(value, control->threeState);
        return state ? SetState(*control, *state)
                     : RejectControl(*control, Quoted(value) + " is not a state");
    }
    case ControlKind::PullDownMenu:
    case ControlKind::ListBox: {
        // With two items of the same text the first is taken; Choose can reach the second by its
        // index.
        const auto found = std::find(control->choices.begin(), control->choices.end(), value);
        if (found == control->choices.end())
            return RejectControl(*control, "no item " + Quoted(value));
        return SelectChoice(*control, int32_t(found - control->choices.begin()));
    }
    case ControlKind::Slider: {
        const auto number = ParseDialogInteger(value);
        // Both limits belong to the range: for a slider from 0 to 100, "100" is taken and "101"
        // refused. The value is not clamped.
        if (!number || *number < control->minimum || *number > control->maximum)
            return RejectControl(*control, Quoted(value) + " is not a whole number from " +
                                               std::to_string(control->minimum) + " to " +
                                               std::to_string(control->maximum));
        control->value = *number;
        ControlEvent(*control, *number);
        return true;
    }
    case ControlKind::TabControl:
        // Only finds the position of the pane with this label; Choose then does the work,
        // including the refusal of a hidden pane.
        for (size_t i = 0; i < control->panes.size(); ++i)
            if (const DialogControl* pane = fDialog.Find(control->panes[i]); pane && pane->label == value)
                return Choose(id, int32_t(i));
        return RejectControl(*control, "no pane " + Quoted(value));
    case ControlKind::ThumbnailPopup: {
        // A pop-up filled image by image is asked first and matched by image name; only otherwise
        // does the resource source matter, which may be null.
        if (control->ShowsImages())
            return ChooseImage(*control, value);
        if (!control->thumbnails)
            return RejectControl(*control, "shows no resources");
        const auto names = control->thumbnails->ThumbnailNames();
        if (std::find(names.begin(), names.end(), value) == names.end())
            return RejectControl(*control, "no resource " + Quoted(value));
        control->text = value;
        // The content learns of the pick before the event goes out, so a dialog that asks it from
        // its handler already gets the new resource.
        control->thumbnails->ThumbnailChosen(value);
        ControlEvent(*control, 0);
        return true;
    }
    default:
        return RejectControl(*control, "holds no value");
    }
}

bool DialogUser::ChooseImage(DialogControl& control, const TXString& name) {
    const auto found =
        std::find_if(control.images.begin(), control.images.end(),
                     [&](const DialogControl::ThumbnailImage& image) { return image.name == name; });
    if (found == control.images.end())
        return RejectControl(control, "no image " + Quoted(name));
    // The index is kept in the control, while the event only says that an image was chosen; a
    // handler has to read the index from there.
    control.selectedImage = int32_t(found - control.images.begin());
    ControlEvent(control, kThumbnailEvent_ImageChosen);
    return true;
}

// The host tells the dialog only of a category that differs from the one shown.
bool DialogUser::ChooseCategory(DialogControl& control, int32_t index) {
    const size_t count = control.categories.categories.size();
    if (index < 0 || size_t(index) >= count)
        return RejectControl(control, "category " + std::to_string(index) + " past the end (" +
                                          std::to_string(count) + " categories)");
    // Picking the category already shown still counts as accepted: with category 2 current,
    // choosing 2 answers true and sends nothing.
    if (index != control.categories.current) {
        control.categories.current = index;
        ControlEvent(control, kThumbnailEvent_CategoryChanged);
    }
    return true;
}

bool DialogUser::Choose(TControlID id, int32_t index) {
    DialogControl* control = Usable(id);
    if (!control)
        return false;
    // The order decides what the index means: an item for menus and list boxes, a category for an
    // image pop-up, otherwise the position of a tab pane.
    if (control->HasChoices())
        return SelectChoice(*control, index);
    if (control->ShowsImages())
        return ChooseCategory(*control, index);
    if (control->kind != ControlKind::TabControl)
        return RejectControl(*control, "has no items to choose");
    if (index < 0 || size_t(index) >= control->panes.size())
        return RejectControl(*control, "pane " + std::to_string(index) + " past the end (" +
                                           std::to_string(control->panes.size()) + " panes)");
    // A host leaves a hidden pane out of the tabs the user can click.
    if (const DialogControl* pane = fDialog.Find(control->panes[size_t(index)]); pane && !pane->visible)
        return RejectControl(*control, "pane " + std::to_string(pane->id) + " is hidden");
    // The index is a position, but the control and the event both carry the pane's id: with panes
    // {10, 11}, index 1 makes 11 active.
    control->activePane = control->panes[size_t(index)];
    ControlEvent(*control, control->activePane);
    return true;
}

bool DialogUser::Press(TControlID id) {
    DialogControl* control = Usable(id);
    if (!control)
        return false;
    switch (control->kind) {
    // The engine's answer to the confirmation is passed on, so an OK press can come back false; a
    // cancel press counts as done once the button is usable.
    case ControlKind::DefaultButton:
        return fEngine.Confirm(fDialog);
    case ControlKind::CancelButton:
        fEngine.Cancel(fDialog);
        return true;
    case ControlKind::PushButton:
        // In a question dialog a push button ends the dialog and its label goes along with the
        // result; in other dialogs it is only an event.
        if (fDialog.Kind() == DialogRecord::Kind::Question)
            fEngine.Finish(fDialog, 3, control->label.GetStdString());
        else
            ControlEvent(*control, 0);
        return true;
    case ControlKind::CheckBox:
    case ControlKind::CheckGroupBox:
        // Only a control that is on goes off. From off (0) or mixed (2) a press leads to on, so
        // pressing never produces the mixed state.
        return SetState(*control, control->state == 1 ? 0 : 1);
    case ControlKind::RadioButton:
    case ControlKind::RadioGroupBox:
        return SetState(*control, 1);
    case ControlKind::CustomControl:
        // Presses the middle pixel, rounded down: a control 81 wide and 20 high is clicked at (40,
        // 10). Click runs its own checks on the control again.
        return Click(id, control->custom->width / 2, control->custom->height / 2);
    default:
        return RejectControl(*control, "cannot be pressed");
    }
}

bool DialogUser::IsChooser() const {
    return fDialog.Kind() == DialogRecord::Kind::FolderChooser ||
           fDialog.Kind() == DialogRecord::Kind::FileChooser;
}

bool DialogUser::OK() {
    // Choosers are confirmed directly in the engine rather than through a button control, so the
    // open test that Usable would make is repeated here. Other dialogs go through Press, where a
    // disabled or hidden OK button is refused.
    if (IsChooser()) {
        if (!fDialog.open)
            return Reject(fDialog.Name() + ": OK: the dialog is closed");
        if (fDialog.Kind() == DialogRecord::Kind::FolderChooser && fDialog.chosenFolder.IsEmpty())
            return Reject(fDialog.Name() + ": OK: no folder chosen");
        if (fDialog.Kind() == DialogRecord::Kind::FileChooser && fDialog.chosenFiles.empty())
            return Reject(fDialog.Name() + ": OK: no file chosen");
        return fEngine.Confirm(fDialog);
    }
    return Press(kDefaultButtonID);
}

bool DialogUser::Cancel() {
    if (IsChooser()) {
        if (!fDialog.open)
            return Reject(fDialog.Name() + ": Cancel: the dialog is closed");
        fEngine.Cancel(fDialog);
        return true;
    }
    return Press(kCancelButtonID);
}

bool DialogUser::MoveWindow(const WindowPlacement& window) {
    if (!fDialog.open)
        return Reject(fDialog.Name() + ": window: the dialog is closed");
    // Width and height are judged separately, and only when they change: moving a fixed-size
    // dialog passes, while going from 640 to 800 wide needs resizeWidth. Nothing is stored until
    // the size has also proved positive.
    if ((window.width != fDialog.window.width && !fDialog.resizeWidth) ||
        (window.height != fDialog.window.height && !fDialog.resizeHeight))
        return Reject(fDialog.Name() + ": window: the dialog cannot be resized that way");
    if (window.width <= 0 || window.height <= 0)
        return Reject(fDialog.Name() + ": window: the size must be positive");
    fDialog.window = window;
    return true;
}

bool DialogUser::ChooseFolder(const TXString& fullPath) {
    if (fDialog.Kind() != DialogRecord::Kind::FolderChooser)
        return Reject(fDialog.Name() + ": choose folder: not a folder chooser");
    if (!fDialog.open)
        return Reject(fDialog.Name() + ": choose folder: the dialog is closed");
    if (fullPath.IsEmpty() || fullPath.GetAt(0) != u'/')
        return Reject(fDialog.Name() + ": choose folder: " + Quoted(fullPath) + " is not a full path");
    // The folder is stored before Confirm, so that it is in place when the chooser is confirmed.
    // The path is only required to start with a slash; it is not looked up on the disk.
    fDialog.chosenFolder = fullPath;
    return fEngine.Confirm(fDialog);
}

bool DialogUser::ChooseFiles(const std::vector<TXString>& fullPaths) {
    if (fDialog.Kind() != DialogRecord::Kind::FileChooser)
        return Reject(fDialog.Name() + ": choose files: not a file chooser");
    if (!fDialog.open)
        return Reject(fDialog.Name() + ": choose files: the dialog is closed");
    const FileChoice& choice = fDialog.fileChoice;
    if (fullPaths.empty())
        return Reject(fDialog.Name() + ": choose files: no file named");
    if (fullPaths.size() > 1 && (choice.save || !choice.several))
        return Reject(fDialog.Name() + ": choose files: the chooser takes one file");
    // Every path is checked before any is stored, so one bad path among three refuses the whole
    // choice and leaves earlier chosen files in place.
    for (const TXString& path : fullPaths)
        if (const std::string refusal = FileRefusal(choice, path); !refusal.empty())
            return Reject(fDialog.Name() + ": choose files: " + Quoted(path) + " " + refusal);
    fDialog.chosenFiles = fullPaths;
    for (const TXString& path : fullPaths)
        fEngine.Note(fDialog, "chose " + path.GetStdString());
    return fEngine.Confirm(fDialog);
}

// --- list browsers

void DialogUser::SelectForClick(ListBrowser& browser, int32_t row) {
    // With rows 2 and 5 selected, a click on 5 keeps both, while a click on 3 leaves only 3.
    // ClickCell depends on this to change several rows at once.
    if (!browser.IsRowSelected(row)) {
        browser.DeselectAll();
        browser.SelectRow(row, true);
    }
}

bool DialogUser::SelectRows(TControlID id, const std::vector<int32_t>& rows) {
    // An empty list is allowed and clears the selection. It has no row to check, so only the
    // control is tested, and the browser test below is needed for this case.
    DialogControl* control = rows.empty() ? Usable(id) : UsableCell(id, rows.front(), -1);
    if (!control)
        return false;
    ListBrowser* browser = control->listBrowser.get();
    if (!browser)
        return RejectControl(*control, "not a list browser");
    // All rows are checked before the old selection is dropped, so a refusal leaves the selection
    // untouched.
    for (int32_t row : rows)
        if (row < 0 || row >= browser->GetRowCount() || !browser->IsRowShown(row))
            return RejectControl(*control, Cell(row, -1) + ": no such row shown");
    if (rows.size() > 1 && browser->IsSingleLineSelection())
        return RejectControl(*control, "only one row can be selected");
    browser->DeselectAll();
    for (int32_t row : rows)
        browser->SelectRow(row, true);
    // One event stands for the whole change. It names the first row given, or -1 when nothing is
    // selected any more.
    ControlEvent(*control, kListBrowserEvent_SelectionChanged, rows.empty() ? -1 : rows.front());
    return true;
}

bool DialogUser::ClickCell(TControlID id, int32_t row, int32_t column) {
    DialogControl* control = UsableCell(id, row, column);
    if (!control)
        return false;
    ListBrowser& browser = *control->listBrowser;
    SelectForClick(browser, row);
    const ListBrowser::Column& header = *browser.ColumnAt(column);
    // A cell cycles on a click only when its column is a radio or multi-state column with choices
    // and the cell itself is no menu; menu cells belong to ChooseCellMenu.
    const bool choiceColumn = (header.controlType == kListBrowserControlRadio ||
                               header.controlType == kListBrowserControlMultiState) &&
                              !header.choices.empty() &&
                              browser.GetItemInteractionType(row, column) != kListBrowserInteractionMenu;
    if (!choiceColumn) {
        // A click on a group row is the dialog's to answer (open or close it): it comes as a changed cell.
        const bool group = browser.IsHierarchicalDisplay() && browser.HasChildren(row);
        ControlEvent(*control, group ? kListBrowserEvent_DataChangeClick : kListBrowserEvent_SelectionChanged,
                     row, column);
        return true;
    }
    // Steps on and wraps round: with three choices, choice 2 goes to (2 + 1) % 3 = 0. The choices
    // are known not to be empty here, so the remainder is defined.
    const int32_t next = (browser.CellChoice(row, column) + 1) % int32_t(header.choices.size());
    // Read after SelectForClick, so a click on an unselected row has already reduced the selection
    // to that row. With several rows, each gets the clicked cell's next choice rather than its
    // own: rows at 0 and 2, clicked on the first, both become 1.
    const std::vector<int32_t> selected = browser.GetSelectedRows();
    const bool all = browser.IsClickAllDataChange() && selected.size() > 1;
    for (int32_t changed : all ? selected : std::vector<int32_t>{row})
        browser.SetItemChoice(changed, column, next);
    // Sent once, for the clicked cell, however many rows changed; the event's kind tells the
    // dialog to look at the whole selection.
    ControlEvent(*control, all ? kListBrowserEvent_DataChangeAllClick : kListBrowserEvent_DataChangeClick,
                 row, column);
    return true;
}

bool DialogUser::DoubleClickCell(TControlID id, int32_t row, int32_t column) {
    DialogControl* control = UsableCell(id, row, column);
    if (!control)
        return false;
    SelectForClick(*control->listBrowser, row);
    ControlEvent(*control, kListBrowserEvent_DoubleClick, row, column);
    return true;
}

bool DialogUser::EditCell(TControlID id, int32_t row, int32_t column, const TXString& value) {
    DialogControl* control = UsableCell(id, row, column);
    if (!control)
        return false;
    ListBrowser& browser = *control->listBrowser;
    if (!browser.IsDirectEditEnabled())
        return RejectControl(*control, "direct editing is off");
    const ListBrowser::Column& header = *browser.ColumnAt(column);
    const int32_t interaction = browser.GetItemInteractionType(row, column);
    // Built here instead of through ControlEvent because an edit also carries the new text and,
    // for a choice, its image and index. It is sent only at the end, after the cell has been
    // changed.
    SDialogEvent event =
        CellEvent(SDialogEvent::Kind::ListBrowser, id, kListBrowserEvent_DataChangeEdit, row, column);
    event.text = value;
    if (interaction == kListBrowserInteractionEditText) {
        // In a number column the text must parse as a number, but the cell still receives the text
        // as typed.
        if (header.controlType == kListBrowserControlNumber && !ParseDialogNumber(value))
            return RejectControl(*control, Cell(row, column) + ": " + Quoted(value) + " is not a number");
        browser.SetItemText(row, column, value);
    } else if (!header.choices.empty() && interaction != kListBrowserInteractionMenu) {
        const int32_t choice = browser.FindColumnChoice(column, value);
        if (choice < 0)
            return RejectControl(*control, Cell(row, column) + ": no choice " + Quoted(value));
        browser.SetItemChoice(row, column, choice);
        event.image = header.choices[size_t(choice)].image;
        event.value = choice;
    } else {
        return RejectControl(*control, Cell(row, column) + ": the cell cannot be edited");
    }
    // Selecting comes after the checks, so a refused edit leaves the selection as it was.
    SelectForClick(browser, row);
    fEngine.SendUserEvent(fDialog, event);
    return true;
}

bool DialogUser::ChooseCellMenu(TControlID id, int32_t row, int32_t column, const TXString& item) {
    DialogControl* control = UsableCell(id, row, column);
    if (!control)
        return false;
    ListBrowser& browser = *control->listBrowser;
    if (browser.GetItemInteractionType(row, column) != kListBrowserInteractionMenu)
        return RejectControl(*control, Cell(row, column) + ": the cell has no menu");
    SelectForClick(browser, row);
    SDialogEvent opening =
        CellEvent(SDialogEvent::Kind::ListBrowser, id, kListBrowserEvent_MenuAboutToOpen, row, column);
    // The dialog fills the menu while it handles this event, so the entries exist only after Send
    // returns, in this local event.
    fEngine.Send(fDialog, opening);
    const auto chosen = std::find_if(opening.menu.begin(), opening.menu.end(),
                                     [&](const SListBrowserMenuItem& entry) { return entry.text == item; });
    // A refusal here lists what the menu held. The row stays selected, because the menu was really
    // opened on it.
    if (chosen == opening.menu.end()) {
        std::string items;
        for (const SListBrowserMenuItem& entry : opening.menu)
            items += (items.empty() ? "" : ", ") + Quoted(entry.text);
        return RejectControl(*control, Cell(row, column) + ": no menu item " + Quoted(item) +
                                           " (the menu holds " + (items.empty() ? "nothing" : items) + ")");
    }
    browser.SetItemText(row, column, chosen->text);
    SDialogEvent entered =
        CellEvent(SDialogEvent::Kind::ListBrowser, id, kListBrowserEvent_DataChangeEdit, row, column);
    entered.text = chosen->text;
    // The menu entry's value goes back with the edit, so the dialog can tell the pick by value
    // instead of by its text.
    entered.value = chosen->value;
    fEngine.SendUserEvent(fDialog, entered);
    return true;
}

bool DialogUser::DragRows(TControlID id, const std::vector<int32_t>& rows, int32_t target) {
    DialogControl* control = Draggable(id, rows);
    if (!control)
        return false;
    const int32_t count = control->listBrowser->GetRowCount();
    if (target < 0 || target > count)
        return RejectControl(*control, "drop before row " + std::to_string(target) + ": past the end (" +
                                           std::to_string(count) + " rows)");
    // Put before a row above the start, the rows land on it; below, on the row before it.
    const int32_t start = rows.front();
    Drop(*control, rows, target, target <= start ? target : target - 1);
    return true;
}

bool DialogUser::DragRowsOnto(TControlID id, const std::vector<int32_t>& rows, int32_t onto) {
    DialogControl* control = Draggable(id, rows);
    if (!control)
        return false;
    const int32_t count = control->listBrowser->GetRowCount();
    if (onto < -1 || onto >= count)
        return RejectControl(*control, Cell(onto, -1) + ": no such row to drop onto");
    // Onto a row above the start the rows go before it, onto one below it after it; dropped outside the
    // rows or onto a dragged row they stay.
    const bool stays = onto == -1 || std::ranges::find(rows, onto) != rows.end();
    // With start 4, onto 2 moves the rows before row 2, and onto 6 moves them before row 7, the
    // same drop as DragRows with target 7. Onto -1 or a dragged row passes -1, which moves
    // nothing.
    Drop(*control, rows, stays ? -1 : onto <= rows.front() ? onto : onto + 1, onto);
    return true;
}

// Shared gate of both drags. After it the list of rows is known not to be empty, so the callers
// and Drop may take its first element.
DialogControl* DialogUser::Draggable(TControlID id, const std::vector<int32_t>& rows) {
    DialogControl* control = Usable(id);
    if (!control)
        return nullptr;
    const std::string refusal = DragRefusal(*control, rows);
    if (refusal.empty())
        return control;
    RejectControl(*control, refusal);
    return nullptr;
}

std::string DialogUser::DragRefusal(const DialogControl& control, const std::vector<int32_t>& rows) {
    ListBrowser* browser = control.listBrowser.get();
    if (!browser)
        return "not a list browser";
    if (!browser->IsDragAndDropEnabled())
        return "drag and drop is off";
    if (rows.empty())
        return "no rows to drag";
    // Each row is counted in the whole list, so a row named twice is refused; the move then gets
    // every row once.
    for (int32_t row : rows)
        if (row < 0 || row >= browser->GetRowCount() || std::ranges::count(rows, row) > 1)
            return Cell(row, -1) + ": no such row to drag, or named twice";
    return {};
}

void DialogUser::Drop(DialogControl& control, const std::vector<int32_t>& picked, int32_t before,
                      int32_t onto) {
    ListBrowser& browser = *control.listBrowser;
    // The move works on rows in list order, while the dialog also gets the order of picking: {5,
    // 3} gives rows {3, 5}, draggedOrder {5, 3} and startRow 5.
    std::vector<int32_t> dragged = picked;
    std::sort(dragged.begin(), dragged.end());
    SDialogEvent info(SDialogEvent::Kind::Control, control.id, kListBrowserEvent_DropInfo);
    info.drop.rows = dragged;
    info.drop.targetRow = before;
    info.drop.draggedOrder = picked;
    info.drop.startRow = picked.front();
    info.drop.dropRow = onto;
    fEngine.Send(fDialog, info);
    // The handler answers through the event itself by setting refused, and it may also have closed
    // the dialog. Either way no row moves and no end of drop is sent, yet the drag still answers
    // true, since the user did carry it out.
    if (info.drop.refused || !fDialog.open) {
        fEngine.Note(fDialog, "drop refused by the dialog");
        SDialogEvent update(SDialogEvent::Kind::UpdateUI);
        fEngine.Send(fDialog, update);
        return;
    }
    SDialogEvent end(SDialogEvent::Kind::Control, control.id, kListBrowserEvent_EndOfDrop);
    // Starts from the announced drop, including whatever the handler left in it, and then replaces
    // the rows by where they are now.
    end.drop = info.drop;
    end.drop.rows = before < 0 ? dragged : browser.MoveRows(dragged, before);
    // The target changes its meaning between the two events: first the row to drop before (-1 for
    // none), now the place of the first dragged row.
    end.drop.targetRow = end.drop.rows.front();
    fEngine.SendUserEvent(fDialog, end);
}

bool DialogUser::SortByColumn(TControlID id, int32_t column, bool ascending) {
    DialogControl* control = Usable(id);
    if (!control)
        return false;
    ListBrowser* browser = control->listBrowser.get();
    if (!browser)
        return RejectControl(*control, "not a list browser");
    if (!browser->IsSortingEnabled())
        return RejectControl(*control, "sorting is off");
    // The column is not checked beforehand; the browser's own answer decides. The event carries
    // row -1 because a sort concerns only a column.
    if (!browser->SortByColumn(column, ascending))
        return RejectControl(*control, "no column " + std::to_string(column));
    ControlEvent(*control, kListBrowserEvent_Sorted, -1, column);
    return true;
}

bool DialogUser::ExpandRow(TControlID id, int32_t row, bool expand) {
    DialogControl* control = UsableCell(id, row, -1);
    if (!control)
        return false;
    if (!control->listBrowser->IsHierarchicalDisplay() || !control->listBrowser->HasChildren(row))
        return RejectControl(*control, Cell(row, -1) + ": the row has no rows inside");
    // Opens or closes the row directly and sends no event, whereas ClickCell on a group row only
    // reports the click and leaves opening to the dialog.
    control->listBrowser->ExpandRow(row, expand);
    return true;
}

// A missing name is recorded as a refused action, so this is no silent way to test whether a row
// exists. The answer -1 also covers an unusable control and one without a list browser.
int32_t DialogUser::RowNamed(TControlID id, const TXString& name) {
    DialogControl* control = Usable(id);
    if (!control)
        return -1;
    if (!control->listBrowser) {
        RejectControl(*control, "not a list browser");
        return -1;
    }
    const int32_t row = control->listBrowser->FindRowNamed(name);
    if (row < 0)
        RejectControl(*control, "no row " + Quoted(name));
    return row;
}

} // namespace Standin
