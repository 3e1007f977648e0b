#pragma once
// Dialogs built in code, run modally by the host. The module creates a dialog (its id answers every later
// call), creates its controls one by one with ids of its own, places them, and runs the dialog: the host
// then calls the dialog's event handler in its own order (set-up, initialise content, update UI; each
// control event followed by update UI; OK, which the dialog may refuse, or Cancel; set-down) and answers
// kDialogResult_OK or kDialogResult_Cancel. Controls 1 and 2 are the OK and Cancel buttons.

#include "host/DrawingContext.h"
#include "host/HostTypes.h"
#include "host/SDKLayersClasses.h"
#include "host/SDKListBrowser.h"

#include <vector>

class IVWUnknown;

using TControlID = int32_t;

inline constexpr TControlID kDefaultButtonID = 1; // OK
inline constexpr TControlID kCancelButtonID = 2;

inline constexpr int16_t kDialogResult_Failed = 0; // the dialog could not be built and did not open
inline constexpr int16_t kDialogResult_OK = 1;
inline constexpr int16_t kDialogResult_Cancel = 2;

// How an edit-real control shows and reads its number.
enum EEditControlType : int32_t {
    kEditControlReal = 1,      // a plain number
    kEditControlAngle = 2,     // degrees
    kEditControlDimension = 3, // a length in document units
    kEditControlCoordinateX = 4,
    kEditControlCoordinateY = 5,
};

// Styles of a static text.
enum EStaticTextCtrlStyle : int32_t {
    kStaticTextStylePlain = 0,
    kStaticTextStyleBold = 1,
    kStaticTextStyleItalic = 2,
    kStaticTextStyleUnderline = 4,
};

// Where a control stands in its dialog, in pixels from the dialog's top left corner; right and bottom lie
// just past the control.
struct SLayoutRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    friend bool operator==(const SLayoutRect&, const SLayoutRect&) = default;
};

// The drop that a kListBrowserEvent_DropInfo event announces; the dialog may refuse it. Besides where the
// host puts the rows, it tells how the user dragged them: the rows in the order they were picked, the row
// the drag started from (the first picked) and the row they were dropped onto, -1 for a drop outside the
// list's rows. All rows count from 0.
struct SListBrowserDrop {
    std::vector<int32_t> rows; // the dragged rows, in row order
    int32_t targetRow = -1;    // they go before this row; the row count puts them at the end
    std::vector<int32_t> draggedOrder;
    int32_t startRow = -1;
    int32_t dropRow = -1;
    bool refused = false;
};

// An edge of a control.
enum class EDialogEdge { Left, Right, Top, Bottom };

// The data of an edit field's control event (edit text, edit real, edit integer, search box): the user
// changed the field's text by typing. The host sends edit fields no event with data 0, so a dialog that
// recomputes what depends on a field when the user types tests for a non-zero value.
inline constexpr int32_t kEditFieldEvent_Typed = 1;

// The data of a thumbnail pop-up's control event: the user picked an image, or another category of the
// categories the dialog handed the pop-up.
enum EThumbnailEvent : int32_t {
    kThumbnailEvent_ImageChosen = 0,
    kThumbnailEvent_CategoryChanged = 1,
};

// The categories of a thumbnail pop-up filled image by image: the title over them, their texts and the
// category shown (from 0).
struct SThumbnailCategories {
    TXString title;
    std::vector<TXString> categories;
    int32_t current = 0;
};

// One event that the host sends to a running dialog.
struct SDialogEvent {
    enum class Kind;
    SDialogEvent() = default;
    explicit SDialogEvent(Kind eventKind, TControlID eventControl = 0, int32_t eventData = 0)
        : kind(eventKind), control(eventControl), data(eventData) {}

    enum class Kind {
        SetUp,             // once, before the user sees the dialog
        InitializeContent, // once, after set-up
        UpdateUI,          // after set-up and after every other event while the dialog is open
        Control,           // the user changed or pressed control `control`
        ListBrowser,       // a list-browser event of control `control` (the menu of a cell, a direct edit)
        DefaultButton,     // OK: the handler's answer false keeps the dialog open
        CancelButton,
        SetDown, // once, after OK or Cancel closed the dialog
    };
    Kind kind{};
    TControlID control = 0;
    // Control events: the host's event data (kEditFieldEvent_Typed for an edit field, the new state of a
    // check box, the chosen index of a pull-down). List browsers: an EListBrowserEvent.
    int32_t data = 0;
    // List-browser events and list-browser control events: the cell concerned (-1 for none).
    int32_t row = -1;
    int32_t column = -1;
    // kListBrowserEvent_DataChangeEdit: what was entered (text, the choice's image, the menu item's value).
    TXString text;
    int32_t image = -1;
    int32_t value = 0;
    // kListBrowserEvent_MenuAboutToOpen: the dialog fills the menu of the cell.
    std::vector<SListBrowserMenuItem> menu;
    // kListBrowserEvent_DropInfo and kListBrowserEvent_EndOfDrop.
    SListBrowserDrop drop;
};

// The dialog's side of a run: the host calls it for every event; the answer matters only for
// SDialogEvent::Kind::DefaultButton (false keeps the dialog open).
class IDialogEventHandler {
public:
    virtual bool HandleDialogEvent(int32_t dialog, SDialogEvent& event) = 0;

protected:
    ~IDialogEventHandler() = default;
};

// What the user does over a custom-drawn control. Mouse positions are pixels of the control (y downwards);
// the wheel gives its horizontal and vertical deltas (positive upwards); keys give the key's code and typed
// characters the character.
struct SCustomControlEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, MouseDoubleClick, Wheel, KeyDown, KeyUp, Char };
    Kind kind = Kind::MouseMove;
    int32_t x = 0;
    int32_t y = 0;
    int16_t wheelX = 0;
    int16_t wheelY = 0;
    int32_t key = 0;
};

// A custom-drawn control's side: the host calls it to paint the control and for every event of the user
// over it. A paint the control asked for (RefreshCustomControl) comes after the event it was asked in has
// been handled, once however often it was asked.
class ICustomControlHandler {
public:
    virtual void PaintCustomControl(VWFC::VWUI::IDrawingContext& context) = 0;
    virtual void HandleCustomControlEvent(const SCustomControlEvent& event) = 0;

protected:
    ~ICustomControlHandler() = default;
};

// The scroll area of a custom-drawn control: the size of what it shows, the position of its visible part
// (left and top, in pixels of that area), the step of one scroll-bar click, and the host's three flags (a
// horizontal scroll bar, a vertical scroll bar, and scrolling live while the user drags a bar).
struct SCustomControlScrollArea {
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t step = 1;
    bool horizontalBar = false;
    bool verticalBar = false;
    bool liveScrolling = false;
};

// The display values of the host's symbol-display update request: the picture's width and height and the
// margin around the symbol in pixels (-1: the control's own), the render mode, whether the symbol is scaled
// to fill the picture, the view it is seen from, and whether a frame is drawn round it.
struct SSymbolDisplayValues {
    int32_t width = -1;
    int32_t height = -1;
    int32_t margin = -1;
    int32_t renderMode = 0;
    bool fitToControl = true;
    int32_t view = 0;
    bool showFrame = false;
};

class ISDKDialogs {
public:
    // --- the dialog. Creation answers the dialog id, 0 when the host cannot make it. The three flags:
    // a help button, resizable in width, resizable in height. An empty Cancel text makes a dialog with OK
    // alone (closing its window still cancels it).
    virtual int32_t CreateLayout(const TXString& title, const TXString& okText, const TXString& cancelText,
                                 bool helpButton, bool resizeWidth, bool resizeHeight) = 0;
    // A dialog laid out by a layout file of a resource container ("Zeruzid/DialogLayout/....vs"), with its
    // OK and Cancel buttons and the controls the file places; 0 when the file is missing or malformed.
    virtual int32_t CreateLayoutFromFile(const TXString& layoutPath) = 0;
    // Runs the dialog modally; kDialogResult_Failed for an unknown dialog. The host remembers the dialog's
    // window (position and size) under the saved-settings category and tag, never a value of it; an empty
    // tag remembers nothing. The dialog is disposed after the run.
    virtual int16_t RunLayoutDialog(int32_t dialog, IDialogEventHandler* handler,
                                    const TXString& savedCategory, const TXString& savedTag,
                                    const TXString& helpContext) = 0;
    // A new title for a dialog being made or running (a dialog may set it at set-up); false for an unknown
    // dialog.
    virtual bool SetDialogTitle(int32_t dialog, const TXString& title) = 0;
    // Ends a dialog that was made and never run; nothing for an unknown dialog.
    virtual void DisposeDialog(int32_t dialog) = 0;
    // While the dialog runs: confirm it (OK, as if the user pressed it, so the dialog may still refuse) or
    // cancel it once the current event has been handled.
    virtual void CloseDialog(int32_t dialog, bool confirm) = 0;

    // The host's standard text-entry dialog: the title, a label above an edit field that starts with
    // `text`, the two buttons' texts; the window is remembered under the saved-settings tag. Unless empty
    // answers are allowed the user cannot confirm an empty field. True, with the text entered, on OK;
    // false, leaving the text, on Cancel.
    virtual bool RequestText(const TXString& title, const TXString& label, const TXString& okText,
                             const TXString& cancelText, const TXString& savedTag, bool emptyAllowed,
                             TXString& text) = 0;

    // --- creating controls; each answers false when the dialog is unknown or the id is taken.
    virtual bool CreateStaticText(int32_t dialog, TControlID id, const TXString& text, int16_t width) = 0;
    virtual bool CreateRightStaticText(int32_t dialog, TControlID id, const TXString& text,
                                       int16_t width) = 0;
    virtual bool CreateCenteredStaticText(int32_t dialog, TControlID id, const TXString& text,
                                          int16_t width) = 0;
    virtual bool CreateEditText(int32_t dialog, TControlID id, const TXString& text, int16_t width,
                                int16_t height) = 0;
    virtual bool CreateEditReal(int32_t dialog, TControlID id, EEditControlType type, double value,
                                int16_t width) = 0;
    virtual bool CreateEditInteger(int32_t dialog, TControlID id, int32_t value, int16_t width) = 0;
    virtual bool CreateCheckBox(int32_t dialog, TControlID id, const TXString& text, bool threeState) = 0;
    virtual bool CreateCheckGroupBox(int32_t dialog, TControlID id, const TXString& text, bool hasFrame) = 0;
    // A group box whose title is a radio button: it holds controls like any group box and, with its state
    // (the check calls below), belongs to the radio group of the container it was placed in, so switching it
    // on switches off the radio buttons and radio group boxes beside it.
    virtual bool CreateRadioGroupBox(int32_t dialog, TControlID id, const TXString& text, bool hasFrame) = 0;
    virtual bool CreateRadioButton(int32_t dialog, TControlID id, const TXString& text) = 0;
    virtual bool CreatePushButton(int32_t dialog, TControlID id, const TXString& text) = 0;
    // A push button showing an image of the resources ("Zeruzid/Images/Dialog/Add.png"); the button is made
    // even when the image is missing, which the host records as it records missing strings.
    virtual bool CreateImageButton(int32_t dialog, TControlID id, const TXString& imageSpec) = 0;
    virtual bool CreateGroupBox(int32_t dialog, TControlID id, const TXString& text, bool hasFrame) = 0;
    virtual bool CreatePullDownMenu(int32_t dialog, TControlID id, int16_t width) = 0;
    // The host's class pop-up: a pull-down menu of the drawing's classes by name, filled by the host when it
    // is made; chosen and read through the choice calls below. The option flag is the host's (recorded).
    virtual bool CreateClassPullDownMenu(int32_t dialog, TControlID id, int16_t width, bool option) = 0;
    virtual bool CreateListBox(int32_t dialog, TControlID id, int16_t width, int16_t height) = 0;
    virtual bool CreateTabControl(int32_t dialog, TControlID id) = 0;
    virtual bool CreateTabPane(int32_t dialog, TControlID id, const TXString& title) = 0;
    virtual bool CreateSlider(int32_t dialog, TControlID id, int32_t minimum, int32_t maximum, int32_t value,
                              int16_t width) = 0;
    virtual bool CreateThumbnailPopup(int32_t dialog, TControlID id) = 0;
    virtual bool CreateSearchBox(int32_t dialog, TControlID id, const TXString& promptText,
                                 int16_t width) = 0;
    virtual bool CreateListBrowser(int32_t dialog, TControlID id, int16_t width, int16_t height) = 0;
    // A control of the width and height in pixels that the handler paints; the host keeps the handler
    // (not owned) until the dialog is disposed. Keys reach it only when it takes the keyboard focus.
    virtual bool CreateCustomControl(int32_t dialog, TControlID id, int32_t width, int32_t height,
                                     bool takesFocus, ICustomControlHandler* handler) = 0;
    // A control showing one symbol definition of the drawing by name, the width and height and the margin
    // round the symbol in pixels; it starts with no symbol.
    virtual bool CreateSymbolDisplay(int32_t dialog, TControlID id, int32_t width, int32_t height,
                                     int32_t margin) = 0;
    virtual bool HasControl(int32_t dialog, TControlID id) = 0;

    // --- placement. groupOrPane 0 is the dialog itself; indent and space are extra distances.
    virtual bool SetFirstGroupItem(int32_t dialog, TControlID groupOrPane, TControlID id) = 0;
    virtual bool SetRightItem(int32_t dialog, TControlID reference, TControlID id, int16_t indent,
                              int16_t space) = 0;
    virtual bool SetBelowItem(int32_t dialog, TControlID reference, TControlID id, int16_t indent,
                              int16_t space) = 0;
    virtual bool AddTabPane(int32_t dialog, TControlID tabControl, TControlID pane) = 0;
    virtual bool SetEdgeBinding(int32_t dialog, TControlID id, bool left, bool right, bool top,
                                bool bottom) = 0;
    // Keeps one edge of the control in line with the same edge of the reference control when the dialog
    // is resized (a list's bottom with the button beside it, its right edge with its pane's). False for an
    // unknown control or reference, or the control itself as reference.
    virtual bool AlignItemEdge(int32_t dialog, TControlID id, EDialogEdge edge, TControlID reference) = 0;
    // The host lays a dialog out when it runs it, from the placements above; from then on each control has
    // a layout rectangle. Moving a control shifts it alone, by whole pixels, after the layout. Both answer
    // false for an unknown control, one never placed, and before the dialog runs.
    virtual bool GetControlLayoutRect(int32_t dialog, TControlID id, SLayoutRect& rect) = 0;
    virtual bool MoveControlBy(int32_t dialog, TControlID id, int32_t dx, int32_t dy) = 0;
    // Gives the control a size in pixels in place of the one the host would give it (a group box then no
    // longer grows with what it holds). Asked while the dialog runs, the host lays the dialog out again: the
    // controls placed against it and its containers follow, moved controls keep their shifts. False for an
    // unknown control or a size below 1 pixel.
    virtual bool SetComponentSize(int32_t dialog, TControlID id, int32_t width, int32_t height) = 0;

    // --- state of any control
    virtual bool SetHelpText(int32_t dialog, TControlID id, const TXString& text) = 0;
    virtual bool EnableControl(int32_t dialog, TControlID id, bool enable) = 0;
    virtual bool IsControlEnabled(int32_t dialog, TControlID id) = 0;
    virtual bool ShowControl(int32_t dialog, TControlID id, bool show) = 0;
    virtual bool IsControlVisible(int32_t dialog, TControlID id) = 0;
    virtual bool SetControlEditable(int32_t dialog, TControlID id, bool editable) = 0;
    virtual bool SetStaticTextStyle(int32_t dialog, TControlID id, EStaticTextCtrlStyle style) = 0;

    // --- values. Text: static texts, edit texts, search boxes, buttons and group titles.
    virtual bool SetControlText(int32_t dialog, TControlID id, const TXString& text) = 0;
    virtual bool GetControlText(int32_t dialog, TControlID id, TXString& text) = 0;
    // A push button shows the image of the resources in place of its text, as an image button does (a
    // missing image recorded the same way); false for another control.
    virtual bool SetControlImage(int32_t dialog, TControlID id, const TXString& imageSpec) = 0;
    // An edit-real field shows and reads its number as the type it was made with (CreateEditReal): a
    // dimension or coordinate field holds a length given in millimetres and shown in the document's length
    // unit, and reads what the user types in that unit or with a unit mark ("70 mm"); the type of these
    // calls is not looked at.
    virtual bool SetEditReal(int32_t dialog, TControlID id, EEditControlType type, double value) = 0;
    // False when the field does not hold a number.
    virtual bool GetEditReal(int32_t dialog, TControlID id, EEditControlType type, double& value) = 0;
    virtual bool SetEditInteger(int32_t dialog, TControlID id, int32_t value) = 0;
    virtual bool GetEditInteger(int32_t dialog, TControlID id, int32_t& value) = 0;
    // Check boxes, check and radio group boxes, radio buttons: 0 off, 1 on, 2 mixed (three-state check
    // boxes).
    virtual bool SetControlState(int32_t dialog, TControlID id, int32_t state) = 0;
    virtual int32_t GetControlState(int32_t dialog, TControlID id) = 0;
    virtual bool SetSliderValue(int32_t dialog, TControlID id, int32_t value) = 0;
    virtual bool GetSliderValue(int32_t dialog, TControlID id, int32_t& value) = 0;
    // Tab controls: the pane shown.
    virtual bool SetActivePane(int32_t dialog, TControlID tabControl, TControlID pane) = 0;
    virtual TControlID GetActivePane(int32_t dialog, TControlID tabControl) = 0;

    // --- choices of pull-down menus and list boxes. index -1 appends; answers the item's index or -1.
    virtual int32_t AddChoice(int32_t dialog, TControlID id, const TXString& text, int32_t index) = 0;
    virtual bool DeleteChoice(int32_t dialog, TControlID id, int32_t index) = 0;
    virtual bool DeleteAllChoices(int32_t dialog, TControlID id) = 0;
    virtual int32_t GetChoiceCount(int32_t dialog, TControlID id) = 0;
    virtual bool GetChoiceText(int32_t dialog, TControlID id, int32_t index, TXString& text) = 0;
    // The first item showing the text, or -1.
    virtual int32_t FindChoice(int32_t dialog, TControlID id, const TXString& text) = 0;
    // A pull-down menu holds one selected item; a list box may hold several.
    virtual bool SelectChoice(int32_t dialog, TControlID id, int32_t index, bool select) = 0;
    // The first selected item from `start` on, or -1.
    virtual int32_t GetSelectedChoiceIndex(int32_t dialog, TControlID id, int32_t start) = 0;

    // --- symbol displays. The symbol to show (an empty name shows none) with the host's render mode and
    // view; a name that no symbol definition of the drawing has shows nothing. False for another control.
    virtual bool SetSymbolDisplay(int32_t dialog, TControlID id, const TXString& symbolName,
                                  int32_t renderMode, int32_t view) = 0;
    // The symbol-display update request, which a dialog may hand any control: the host keeps the symbol
    // name and the values with the control (the last request); a symbol display also shows the symbol with
    // the values' render mode and view.
    virtual bool UpdateSymbolDisplay(int32_t dialog, TControlID id, const TXString& symbolName,
                                     const SSymbolDisplayValues& values) = 0;

    // --- thumbnail pop-ups show the resources of a host resource content (host object, not owned).
    virtual bool AttachThumbnailContent(int32_t dialog, TControlID id, IVWUnknown* content) = 0;
    virtual bool SelectThumbnailItem(int32_t dialog, TControlID id, const TXString& name) = 0;
    virtual TXString GetThumbnailSelection(int32_t dialog, TControlID id) = 0;
    // A thumbnail pop-up without a content is filled by the dialog image by image: an image shows a symbol
    // definition of the drawing, given by its internal index, or an entry of a resource list (ISDKResources).
    // Images count from 0; the selected image is -1 when none is. Adding answers the new image's index, -1,
    // nothing added, for an index that is no symbol definition of the drawing or an entry that does not
    // exist.
    virtual int32_t AddThumbnailImage(int32_t dialog, TControlID id, InternalIndex definition) = 0;
    virtual int32_t AddThumbnailResourceImage(int32_t dialog, TControlID id, int32_t list, int32_t entry) = 0;
    // Removes every image; none is selected afterwards.
    virtual bool RemoveAllThumbnailImages(int32_t dialog, TControlID id) = 0;
    virtual int32_t GetThumbnailImageCount(int32_t dialog, TControlID id) = 0;
    // The internal index of the symbol definition the image shows; 0 for an image of a resource-list entry
    // and for an image that does not exist.
    virtual InternalIndex GetThumbnailImageDefinition(int32_t dialog, TControlID id, int32_t image) = 0;
    // -1 selects none; false, the selection kept, for an image that does not exist.
    virtual bool SelectThumbnailImage(int32_t dialog, TControlID id, int32_t image) = 0;
    virtual int32_t GetSelectedThumbnailImage(int32_t dialog, TControlID id) = 0;
    // The host request that hands the pop-up its categories, the current one clamped to them; the user then
    // picks another category in the pop-up (kThumbnailEvent_CategoryChanged). The images stay: the dialog
    // fills them for the category.
    virtual bool SetThumbnailCategories(int32_t dialog, TControlID id,
                                        const SThumbnailCategories& categories) = 0;
    // The current category; -1 for a pop-up without categories.
    virtual int32_t GetThumbnailCategory(int32_t dialog, TControlID id) = 0;

    // --- custom-drawn controls; each answers false for another kind of control. A new one shows tool tips
    // and gets the host's extended events (mouse moves and the wheel); without them only clicks and keys
    // reach it. The host paints every custom control once the dialog is set up; Refresh asks for a paint
    // once the current event has been handled (before the dialog runs it asks for nothing). The host keeps
    // the scroll position within the area: left from 0 to the area's width less the control's, top from 0 to
    // its height less the control's.
    virtual bool SetCustomControlToolTips(int32_t dialog, TControlID id, bool on) = 0;
    virtual bool SetCustomControlExtendedEvents(int32_t dialog, TControlID id, bool on) = 0;
    virtual bool RefreshCustomControl(int32_t dialog, TControlID id) = 0;
    virtual bool SetCustomControlScrollArea(int32_t dialog, TControlID id,
                                            const SCustomControlScrollArea& area) = 0;
    // (0, 0) before an area is set.
    virtual bool GetCustomControlScrollPosition(int32_t dialog, TControlID id, int32_t& left,
                                                int32_t& top) = 0;

    // --- list browsers: the model, owned by the host while the dialog exists; null for another control.
    virtual IListBrowser* GetListBrowser(int32_t dialog, TControlID id) = 0;

protected:
    ~ISDKDialogs() = default;
};
