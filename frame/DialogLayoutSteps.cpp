/*
 * Gives dialogs their common frames, rows, list set-up and OK refusals. The creating functions run
 * their steps in order and stop at the first that fails, returning false with the earlier controls
 * left in place. The refusing functions all end in RefuseWith, where a null key means there is no
 * fault, so a caller can pass the outcome of its check straight on.
 */
#include "frame/DialogLayoutSteps.h"

#include "frame/NameChecks.h"

#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"

#include <algorithm>

namespace VWFC::VWUI {

bool CreateOkCancelDialog(VWDialog& dialog, const TXString& title, bool helpAndResizable) {
    return dialog.CreateDialog(title, TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"),
                               helpAndResizable, helpAndResizable, helpAndResizable);
}

namespace {

// Takes its text by value, so trimming leaves the caller's string as it was.
TXString Trimmed(TXString text) {
    return text.Trim();
}

} // namespace

bool RefuseWith(VWDialog& dialog, const char* alertKey) {
    if (!alertKey)
        return false;
    gSDK->AlertInform(TXResStr("Global", alertKey), "", false);
    // Without this the dialog would close although its input was refused; the caller should also
    // skip storing when the answer is true.
    dialog.SetDialogClose(false);
    return true;
}

bool RefuseWithoutName(VWDialog& dialog, bool nameMissing) {
    return RefuseWith(dialog, nameMissing ? "Alert_GiveName_Title" : nullptr);
}

bool RefuseName(VWDialog& dialog, const TXString& name, const std::vector<TXString>& taken) {
    // The name's own faults come first, so one name raises at most one alert.
    if (const char* fault = Zeruzid::NameChecks::NameFault(name))
        return RefuseWith(dialog, fault);
    const TXString shown = Trimmed(name);
    // Both sides are trimmed: " Pump" typed against a taken "Pump " compares "Pump" with "Pump"
    // and is refused. A record's own current name must not be in the list, or confirming it
    // unchanged would be refused.
    const bool inUse =
        std::ranges::any_of(taken, [&shown](const TXString& other) { return Trimmed(other) == shown; });
    return RefuseWith(dialog, inUse ? "Alert_NameInUse_Title" : nullptr);
}

bool PlaceLabelledFields(VWDialog& dialog, std::initializer_list<SLabelledField> rows, VWControl* group) {
    VWControl* above = nullptr;
    for (const SLabelledField& row : rows) {
        // Only the first row has no label above it and so opens a group. With rows A and B, A
        // starts the group, B's label goes below A's label, and each field goes right of its own
        // label. An empty list places nothing and succeeds.
        const bool labelPlaced = above   ? dialog.AddBelowControl(above, row.label)
                                 : group ? dialog.AddFirstGroupControl(group, row.label)
                                         : dialog.AddFirstGroupControl(row.label);
        if (!labelPlaced || !dialog.AddRightControl(row.label, row.field))
            return false;
        above = row.label;
    }
    return true;
}

TXString MarkedLabel(const TXString& text, const TXString& mark) {
    return text + " (" + mark + ")";
}

bool CreateEditorDialog(VWDialog& dialog, const TXString& title, bool resizable) {
    // The help flag is fixed at true here, while CreateOkCancelDialog ties it to resizing.
    if (!dialog.CreateDialog(title, TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"), true, resizable,
                             resizable))
        return false;
    dialog.SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    dialog.SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    return true;
}

bool CreateListBrowserDialog(VWDialog& dialog, const TXString& title, VWListBrowserCtrl& listBrowser,
                             int16_t width, int16_t height) {
    if (!CreateEditorDialog(dialog, title, true) || !listBrowser.CreateControl(&dialog, width, height) ||
        !dialog.AddFirstGroupControl(&listBrowser))
        return false;
    listBrowser.SetHelpText("");
    listBrowser.SetEdgeBinding(true, true, true, true);
    return true;
}

bool CreateListButtons(VWDialog& dialog, VWImageButtonCtrl& add, VWImageButtonCtrl& edit,
                       VWImageButtonCtrl& duplicate, VWImageButtonCtrl& remove) {
    return add.CreateControl(&dialog, "Zeruzid/Images/Dialog/Add.png") &&
           edit.CreateControl(&dialog, "Zeruzid/Images/Dialog/Edit.png") &&
           duplicate.CreateControl(&dialog, "Zeruzid/Images/Dialog/Duplicate.png") &&
           remove.CreateControl(&dialog, "Zeruzid/Images/Dialog/Remove.png");
}

SUseColumn SetUpUseColumn(VWListBrowserCtrl& listBrowser, const TXString& title, int16_t width) {
    listBrowser.EnableSorting(false);
    listBrowser.EnableSingleLineSelection(true);
    listBrowser.ShowColumnLines(true);
    listBrowser.EnableClickAllDataChange(true);
    listBrowser.EnableDragAndDrop(false);
    SUseColumn use;
    // The images are added before the choices, which refer to them by the indices returned here.
    use.noImage = listBrowser.AddImageStandard(kListBrowserImageInvisible);
    use.yesImage = listBrowser.AddImageStandard(kListBrowserImageCheckmark);
    // The list's other columns have to be added before this call for the use column to come last.
    use.column = listBrowser.AddColumn(title, width);
    VWListBrowserColumn column = listBrowser.GetColumn(use.column);
    column.SetColumnType(kListBrowserControlMultiState);
    column.SetItemDisplayType(kListBrowserDisplayImageOnly);
    use.noChoice = column.InsertColumnChoice("no", use.noImage);
    use.yesChoice = column.InsertColumnChoice("yes", use.yesImage);
    return use;
}

} // namespace VWFC::VWUI
