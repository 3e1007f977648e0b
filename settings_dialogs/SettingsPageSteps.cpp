/*
 * Gathers small steps that pages with lists repeat: looking up texts and image paths, placing and
 * binding buttons, and filling list columns and cells. The functions keep no state of their own
 * and work on controls the caller owns.
 */
#include "settings_dialogs/SettingsPageSteps.h"

#include "host/ISDK.h"
#include "host/SDKNumbers.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

TXString SettingsText(const char* key) {
    return TXResStr("MEPSettings", key);
}

TXString DialogImage(const char* name) {
    return TXString("Zeruzid/Images/Dialog/") + name + ".png";
}

void BindEdges(std::initializer_list<VWControl*> controls, bool left, bool right, bool top, bool bottom) {
    for (VWControl* control : controls)
        control->SetEdgeBinding(left, right, top, bottom);
}

bool CreateListButtons(VWDialog& dialog, VWControl& list, VWImageButtonCtrl& add, VWImageButtonCtrl& edit,
                       VWImageButtonCtrl& remove) {
    // The chain stops at the first failure. Each button is placed against a neighbour that already
    // exists: add below the list, edit right of add, remove right of edit.
    if (!add.CreateControl(&dialog, DialogImage("Add")) ||
        !edit.CreateControl(&dialog, DialogImage("Edit")) ||
        !remove.CreateControl(&dialog, DialogImage("Remove")) || !dialog.AddBelowControl(&list, &add) ||
        !dialog.AddRightControl(&add, &edit) || !dialog.AddRightControl(&edit, &remove))
        return false;
    // Bound left and bottom only, the buttons keep their size and stay under the list as the
    // dialog grows.
    BindEdges({&add, &edit, &remove}, true, false, false, true);
    return true;
}

void SetDefinitionButtonHelp(VWImageButtonCtrl& add, VWImageButtonCtrl& edit, VWImageButtonCtrl& remove) {
    add.SetHelpText(TXResStr("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "143"));
    edit.SetHelpText(TXResStr("Dialog", "Edit"));
    remove.SetHelpText(TXResStr("Dialog", "Remove"));
}

VWListBrowserColumn AddKeyedColumn(VWListBrowserCtrl& list, const TXString& title, const TXString& key,
                                   int16_t width, int32_t headerJustification) {
    // AddColumn's result is the index GetColumn needs, so the key and justification go to the
    // column just appended.
    VWListBrowserColumn column = list.GetColumn(list.AddColumn(title, width));
    column.SetColumnKey(key);
    column.SetHeaderJustification(headerJustification);
    return column;
}

void SetCellText(VWListBrowserCtrl& list, int32_t row, int32_t column, const TXString& text,
                 int32_t justification) {
    VWListBrowserItem item = list.GetItem(row, column);
    item.SetItemText(text);
    item.SetItemJustification(justification);
}

TXString MarkedNumberText(double value, const TXString& mark) {
    // The blank is added even when the mark is empty.
    return gSDK->NumberToStyledText(value, kNumberStyleGeneral, 0, 0) + " " + mark;
}

} // namespace VWFC::VWUI
