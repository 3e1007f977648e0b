// Dialogs built in code: making them and their controls, placing the controls, running the dialogs.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogLayout.h"
#include "standin/dialogs/DialogLookup.h"
#include "standin/dialogs/LayoutFile.h"

namespace Standin {

namespace {

// Implements the dialog calls of HostSDK over the engine that fApp.Dialogs() returns. A layout
// call hands out an int32_t dialog id, the Create calls add controls under ids of their own, the
// placement calls record how the controls relate, and RunLayoutDialog hands the dialog to the
// engine. Dialogs and controls are looked up by id again in each call, so no pointer outlives one.
// A lookup that finds nothing makes the call answer false. Placement is only noted on the
// controls; rectangles come from a later layout, and the calls that read or shift them fail until
// then.
bool AddControl(DialogEngine& engine, int32_t dialog, ControlKind kind, TControlID id, const TXString& label,
                DialogControl** made = nullptr) {
    // An unknown dialog and a control the dialog would not add both end as a null control, so
    // callers have one failure to handle.
    Dialog* found = engine.Find(dialog);
    DialogControl* control = found ? found->AddControl(kind, id, label) : nullptr;
    // The pointer is written on failure too, as null, so a caller must test the result before
    // using it.
    if (made)
        *made = control;
    return control != nullptr;
}

// Places the control relative to another: it joins the other's container.
bool Place(DialogEngine& engine, int32_t dialog, TControlID reference, TControlID id,
           DialogControl::Placed placed, int16_t indent, int16_t space) {
    const DialogControl* other = FindDialogControl(engine, dialog, reference);
    DialogControl* control = FindDialogControl(engine, dialog, id);
    // Both controls must exist, and a control cannot be its own reference. Comparing the pointers
    // is enough, as both come from the same dialog.
    if (!other || !control || other == control)
        return false;
    const char* how = placed == DialogControl::Placed::Right ? "right of" : "below";
    // The container is copied, not linked. If the reference is put into another group afterwards,
    // this control stays in the old one, so place the reference first.
    control->container = other->container;
    control->placed = placed;
    control->reference = reference;
    control->indent = indent;
    control->space = space;
    // The same placement in words. Reference 12 to the right with indent 2 and space 0 gives
    // "right of 12 (indent 2, space 0)"; with both at zero it stays "right of 12".
    control->placement = std::string(how) + " " + std::to_string(reference);
    if (indent || space)
        control->placement += " (indent " + std::to_string(indent) + ", space " + std::to_string(space) + ")";
    return true;
}

// A symbol display shows the symbol definition of that name; a name the drawing's symbols lack is kept
// as missing, as a missing image is.
void ShowSymbol(const Document& document, DialogControl& control, const TXString& symbolName,
                int32_t renderMode, int32_t view) {
    // An empty name is not looked up and does not count as missing below; it stands for no symbol.
    const HostObject* found = symbolName.IsEmpty() ? nullptr : document.Find(symbolName);
    control.symbol.name = symbolName;
    control.symbol.renderMode = renderMode;
    control.symbol.view = view;
    // A name that belongs to an object of another kind is missing too, not only a name that
    // nothing has.
    control.symbol.missing =
        !symbolName.IsEmpty() && (!found || found->kind != ObjectKinds::SymbolDefinition);
}

} // namespace

// Returns the id that all later calls for this dialog need. The unnamed bool has no effect on the
// dialog.
int32_t HostSDK::CreateLayout(const TXString& title, const TXString& okText, const TXString& cancelText, bool,
                              bool resizeWidth, bool resizeHeight) {
    DialogEngine& engine = fApp.Dialogs();
    const int32_t id = engine.Create(DialogRecord::Kind::Dialog, title);
    // The reference relies on Create having registered the id on the line before, which is why the
    // result of Find is not tested.
    Dialog& dialog = *engine.Find(id);
    dialog.resizeWidth = resizeWidth;
    dialog.resizeHeight = resizeHeight;
    dialog.AddControl(ControlKind::DefaultButton, kDefaultButtonID, okText);
    // An empty cancel text means a dialog without a cancel button. The default button is made in
    // either case, even with an empty text.
    if (!cancelText.IsEmpty())
        dialog.AddControl(ControlKind::CancelButton, kCancelButtonID, cancelText);
    return id;
}

// A module's layout file (LayoutFile.h); the host's own layout files are not part of the stand-in, so a
// dialog laid out by one of them is missing like any other.
int32_t HostSDK::CreateLayoutFromFile(const TXString& layoutPath) {
    // Logged before the file is read, so a layout that fails to load leaves its trace as well.
    Log("CreateLayoutFromFile(" + layoutPath.GetStdString() + ")");
    const ParsedLayoutFile parsed = ReadLayoutFile(fApp.Strings(), layoutPath);
    // An unset layout means the file could not be used. The reason is noted with the path in
    // front, and 0 tells the caller that there is no dialog.
    if (!parsed.layout) {
        fApp.Strings().NoteError(layoutPath.GetStdString() + ": " + parsed.error);
        return 0;
    }
    return BuildLayoutDialog(*this, *parsed.layout);
}

int16_t HostSDK::RunLayoutDialog(int32_t dialog, IDialogEventHandler* handler, const TXString& savedCategory,
                                 const TXString& savedTag, const TXString& helpContext) {
    return fApp.Dialogs().Run(dialog, handler, savedCategory, savedTag, helpContext);
}

// The text parameter works both ways: the engine receives its current content, and the entered
// text replaces it. When the engine returns nothing, the caller's text stays as it was.
bool HostSDK::RequestText(const TXString& title, const TXString& label, const TXString& okText,
                          const TXString& cancelText, const TXString& savedTag, bool emptyAllowed,
                          TXString& text) {
    const auto entered =
        fApp.Dialogs().EnterText(title, label, okText, cancelText, savedTag, text, emptyAllowed);
    if (entered)
        text = *entered;
    // Success depends on whether a value came back, not on its content, so an empty entry that the
    // engine lets through still answers true.
    return entered.has_value();
}

void HostSDK::DisposeDialog(int32_t dialog) {
    fApp.Dialogs().Dispose(dialog);
}

void HostSDK::CloseDialog(int32_t dialog, bool confirm) {
    fApp.Dialogs().RequestClose(dialog, confirm);
}

bool HostSDK::SetDialogTitle(int32_t dialog, const TXString& title) {
    Dialog* found = fApp.Dialogs().Find(dialog);
    // The comma operator drops whatever SetTitle yields and makes the expression true, so the
    // result says only whether the dialog exists. The one-line setters further down use the same
    // form.
    return found && (found->SetTitle(title), true);
}

bool HostSDK::CreateStaticText(int32_t dialog, TControlID id, const TXString& text, int16_t width) {
    DialogControl* control = nullptr;
    // The && keeps the width from being written through a null control when adding failed. The
    // comma then yields true, so a width of 0 does not turn success into false.
    return AddControl(fApp.Dialogs(), dialog, ControlKind::StaticText, id, text, &control) &&
           (control->width = width, true);
}

bool HostSDK::CreateRightStaticText(int32_t dialog, TControlID id, const TXString& text, int16_t width) {
    DialogControl* control = nullptr;
    return AddControl(fApp.Dialogs(), dialog, ControlKind::RightStaticText, id, text, &control) &&
           (control->width = width, true);
}

bool HostSDK::CreateCenteredStaticText(int32_t dialog, TControlID id, const TXString& text, int16_t width) {
    DialogControl* control = nullptr;
    return AddControl(fApp.Dialogs(), dialog, ControlKind::CenteredStaticText, id, text, &control) &&
           (control->width = width, true);
}

// The label stays empty for edit controls; the initial content goes into the control's text, where
// it can change apart from any label.
bool HostSDK::CreateEditText(int32_t dialog, TControlID id, const TXString& text, int16_t width,
                             int16_t height) {
    DialogControl* control = nullptr;
    if (!AddControl(fApp.Dialogs(), dialog, ControlKind::EditText, id, "", &control))
        return false;
    control->text = text;
    control->width = width;
    control->height = height;
    return true;
}

bool HostSDK::CreateEditReal(int32_t dialog, TControlID id, EEditControlType type, double value,
                             int16_t width) {
    DialogControl* control = nullptr;
    if (!AddControl(fApp.Dialogs(), dialog, ControlKind::EditReal, id, "", &control))
        return false;
    control->editType = type;
    // The number is kept as text, formatted according to the edit type. The double itself is not
    // stored here.
    control->text = EditRealText(value, type);
    control->width = width;
    return true;
}

bool HostSDK::CreateEditInteger(int32_t dialog, TControlID id, int32_t value, int16_t width) {
    DialogControl* control = nullptr;
    if (!AddControl(fApp.Dialogs(), dialog, ControlKind::EditInteger, id, "", &control))
        return false;
    // The value is stored as plain decimal text, so -5 becomes "-5".
    control->text = TXString(std::to_string(value).c_str());
    control->width = width;
    return true;
}

bool HostSDK::CreateCheckBox(int32_t dialog, TControlID id, const TXString& text, bool threeState) {
    DialogControl* control = nullptr;
    return AddControl(fApp.Dialogs(), dialog, ControlKind::CheckBox, id, text, &control) &&
           (control->threeState = threeState, true);
}

// The unnamed last argument does not affect the control. The same holds for CreateRadioGroupBox
// and CreateGroupBox.
bool HostSDK::CreateCheckGroupBox(int32_t dialog, TControlID id, const TXString& text, bool) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::CheckGroupBox, id, text);
}

bool HostSDK::CreateRadioGroupBox(int32_t dialog, TControlID id, const TXString& text, bool) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::RadioGroupBox, id, text);
}

bool HostSDK::CreateRadioButton(int32_t dialog, TControlID id, const TXString& text) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::RadioButton, id, text);
}

bool HostSDK::CreatePushButton(int32_t dialog, TControlID id, const TXString& text) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::PushButton, id, text);
}

// An image button is a push button with an empty label and an image. The button has to be added
// first, because SetControlImage looks it up by id and kind.
bool HostSDK::CreateImageButton(int32_t dialog, TControlID id, const TXString& imageSpec) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::PushButton, id, "") &&
           SetControlImage(dialog, id, imageSpec);
}

// Works on any push button, including one made with a text. An image that cannot be resolved is
// not a failure: the call returns false only when there is no such push button.
bool HostSDK::SetControlImage(int32_t dialog, TControlID id, const TXString& imageSpec) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::PushButton});
    if (!control)
        return false;
    control->image = imageSpec;
    // Worked out anew on each call, so setting an image that resolves clears the mark left by an
    // earlier one that did not.
    control->imageMissing = !fApp.Strings().ResolveFile(imageSpec);
    if (control->imageMissing)
        fApp.NoteMissingImage(imageSpec);
    return true;
}

bool HostSDK::CreateGroupBox(int32_t dialog, TControlID id, const TXString& text, bool) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::GroupBox, id, text);
}

bool HostSDK::CreatePullDownMenu(int32_t dialog, TControlID id, int16_t width) {
    DialogControl* control = nullptr;
    return AddControl(fApp.Dialogs(), dialog, ControlKind::PullDownMenu, id, "", &control) &&
           (control->width = width, true);
}

// The class names are copied into the menu when it is made, so a class added to the document later
// does not appear in it through this code.
bool HostSDK::CreateClassPullDownMenu(int32_t dialog, TControlID id, int16_t width, bool option) {
    DialogControl* control = nullptr;
    if (!AddControl(fApp.Dialogs(), dialog, ControlKind::PullDownMenu, id, "", &control))
        return false;
    control->width = width;
    control->classOption = option;
    for (const ClassEntry& entry : fApp.Doc().Classes().Entries()) {
        // The two lists run in parallel, one flag for each choice, and must grow together. Three
        // classes give three names and three false flags, so nothing is selected at first.
        control->choices.push_back(entry.name);
        control->selected.push_back(false);
    }
    return true;
}

bool HostSDK::CreateListBox(int32_t dialog, TControlID id, int16_t width, int16_t height) {
    DialogControl* control = nullptr;
    if (!AddControl(fApp.Dialogs(), dialog, ControlKind::ListBox, id, "", &control))
        return false;
    control->width = width;
    control->height = height;
    return true;
}

bool HostSDK::CreateTabControl(int32_t dialog, TControlID id) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::TabControl, id, "");
}

bool HostSDK::CreateTabPane(int32_t dialog, TControlID id, const TXString& title) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::TabPane, id, title);
}

bool HostSDK::CreateSlider(int32_t dialog, TControlID id, int32_t minimum, int32_t maximum, int32_t value,
                           int16_t width) {
    DialogControl* control = nullptr;
    // The range is tested before the control is added, so a reversed range leaves no half-made
    // slider behind. Equal limits are accepted.
    if (minimum > maximum || !AddControl(fApp.Dialogs(), dialog, ControlKind::Slider, id, "", &control))
        return false;
    control->minimum = minimum;
    control->maximum = maximum;
    // std::clamp needs a minimum not above the maximum, which the test above ensures. With a range
    // of 0 to 10, a value of 15 becomes 10 and -3 becomes 0.
    control->value = std::clamp(value, minimum, maximum);
    control->width = width;
    return true;
}

bool HostSDK::CreateThumbnailPopup(int32_t dialog, TControlID id) {
    return AddControl(fApp.Dialogs(), dialog, ControlKind::ThumbnailPopup, id, "");
}

// The prompt is stored as the control's label, not as its text, so it is not mistaken for
// something the user typed.
bool HostSDK::CreateSearchBox(int32_t dialog, TControlID id, const TXString& promptText, int16_t width) {
    DialogControl* control = nullptr;
    return AddControl(fApp.Dialogs(), dialog, ControlKind::SearchBox, id, promptText, &control) &&
           (control->width = width, true);
}

bool HostSDK::CreateListBrowser(int32_t dialog, TControlID id, int16_t width, int16_t height) {
    DialogControl* control = nullptr;
    if (!AddControl(fApp.Dialogs(), dialog, ControlKind::ListBrowser, id, "", &control))
        return false;
    control->width = width;
    control->height = height;
    return true;
}

bool HostSDK::CreateSymbolDisplay(int32_t dialog, TControlID id, int32_t width, int32_t height,
                                  int32_t margin) {
    DialogControl* control = nullptr;
    // The sizes are tested first and && stops there, so a refused display adds nothing to the
    // dialog. A margin of 0 is allowed. The symbol itself is set later, through SetSymbolDisplay
    // or UpdateSymbolDisplay.
    if (width < 1 || height < 1 || margin < 0 ||
        !AddControl(fApp.Dialogs(), dialog, ControlKind::SymbolDisplay, id, "", &control))
        return false;
    control->symbol.width = width;
    control->symbol.height = height;
    control->symbol.margin = margin;
    return true;
}

bool HostSDK::SetSymbolDisplay(int32_t dialog, TControlID id, const TXString& symbolName, int32_t renderMode,
                               int32_t view) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id, {ControlKind::SymbolDisplay});
    if (!control)
        return false;
    ShowSymbol(fApp.Doc(), *control, symbolName, renderMode, view);
    return true;
}

// Unlike SetSymbolDisplay, this accepts a control of any kind. The name and values are recorded on
// it in full, but only a symbol display also changes what it shows.
bool HostSDK::UpdateSymbolDisplay(int32_t dialog, TControlID id, const TXString& symbolName,
                                  const SSymbolDisplayValues& values) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    if (!control)
        return false;
    // Replaces the record of the previous update, so only the latest one can be read back.
    control->symbolUpdate = DialogControl::SymbolUpdate{symbolName, values};
    if (control->kind == ControlKind::SymbolDisplay)
        ShowSymbol(fApp.Doc(), *control, symbolName, values.renderMode, values.view);
    return true;
}

bool HostSDK::HasControl(int32_t dialog, TControlID id) {
    return FindDialogControl(fApp.Dialogs(), dialog, id) != nullptr;
}

// Makes the control the starting point of a group, a tab pane or, with 0, the dialog itself. Other
// controls then follow it through SetRightItem and SetBelowItem, which copy its container.
bool HostSDK::SetFirstGroupItem(int32_t dialog, TControlID groupOrPane, TControlID id) {
    DialogEngine& engine = fApp.Dialogs();
    DialogControl* control = FindDialogControl(engine, dialog, id);
    // The id 0 means the dialog only if that dialog exists.
    const bool inDialog = groupOrPane == 0 && engine.Find(dialog);
    // Only kinds that can hold controls are accepted as the container; a push button's id, for
    // example, is refused.
    if (!control || (!inDialog && !FindDialogControl(engine, dialog, groupOrPane,
                                                     {ControlKind::GroupBox, ControlKind::CheckGroupBox,
                                                      ControlKind::RadioGroupBox, ControlKind::TabPane})))
        return false;
    control->container = groupOrPane;
    control->placed = DialogControl::Placed::First;
    // Drops the reference of an earlier right or below placement, since a first item stands
    // against no other control.
    control->reference = 0;
    control->placement = inDialog ? "first in the dialog" : "first in " + std::to_string(groupOrPane);
    return true;
}

// The reference comes first and the control being placed second. Swapping them would move the
// wrong control.
bool HostSDK::SetRightItem(int32_t dialog, TControlID reference, TControlID id, int16_t indent,
                           int16_t space) {
    return Place(fApp.Dialogs(), dialog, reference, id, DialogControl::Placed::Right, indent, space);
}

bool HostSDK::SetBelowItem(int32_t dialog, TControlID reference, TControlID id, int16_t indent,
                           int16_t space) {
    return Place(fApp.Dialogs(), dialog, reference, id, DialogControl::Placed::Below, indent, space);
}

bool HostSDK::AddTabPane(int32_t dialog, TControlID tabControl, TControlID pane) {
    DialogEngine& engine = fApp.Dialogs();
    // Both lookups name the kind they need, so an id of the wrong kind fails before either control
    // is changed.
    DialogControl* tab = FindDialogControl(engine, dialog, tabControl, {ControlKind::TabControl});
    DialogControl* paneControl = FindDialogControl(engine, dialog, pane, {ControlKind::TabPane});
    if (!tab || !paneControl)
        return false;
    tab->panes.push_back(pane);
    // The first pane added becomes the active one; panes added later leave that choice alone.
    if (!tab->activePane)
        tab->activePane = pane;
    // The pane sits inside the tab control, and controls get into the pane through
    // SetFirstGroupItem with the pane's id.
    paneControl->container = tabControl;
    paneControl->placement = "pane of " + std::to_string(tabControl);
    return true;
}

bool HostSDK::SetEdgeBinding(int32_t dialog, TControlID id, bool left, bool right, bool top, bool bottom) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    if (!control)
        return false;
    // Each call replaces the whole binding. The names come in a fixed order whatever the caller
    // set: left and bottom give "left bottom", and four false flags leave the text empty.
    control->edges.clear();
    for (const auto& [on, name] :
         {std::pair{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}})
        if (on)
            control->edges += (control->edges.empty() ? "" : " ") + std::string(name);
    return true;
}

bool HostSDK::AlignItemEdge(int32_t dialog, TControlID id, EDialogEdge edge, TControlID reference) {
    DialogEngine& engine = fApp.Dialogs();
    DialogControl* control = FindDialogControl(engine, dialog, id);
    if (!control || reference == id || !FindDialogControl(engine, dialog, reference))
        return false;
    // Indexed by the value of EDialogEdge, so the names must stay in the order of that enum, and a
    // new edge needs an entry here.
    static constexpr const char* kEdgeNames[] = {"left", "right", "top", "bottom"};
    const std::string aligned = std::string(kEdgeNames[size_t(edge)]) + " with " + std::to_string(reference);
    // Alignments add up from call to call, unlike edge bindings. Aligning left with 4 and then top
    // with 7 gives "left with 4, top with 7".
    control->aligned += (control->aligned.empty() ? "" : ", ") + aligned;
    return true;
}

bool HostSDK::GetControlLayoutRect(int32_t dialog, TControlID id, SLayoutRect& rect) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    // A control has no rectangle until the dialog has been laid out. Until then the call fails and
    // leaves the caller's rect untouched.
    if (!control || !control->rect)
        return false;
    rect = *control->rect;
    return true;
}

bool HostSDK::MoveControlBy(int32_t dialog, TControlID id, int32_t dx, int32_t dy) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    if (!control || !control->rect)
        return false;
    // Both opposite edges move by the same amount, so the control keeps its size.
    control->rect->left += dx;
    control->rect->right += dx;
    control->rect->top += dy;
    control->rect->bottom += dy;
    // Keeps the total of all moves apart from the rectangle: moving by 5 and then by -2 leaves 3.
    control->movedX += dx;
    control->movedY += dy;
    return true;
}

bool HostSDK::SetComponentSize(int32_t dialog, TControlID id, int32_t width, int32_t height) {
    DialogEngine& engine = fApp.Dialogs();
    DialogControl* control = FindDialogControl(engine, dialog, id);
    if (!control || width < 1 || height < 1)
        return false;
    // Stored before the layout runs, so that LayOutDialog finds the new size. Before the first
    // layout only the size is kept, ready for when the dialog is laid out.
    control->componentSize = std::pair{width, height};
    // Once laid out, the controls placed against this one and its containers follow the new size.
    if (control->rect)
        LayOutDialog(*engine.Find(dialog));
    return true;
}

bool HostSDK::SetHelpText(int32_t dialog, TControlID id, const TXString& text) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    return control && (control->helpText = text, true);
}

bool HostSDK::EnableControl(int32_t dialog, TControlID id, bool enable) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    return control && (control->enabled = enable, true);
}

// A control that does not exist reads as disabled, and IsControlVisible likewise reads it as
// hidden. HasControl tells the cases apart.
bool HostSDK::IsControlEnabled(int32_t dialog, TControlID id) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    return control && control->enabled;
}

bool HostSDK::ShowControl(int32_t dialog, TControlID id, bool show) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    return control && (control->visible = show, true);
}

bool HostSDK::IsControlVisible(int32_t dialog, TControlID id) {
    const DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    return control && control->visible;
}

bool HostSDK::SetControlEditable(int32_t dialog, TControlID id, bool editable) {
    DialogControl* control = FindDialogControl(fApp.Dialogs(), dialog, id);
    return control && (control->editable = editable, true);
}

// Only the three static text kinds take a style; an id of any other kind answers false and stays
// unchanged.
bool HostSDK::SetStaticTextStyle(int32_t dialog, TControlID id, EStaticTextCtrlStyle style) {
    DialogControl* control = FindDialogControl(
        fApp.Dialogs(), dialog, id,
        {ControlKind::StaticText, ControlKind::RightStaticText, ControlKind::CenteredStaticText});
    return control && (control->style = style, true);
}

} // namespace Standin
