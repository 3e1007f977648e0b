#pragma once
// What the user saw of one dialog: its title and saved-settings tag, its controls with their final values,
// how it closed and every action of the user that the host rejected.

#include "host/TXString.h"

#include <optional>
#include <string>
#include <vector>

namespace Standin {

struct DialogControlRecord {
    int32_t id = 0;
    std::string kind;  // "edit real", "list browser", ...
    std::string label; // button, check box and static texts, titles
    std::string value; // what the control showed when the dialog closed
    bool enabled = true;
    bool visible = true;
    std::string help;
    std::string placement;
    std::string edges;
    std::string aligned; // edges kept in line with another control's: "bottom with 14, right with 4"
    std::string rect;    // the layout rectangle, "left top right bottom" in pixels; empty when not laid out
    std::optional<bool> classOption; // the host's class pop-ups: its option flag; none for other controls
    // List browsers: the options, one line per column, then one line per row; choice lists: the items;
    // custom-drawn controls: what they painted last, one line per item in the order drawn; a control given
    // its size: "size 250 x 100 pixels"; a control handed a symbol-display update request: the last one,
    // "symbol update \"\": 400 x 200, margin -1, render mode 2, fit, view 2, no frame".
    std::vector<std::string> details;
};

struct DialogRecord {
    enum class Kind { Dialog, FolderChooser, FileChooser, Question };
    Kind kind = Kind::Dialog;
    TXString title;
    TXString savedCategory;
    TXString savedTag;
    TXString helpContext;
    int depth = 0;        // 0 for a dialog opened from outside any dialog, 1 inside one, ...
    std::string window;   // position and size when it closed: "left top width height"
    std::string restored; // the remembered window it opened with, empty when none
    std::vector<DialogControlRecord> controls;
    int16_t result = 0;                // 1 OK, 2 Cancel (a question: its answer)
    std::string closedBy;              // "OK", "Cancel", "unanswered, cancelled", "left open, cancelled"
    std::vector<std::string> rejected; // the user's actions that the host refused, with the reason
    std::vector<std::string> notes;    // what else happened: "OK refused by the dialog", ...
};

// What the user saw of one run of the host's web dialog.
struct WebDialogRecord {
    TXString title;
    TXString navigationText;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t layoutOptions = 0;
    TXString secondAddress;
    TXString url; // the page shown
    int16_t result = 0;
};

const char* DialogRecordKindName(DialogRecord::Kind kind);

} // namespace Standin
