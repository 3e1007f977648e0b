#pragma once
// Dialog layout files of a resource container ("Zeruzid/DialogLayout/OrganisationRecords_Dialog.vs"), found
// as string tables and images are (StringTables::ResolveFile). CreateLayoutFromFile makes the dialog a file
// describes through the same calls a dialog built in code makes (CreateLayout, a Create... call per item,
// the placements, the edge bindings), so that it runs, lays out and is recorded like one.
//
// The format is the stand-in's own: one JSON object, UTF-8.
//   "title", "ok", "cancel"                   texts of the dialog and of its OK and Cancel buttons ("");
//                                             without a Cancel text the dialog has OK alone
//   "helpButton", "resizeWidth", "resizeHeight"  the three flags of CreateLayout (false)
//   "items"                                   the controls, an array (required), each an object:
//     "id"      the control's id, a whole number from 3 (1 and 2 are OK and Cancel), once per file (required)
//     "kind"    "list browser", "push button", "image button", "static text", "edit text",
//               "pull-down menu", "check box" or "group box" (required)
//     "text"    push buttons, static texts, edit texts (the text they start with), check boxes, group boxes
//     "image"   image buttons (required): the image's resource path, "Zeruzid/Images/Dialog/Add.png"
//     "width"   in characters: list browsers, static texts, edit texts, pull-down menus (0)
//     "height"  in rows: list browsers (0), edit texts (1)
//     "place"   required: "first" (the dialog's first control), {"firstIn": id} (the first control of that
//               group box), {"rightOf": id} or {"below": id}, naming another item of the file; a place
//               beside another may add "indent" and "space", extra distances (0)
//     "edges"   the dialog's edges the control follows when the dialog is resized: any of "left", "right",
//               "top", "bottom" (none)
// A member the object of its level does not take is an error, so that a misspelt name is not ignored.
//
// A file that is missing or malformed (not JSON, a member of the wrong type, an unknown kind, an id taken
// twice, a place naming an id the file lacks) makes no dialog: CreateLayoutFromFile answers 0 and the
// resources record the problem as "<layout path>: <what>" (StringTables::Errors).

#include "host/SDKDialogs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Standin {

class StringTables;

struct LayoutItem {
    enum class Kind {
        ListBrowser,
        PushButton,
        ImageButton,
        StaticText,
        EditText,
        PullDownMenu,
        CheckBox,
        GroupBox
    };
    enum class Place { First, FirstIn, RightOf, Below };

    TControlID id = 0;
    Kind kind = Kind::StaticText;
    TXString text;
    TXString image;
    int16_t width = 0;
    int16_t height = 0;
    Place place = Place::First;
    TControlID reference = 0; // the group box or the item placed beside
    int16_t indent = 0;
    int16_t space = 0;
    bool left = false, right = false, top = false, bottom = false; // edges followed
};

struct LayoutFile {
    TXString title;
    TXString okText;
    TXString cancelText;
    bool helpButton = false;
    bool resizeWidth = false;
    bool resizeHeight = false;
    std::vector<LayoutItem> items;
};

// The layout of a file's content, or what is wrong with it.
struct ParsedLayoutFile {
    std::optional<LayoutFile> layout;
    std::string error; // empty when the layout was read
};

ParsedLayoutFile ParseLayoutFile(std::string_view content);
// The layout file of the resource path; "no such layout file" when the resources lack it.
ParsedLayoutFile ReadLayoutFile(const StringTables& resources, const TXString& layoutPath);

// Makes the dialog through the host's calls; its id, or 0 (nothing left of it) when a call fails.
int32_t BuildLayoutDialog(ISDKDialogs& host, const LayoutFile& layout);

} // namespace Standin
