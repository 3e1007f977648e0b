#pragma once
// Layout steps shared by the plug-in's small dialogs built in code. The OK and Cancel texts and help texts
// come from the plug-in's string table "Dialog".

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <initializer_list>
#include <vector>

namespace VWFC::VWUI {

// The width, in characters, of a small editor's labels and fields.
inline constexpr int16_t kEditorFieldWidth = 25;

// CreateDialog with the title, "Ok" and "Cancel", and the same value for its three flags (a help button,
// resizable in width and in height).
bool CreateOkCancelDialog(VWDialog& dialog, const TXString& title, bool helpAndResizable);
// An editor's frame: the title, "Ok" and "Cancel" with the help texts "Ok_Help" and "Cancel_Help", and a help
// button; resizable in both directions or of fixed size. False when the host cannot make the dialog.
bool CreateEditorDialog(VWDialog& dialog, const TXString& title, bool resizable);
// During OK of a dialog: refuses with the informational alert of table "Global" of that key (no advice) and
// keeps the dialog open; does nothing for a null key. Answers whether OK was refused.
bool RefuseWith(VWDialog& dialog, const char* alertKey);
// During OK of an editor whose record needs a name: when the name is missing, tells the user to give one
// (the informational alert "Global"/"Alert_GiveName_Title", no advice) and keeps the dialog open. Answers
// whether OK was refused.
bool RefuseWithoutName(VWDialog& dialog, bool nameMissing);
// During OK of an editor whose record is told apart from the others of its kind by its name: refuses, with
// an informational alert of table "Global" naming the fault and the dialog kept open, a name that is blank
// (the alert of RefuseWithoutName), one that holds a control character such as a line break or a tab
// ("Alert_NameWithControlCharacter_Title") and one of `taken`, the names of the other records, blanks
// around either ignored ("Alert_NameInUse_Title"). Answers whether OK was refused.
bool RefuseName(VWDialog& dialog, const TXString& name, const std::vector<TXString>& taken);
// An editor's rows, each a label with its field to its right: the first label opens the dialog's first
// group (or the group box given), every further label stands below the label before it. False when a
// control cannot be placed.
struct SLabelledField {
    VWControl* label;
    VWControl* field;
};
bool PlaceLabelledFields(VWDialog& dialog, std::initializer_list<SLabelledField> rows,
                         VWControl* group = nullptr);
// A label naming its unit: "Value (A)".
TXString MarkedLabel(const TXString& text, const TXString& mark);
// A resizable editor dialog (CreateEditorDialog) with the list browser as its first control, without help
// text, following all four edges; false when the host cannot make them.
bool CreateListBrowserDialog(VWDialog& dialog, const TXString& title, VWListBrowserCtrl& listBrowser,
                             int16_t width, int16_t height);

// The four small buttons of a list editor with the plug-in's images "Add", "Edit", "Duplicate" and "Remove";
// false when one cannot be made. They are made only: the dialog places them.
bool CreateListButtons(VWDialog& dialog, VWImageButtonCtrl& add, VWImageButtonCtrl& edit,
                       VWImageButtonCtrl& duplicate, VWImageButtonCtrl& remove);

// A list with a column that marks rows for use, one row at a time: unsorted, single-line selection, column
// lines, a click changes the clicked column of every selected row, no drag and drop. The use column is
// added after the list's columns with its title and width as a column of two image choices, "no" (the host's
// standard image of something invisible) and "yes" (its check mark). Answers the column, the images and the
// choices.
struct SUseColumn {
    int32_t column = -1;
    int32_t noImage = -1;
    int32_t yesImage = -1;
    int32_t noChoice = -1;
    int32_t yesChoice = -1;
};
SUseColumn SetUpUseColumn(VWListBrowserCtrl& listBrowser, const TXString& title, int16_t width);

} // namespace VWFC::VWUI
