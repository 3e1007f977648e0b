#pragma once
// Layout and list steps shared by the pages of the settings dialogs: the image buttons below a list, edge
// bindings, list columns remembered by key, and cells of numbers with their unit marks.

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <initializer_list>

namespace VWFC::VWUI {

// A text of the settings dialogs' string table "MEPSettings".
TXString SettingsText(const char* key);
// The path of one of the plug-in's dialog images ("Add", "Edit", "Duplicate", "Remove").
TXString DialogImage(const char* name);
// Edge bindings (left, right, top, bottom) of controls that move alike when the dialog is resized.
void BindEdges(std::initializer_list<VWControl*> controls, bool left, bool right, bool top, bool bottom);
// The add, edit and remove buttons in a row below a list (or the tabs holding it), following the left and
// bottom edges; false when one cannot be made.
bool CreateListButtons(VWDialog& dialog, VWControl& list, VWImageButtonCtrl& add, VWImageButtonCtrl& edit,
                       VWImageButtonCtrl& remove);
// The help texts of the definition lists' buttons: the host's for adding, the plug-in's for the others.
void SetDefinitionButtonHelp(VWImageButtonCtrl& add, VWImageButtonCtrl& edit, VWImageButtonCtrl& remove);

// Appends a column with its title, the key the host remembers its width under, and its header's
// justification.
VWListBrowserColumn AddKeyedColumn(VWListBrowserCtrl& list, const TXString& title, const TXString& key,
                                   int16_t width, int32_t headerJustification);
void SetCellText(VWListBrowserCtrl& list, int32_t row, int32_t column, const TXString& text,
                 int32_t justification);
// The number in the host's general style (its shortest exact digits), a blank and the unit mark.
TXString MarkedNumberText(double value, const TXString& mark);

} // namespace VWFC::VWUI
