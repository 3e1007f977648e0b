#pragma once
// One control of a stand-in dialog as the host keeps it: kind, id, values, state, help text and placement.

#include "host/SDKDialogs.h"
#include "standin/dialogs/CustomControl.h"
#include "standin/dialogs/ListBrowser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IVWUnknown;

namespace Standin {

class DialogThumbnailSource;

enum class ControlKind {
    DefaultButton,
    CancelButton,
    StaticText,
    RightStaticText,
    CenteredStaticText,
    EditText,
    EditReal,
    EditInteger,
    CheckBox,
    CheckGroupBox,
    RadioGroupBox,
    RadioButton,
    PushButton,
    GroupBox,
    PullDownMenu,
    ListBox,
    TabControl,
    TabPane,
    Slider,
    ThumbnailPopup,
    SearchBox,
    ListBrowser,
    CustomControl,
    SymbolDisplay,
};

// "edit real", "pull-down menu", ... as a user would name the control.
const char* ControlKindName(ControlKind kind);

// Numbers as edit fields show them ("12.5", "-3", up to 12 significant digits) and read them: the whole
// text, blanks around it allowed; none for anything else.
TXString FormatDialogNumber(double value);
std::optional<double> ParseDialogNumber(const TXString& text);
std::optional<int32_t> ParseDialogInteger(const TXString& text);

struct DialogControl {
    ControlKind kind = ControlKind::StaticText;
    TControlID id = 0;
    TXString label; // button, check box and static texts, group and pane titles, a search box's prompt
    TXString text;  // what the user typed: edit fields, search boxes, the thumbnail picked
    int16_t width = 0;
    int16_t height = 0;
    bool enabled = true;
    bool visible = true;
    bool editable = true;
    TXString helpText;
    int32_t style = kStaticTextStylePlain;

    TXString image;                               // image buttons: the image's resource path
    bool imageMissing = false;                    // image buttons: the resources lack the image
    std::optional<bool> classOption;              // the host's class pop-ups: the option flag; none otherwise
    EEditControlType editType = kEditControlReal; // edit real
    bool threeState = false;                      // check box
    int32_t state = 0; // check boxes, radio buttons, check and radio group boxes: 0 off, 1 on, 2 mixed
    int32_t minimum = 0, maximum = 0, value = 0; // sliders and edit integers (value)
    std::vector<TXString> choices;               // pull-down menus and list boxes
    std::vector<bool> selected;                  // one flag per choice
    std::vector<TControlID> panes;               // tab controls
    TControlID activePane = 0;
    DialogThumbnailSource* thumbnails = nullptr; // thumbnail pop-ups: the attached content, if it lists any
    // Thumbnail pop-ups filled image by image: the images (the name shown under each and, for a symbol
    // definition of the drawing, its internal index; 0 for a resource-list entry), the selected image (-1
    // none), and the categories with their title and the current one.
    struct ThumbnailImage {
        TXString name;
        InternalIndex definition = 0;
    };
    std::vector<ThumbnailImage> images;
    int32_t selectedImage = -1;
    SThumbnailCategories categories;
    std::unique_ptr<ListBrowser> listBrowser; // list browsers
    std::unique_ptr<CustomControl> custom;    // custom-drawn controls
    // Symbol displays: the size and margin in pixels, and the symbol shown with the render mode and view; a
    // name the drawing's symbol definitions lack is missing.
    struct Symbol {
        int32_t width = 0;
        int32_t height = 0;
        int32_t margin = 0;
        TXString name;
        int32_t renderMode = 0;
        int32_t view = 0;
        bool missing = false;
    } symbol;
    // The last symbol-display update request handed to the control, of any kind.
    struct SymbolUpdate {
        TXString name;
        SSymbolDisplayValues values;
    };
    std::optional<SymbolUpdate> symbolUpdate;

    // Placement: the container (0 the dialog) and how the control was placed, as "first in 4",
    // "right of 3", "below 6"; the edges it follows, as "left right top bottom"; the edges kept in line with
    // another control's, as "bottom with 14, right with 4".
    TControlID container = 0;
    std::string placement;
    std::string edges;
    std::string aligned;
    // The placement as the layout reads it: the control placed against, how, and the extra distances.
    enum class Placed { Not, First, Right, Below };
    Placed placed = Placed::Not;
    TControlID reference = 0;
    int16_t indent = 0;
    int16_t space = 0;
    // The size in pixels the dialog asked for (SetComponentSize); it replaces the size the layout would give.
    std::optional<std::pair<int32_t, int32_t>> componentSize;
    // Where the layout put the control when the dialog began to run, and wherever it was moved since; the
    // shift of the moves, kept over a new layout.
    std::optional<SLayoutRect> rect;
    int32_t movedX = 0;
    int32_t movedY = 0;

    bool HasChoices() const { return kind == ControlKind::PullDownMenu || kind == ControlKind::ListBox; }
    bool IsButtonLike() const {
        return kind == ControlKind::DefaultButton || kind == ControlKind::CancelButton ||
               kind == ControlKind::PushButton;
    }
    int32_t SelectedChoice(int32_t start = 0) const;
    // Thumbnail pop-ups: filled image by image rather than from a content.
    bool ShowsImages() const { return kind == ControlKind::ThumbnailPopup && !thumbnails; }
    // What the control shows as its value: "on", "12.5", the selected item ...; empty for a label.
    std::string ValueText() const;
};

} // namespace Standin
