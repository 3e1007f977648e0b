// The values of dialog controls as the module sets and reads them: texts, numbers, states, choices,
// thumbnails and list browsers. The user changes the same values through DialogUser.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogLookup.h"
#include "standin/dialogs/DialogThumbnailSource.h"

#include <cmath>

namespace Standin {

namespace {

// Edit fields, search boxes and thumbnails hold what the user typed or picked; other controls a label.
bool HoldsTypedText(ControlKind kind) {
    return kind == ControlKind::EditText || kind == ControlKind::EditReal ||
           kind == ControlKind::EditInteger || kind == ControlKind::SearchBox ||
           kind == ControlKind::ThumbnailPopup;
}

// Dimension and coordinate fields hold lengths.
bool HoldsLength(EEditControlType type) {
    return type == kEditControlDimension || type == kEditControlCoordinateX ||
           type == kEditControlCoordinateY;
}

} // namespace

bool HostSDK::SetControlText(int32_t dialog, TControlID id, const TXString& text) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    // No kind filter is given to the lookup, so this takes any control but a list browser, whose
    // contents go through the interface that GetListBrowser returns.
    if (!control || control->kind == ControlKind::ListBrowser)
        return false;
    (HoldsTypedText(control->kind) ? control->text : control->label) = text;
    return true;
}

bool HostSDK::GetControlText(int32_t dialog, TControlID id, TXString& text) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    if (!control || control->kind == ControlKind::ListBrowser)
        return false;
    // Must choose between text and label by the same test as SetControlText, or a text set there
    // would not be read back here.
    text = HoldsTypedText(control->kind) ? control->text : control->label;
    return true;
}

// Turns a number into the text its field shows. A length is divided by the size of the document's
// unit, 10^power * factor: with power 1 and factor 1, 25 is shown as 2.5. Other kinds are
// formatted as they are.
TXString HostSDK::EditRealText(double value, EEditControlType type) {
    if (!HoldsLength(type))
        return FormatDialogNumber(value);
    const LengthUnitInfo& unit = InfoOf(Doc().GetLengthUnit());
    return FormatDialogNumber(value / (std::pow(10.0, unit.power) * unit.factor));
}

// The reading side of EditRealText. Coordinates are read as dimensions too, and a plain number
// leaves the second part of the result empty. The value is optional, being absent when the text
// can't be read.
MeasureText HostSDK::ReadEditReal(const TXString& text, EEditControlType type) {
    if (HoldsLength(type))
        return ReadMeasure(text, EMeasureKind::Dimension);
    return {ParseDialogNumber(text), {}};
}

// The field shows and reads its number as the kind it was made with.
bool HostSDK::SetEditReal(int32_t dialog, TControlID id, EEditControlType, double value) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::EditReal});
    // The field stores text, not the double, so a later GetEditReal gives what the formatted text
    // says. The comma expression makes the result true once the text is assigned; without a
    // control nothing is assigned.
    return control && (control->text = EditRealText(value, control->editType), true);
}

bool HostSDK::GetEditReal(int32_t dialog, TControlID id, EEditControlType, double& value) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::EditReal});
    // No control and unreadable text both end as nullopt, so the caller gets false and value stays
    // as it was.
    const auto number = control ? ReadEditReal(control->text, control->editType).value : std::nullopt;
    return number && (value = *number, true);
}

bool HostSDK::SetEditInteger(int32_t dialog, TControlID id, int32_t value) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::EditInteger});
    return control && (control->text = TXString(std::to_string(value).c_str()), true);
}

bool HostSDK::GetEditInteger(int32_t dialog, TControlID id, int32_t& value) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::EditInteger});
    // Parsed from the text at each call, so whatever SetControlText put in the field counts as
    // well.
    const auto number = control ? ParseDialogInteger(control->text) : std::nullopt;
    return number && (value = *number, true);
}

bool HostSDK::SetControlState(int32_t dialog, TControlID id, int32_t state) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id,
                                               {ControlKind::CheckBox, ControlKind::CheckGroupBox,
                                                ControlKind::RadioGroupBox, ControlKind::RadioButton});
    // States run from 0 to 1, or to 2 for a control with three states; anything else is refused,
    // not clamped.
    if (!control || state < 0 || state > (control->threeState ? 2 : 1))
        return false;
    control->state = state;
    return true;
}

int32_t HostSDK::GetControlState(int32_t dialog, TControlID id) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id,
                                                     {ControlKind::CheckBox, ControlKind::CheckGroupBox,
                                                      ControlKind::RadioGroupBox, ControlKind::RadioButton});
    // 0 is also a valid state, so the answer alone does not tell a missing control from one that
    // is off.
    return control ? control->state : 0;
}

bool HostSDK::SetSliderValue(int32_t dialog, TControlID id, int32_t value) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::Slider});
    // A value out of range is pulled to the nearer end and still counts as success: with a range
    // of 0 to 10, 15 is stored as 10. std::clamp requires that minimum is not above maximum.
    return control && (control->value = std::clamp(value, control->minimum, control->maximum), true);
}

bool HostSDK::GetSliderValue(int32_t dialog, TControlID id, int32_t& value) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::Slider});
    return control && (value = control->value, true);
}

bool HostSDK::SetActivePane(int32_t dialog, TControlID tabControl, TControlID pane) {
    DialogControl* tab = FindDialogControl(fApp.Dialogs(), dialog, tabControl, {ControlKind::TabControl});
    // Only a pane already listed in this tab control can become active.
    if (!tab || std::find(tab->panes.begin(), tab->panes.end(), pane) == tab->panes.end())
        return false;
    tab->activePane = pane;
    return true;
}

TControlID HostSDK::GetActivePane(int32_t dialog, TControlID tabControl) {
    const DialogControl* tab =
        FindDialogControl(fApp.Dialogs(), dialog, tabControl, {ControlKind::TabControl});
    return tab ? tab->activePane : 0;
}

int32_t HostSDK::AddChoice(int32_t dialog, TControlID id, const TXString& text, int32_t index) {
    DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    // -1 means append, and an index equal to the count does the same: with three choices, -1 and 3
    // both add at 3, while 4 is refused. The result is the new row's index, or -1 on failure.
    if (!control || index < -1 || index > int32_t(control->choices.size()))
        return -1;
    const size_t at = index == -1 ? control->choices.size() : size_t(index);
    control->choices.insert(control->choices.begin() + std::ptrdiff_t(at), text);
    // choices and selected are parallel lists, so the flag goes in at the same place; otherwise
    // the flags of later rows would belong to the wrong texts. A new row starts unselected.
    control->selected.insert(control->selected.begin() + std::ptrdiff_t(at), false);
    return int32_t(at);
}

bool HostSDK::DeleteChoice(int32_t dialog, TControlID id, int32_t index) {
    DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    if (!control || index < 0 || size_t(index) >= control->choices.size())
        return false;
    control->choices.erase(control->choices.begin() + index);
    // Removes the row's flag with its text, so the rows after it move up one place with their own
    // selection.
    control->selected.erase(control->selected.begin() + index);
    return true;
}

bool HostSDK::DeleteAllChoices(int32_t dialog, TControlID id) {
    DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    if (!control)
        return false;
    control->choices.clear();
    control->selected.clear();
    return true;
}

int32_t HostSDK::GetChoiceCount(int32_t dialog, TControlID id) {
    const DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    // 0 stands for an empty list as well as for a missing control.
    return control ? int32_t(control->choices.size()) : 0;
}

bool HostSDK::GetChoiceText(int32_t dialog, TControlID id, int32_t index, TXString& text) {
    const DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    if (!control || index < 0 || size_t(index) >= control->choices.size())
        return false;
    text = control->choices[size_t(index)];
    return true;
}

int32_t HostSDK::FindChoice(int32_t dialog, TControlID id, const TXString& text) {
    const DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    if (!control)
        return -1;
    // Searches from the top, so of several equal texts the first row is returned.
    const auto found = std::find(control->choices.begin(), control->choices.end(), text);
    return found == control->choices.end() ? -1 : int32_t(found - control->choices.begin());
}

bool HostSDK::SelectChoice(int32_t dialog, TControlID id, int32_t index, bool select) {
    DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    if (!control || index < 0 || size_t(index) >= control->choices.size())
        return false;
    // A pull-down menu holds at most one selected row, so the others are cleared first; a list box
    // keeps its other selections. With select false only the given row changes, which can leave a
    // menu with none selected.
    if (select && control->kind == ControlKind::PullDownMenu)
        std::fill(control->selected.begin(), control->selected.end(), false);
    control->selected[size_t(index)] = select;
    return true;
}

int32_t HostSDK::GetSelectedChoiceIndex(int32_t dialog, TControlID id, int32_t start) {
    const DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PullDownMenu, ControlKind::ListBox});
    // The search from start is left to the control; -1 is the answer when there is no such
    // control.
    return control ? control->SelectedChoice(start) : -1;
}

bool HostSDK::AttachThumbnailContent(int32_t dialog, TControlID id, IVWUnknown* content) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::ThumbnailPopup});
    if (!control || !content)
        return false;
    // The control keeps the content by its concrete type, and a later call replaces what was
    // attached before.
    control->thumbnails = dynamic_cast<DialogThumbnailSource*>(content);
    return true;
}

bool HostSDK::SelectThumbnailItem(int32_t dialog, TControlID id, const TXString& name) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::ThumbnailPopup});
    if (!control)
        return false;
    // The selection is the item's name kept in the control's text, the same field that
    // SetControlText writes for this kind. The name is not compared with the attached content.
    control->text = name;
    return true;
}

TXString HostSDK::GetThumbnailSelection(int32_t dialog, TControlID id) {
    const DialogControl* control =
        FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::ThumbnailPopup});
    return control ? control->text : TXString();
}

IListBrowser* HostSDK::GetListBrowser(int32_t dialog, TControlID id) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::ListBrowser});
    // The control keeps its hold on the browser; the caller gets a plain pointer, null when there
    // is no such control, and must not delete it.
    return control ? control->listBrowser.get() : nullptr;
}

} // namespace Standin
