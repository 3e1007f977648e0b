/*
 * Shows the values of a worksheet import beside the current ones, so that the user can accept or
 * reject them. The constructor takes the data and reads the saved options, the layout and data
 * exchange tie those options to check boxes, and the setup event fills the list. A click on a
 * filter rebuilds the whole list from the same data, which the dialog only reads. The options
 * array links all these steps, and its order is shared by the saved keys and the check boxes.
 */
#include "annotation/CValidateImportWSDialog.h"

#include "frame/DialogSavedValues.h"
#include "host/CRGBColor.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace VWFC::VWUI {

using VWFC::Tools::CRGBColor;
using Zeruzid::cWorksheetManager;

namespace {

constexpr const char* kTable = "WorksheetManager";

// Each option's saved-value key, in the options' order.
constexpr const char* kOptionKeys[] = {"HideUnchangedRows",    "HideUnchangedColumns", "HideReadOnlyColumns",
                                       "AttachMissingRecords", "CreateMissingRecords", "CreateMissingFields",
                                       "RecalcAfterImport"};

constexpr CRGBColor kWhite{255, 255, 255};
constexpr CRGBColor kGreen{146, 208, 80};
constexpr CRGBColor kRed{255, 101, 101};
constexpr CRGBColor kGrey{136, 136, 136};

constexpr int16_t kListColumnWidth = 100;

TXString Text(const char* key) {
    return TXResStr(kTable, key);
}

// A value as the list shows it by the value class of its column: an integer or a real that the value does
// not hold shows 0, a boolean it does not hold shows false. A text shows as it is in any column: a cell the
// import refused as it read it holds the sheet's text, which the list shows as typed.
TXString ValueText(const TVariableBlock& value, cWorksheetManager::ValueClass valueClass) {
    if (value.GetType() == TVariableBlock::kText)
        return value.GetTXString();
    switch (valueClass) {
    case cWorksheetManager::ValueClass::Integer: {
        int32_t number = 0;
        value.GetInt32(number);
        return TXString::ToStringInt(number);
    }
    case cWorksheetManager::ValueClass::Boolean: {
        bool on = false;
        value.GetBoolean(on);
        return Text(on ? "ValueTrue" : "ValueFalse");
    }
    case cWorksheetManager::ValueClass::Real: {
        double number = 0;
        value.GetReal(number);
        return gSDK->NumberToText(number);
    }
    default:
        return value.GetTXString();
    }
}

// Gives fixed messages the same angle brackets that FillCells puts around a refusal, which sets
// them apart from real cell values.
TXString Marked(const char* key) {
    return "<" + Text(key) + ">";
}

} // namespace

CValidateImportWSDialog::CValidateImportWSDialog(cVirtualDatabase database) : fDatabase(std::move(database)) {
    // The loops index the key table up to kOptionCount, so an option added without a key must stop
    // the build.
    static_assert(std::size(kOptionKeys) == kOptionCount);
    // The tag is set first because the flags below are read through this dialog's saved settings.
    SetSavedSettingsTag("Zeruzid", "/ValidateImportWSDialog");
    for (size_t option = 0; option < kOptionCount; ++option)
        fOptions[option] = ReadDialogFlag(*this, kOptionKeys[option], false);
}

bool CValidateImportWSDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("menu2"), Text("AcceptChanges"), Text("RejectChanges"), false, true, true))
        return false;
    // Creation stops at the first control that fails, and the dialog is then not laid out. The
    // worksheet's name becomes the title of the group around the list.
    if (!fListBrowser.CreateControl(this, 125, 30) ||
        !fHideUnchangedRows.CreateControl(this, Text("Graphics_HideUnchangedRows")) ||
        !fHideUnchangedColumns.CreateControl(this, Text("Graphics_HideUnchangedColumns")) ||
        !fHideReadOnlyColumns.CreateControl(this, Text("Graphics_HideReadonlyColumns")) ||
        !fAttachMissingRecords.CreateControl(this, Text("Settings_AttachRecords")) ||
        !fCreateMissingRecords.CreateControl(this, Text("Settings_CreateRecords"), true) ||
        !fCreateMissingFields.CreateControl(this, Text("Settings_CreateFields")) ||
        !fRecalcAfterImport.CreateControl(this, Text("Settings_RecalcAfterImport")) ||
        !fFiltersGroup.CreateControl(this, Text("Group_Filters"), true) ||
        !fSettingsGroup.CreateControl(this, Text("Group_Settings"), true) ||
        !fDatabaseGroup.CreateControl(this, fDatabase.worksheetName, true))
        return false;
    // Filters stand at the top left with the settings to their right, and the list lies below the
    // filters. The missing-fields box is nested in the missing-records group.
    if (!AddFirstGroupControl(&fFiltersGroup) || !AddFirstGroupControl(&fFiltersGroup, &fHideUnchangedRows) ||
        !AddBelowControl(&fHideUnchangedRows, &fHideReadOnlyColumns) ||
        !AddBelowControl(&fHideReadOnlyColumns, &fHideUnchangedColumns) ||
        !AddBelowControl(&fFiltersGroup, &fDatabaseGroup) ||
        !AddFirstGroupControl(&fDatabaseGroup, &fListBrowser) ||
        !AddRightControl(&fFiltersGroup, &fSettingsGroup) ||
        !AddFirstGroupControl(&fSettingsGroup, &fAttachMissingRecords) ||
        !AddBelowControl(&fAttachMissingRecords, &fCreateMissingRecords) ||
        !AddFirstGroupControl(&fCreateMissingRecords, &fCreateMissingFields) ||
        !AddBelowControl(&fCreateMissingRecords, &fRecalcAfterImport))
        return false;
    // Both the group and the list inside it are bound to all four edges; binding only one would
    // keep the list from growing with the dialog.
    fDatabaseGroup.SetEdgeBinding(true, true, true, true);
    fListBrowser.SetEdgeBinding(true, true, true, true);
    return true;
}

void CValidateImportWSDialog::OnDDXInitialize() {
    // The order must match kOptionKeys and the option indexes: position 3, for instance, is the
    // attach box, fOptions[3] and "AttachMissingRecords". A swap would save one box's state under
    // another's key.
    const VWControl* const controls[kOptionCount] = {
        &fHideUnchangedRows,    &fHideUnchangedColumns, &fHideReadOnlyColumns, &fAttachMissingRecords,
        &fCreateMissingRecords, &fCreateMissingFields,  &fRecalcAfterImport};
    for (size_t option = 0; option < kOptionCount; ++option)
        AddDDX_CheckButton(controls[option]->GetControlID(), &fOptions[option]);
    // Only the three filters affect what the list shows, so the settings get no handler.
    for (const VWCheckButtonCtrl* filter :
         {&fHideUnchangedRows, &fHideUnchangedColumns, &fHideReadOnlyColumns})
        AddEventHandler(filter->GetControlID(), [this](TControlID controlId, VWDialogEventArgs& eventArgs) {
            RB_Events(controlId, eventArgs);
        });
}

// The settings that only the import decides keep their saved states.
void CValidateImportWSDialog::OnSetUpEvent() {
    SetupListbrowser();
    fCreateMissingFields.Enable(false);
    fCreateMissingRecords.Enable(false);
    fAttachMissingRecords.Enable(false);
}

// Options are written back only here, so leaving by the other button keeps the earlier saved
// states.
void CValidateImportWSDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    for (size_t option = 0; option < kOptionCount; ++option)
        WriteDialogFlag(*this, kOptionKeys[option], fOptions[option]);
}

// The filters' states are read into their options before the event arrives.
void CValidateImportWSDialog::RB_Events(TControlID, VWDialogEventArgs&) {
    SetupListbrowser();
}

// Each column answers to one filter: read-only columns to the read-only filter, the others to the
// unchanged filter. Refusals keep either kind visible, so a problem cannot be filtered away. A
// read-only key column also stays, to identify the rows.
bool CValidateImportWSDialog::IsVisibleColumn(const cVirtualHeader& column) const {
    if (column.readOnly)
        return column.isKey || column.hasRefusals || !fOptions[kHideReadOnlyColumns];
    return column.changed || column.hasRefusals || !fOptions[kHideUnchangedColumns];
}

void CValidateImportWSDialog::SetupListbrowser() {
    fListBrowser.DeleteAllRows();
    // Columns are removed from the last to the first, since a removal shifts those behind it: with
    // three columns the order is 2, 1, 0.
    for (int32_t column = fListBrowser.GetNumColumns() - 1; column >= 0; --column)
        fListBrowser.DeleteColumn(column);
    fListBrowser.EnableSingleLineSelection(true);
    fListBrowser.EnableDragAndDrop(false);
    fListBrowser.EnableSorting(true);
    fListBrowser.ShowColumnLines(true);

    // A read-only column takes one list column, any other takes two, current then imported.
    // Read-only, editable, read-only thus gives list columns 0, 1 and 2, and 3. FillCells must
    // advance by the same widths.
    for (const auto& [index, column] : fDatabase.columns) {
        if (!IsVisibleColumn(column))
            continue;
        if (column.readOnly) {
            AddListColumn(column, kListBrowserJustifyCenter);
        } else {
            AddListColumn(column, kListBrowserJustifyRight);
            AddListColumn(column, kListBrowserJustifyLeft);
        }
    }

    for (const auto& cells : fDatabase.objectRows) {
        // All cells of the row count, even those in hidden columns, so a row can stay because of a
        // change that is not on display.
        const bool shown = std::any_of(cells.begin(), cells.end(), [](const auto& indexAndCell) {
            return indexAndCell.second.changed || indexAndCell.second.Refused();
        });
        if (!shown && fOptions[kHideUnchangedRows])
            continue;
        const int32_t row = fListBrowser.AddRow("");
        // Advances only over visible columns, by the width FillCells returns. Cells must therefore
        // come in the order of the columns, with one for each visible column, or later values
        // would land under the wrong header.
        int32_t listColumn = 0;
        for (const auto& [index, cell] : cells) {
            const auto column = fDatabase.columns.find(index);
            if (column != fDatabase.columns.end() && IsVisibleColumn(column->second))
                listColumn = FillCells(row, listColumn, column->second, cell);
        }
    }
}

void CValidateImportWSDialog::AddListColumn(const cVirtualHeader& column, int32_t headerJustification) {
    // A column without a title is headed by its formula. Both halves of a pair get the same
    // heading and key and differ in justification.
    VWListBrowserColumn listColumn = fListBrowser.GetColumn(
        fListBrowser.AddColumn(column.title.IsEmpty() ? column.formula : column.title, kListColumnWidth));
    listColumn.SetColumnKey(column.fieldName);
    listColumn.SetHeaderJustification(headerJustification);
}

int32_t CValidateImportWSDialog::FillCells(int32_t row, int32_t listColumn, const cVirtualHeader& column,
                                           const cWorksheetManager::cVirtualCell& cell) {
    // The class comes from the column's field style, not from the value, so current and imported
    // values are formatted alike.
    const cWorksheetManager::ValueClass valueClass = cWorksheetManager::ValueClassOf(column.fieldStyle);
    TXString currentText = ValueText(cell.currentValue, valueClass);
    // Style 8 columns carry choices, so the stored current value is replaced by its shown form;
    // the imported text stays as it is.
    if (column.fieldStyle == 8)
        currentText = cWorksheetManager::ShownChoice(column.choices, currentText);
    const TXString importedText = ValueText(cell.importedValue, valueClass);

    // A read-only column has no room for the current value. An imported "12" with refusal "R"
    // shows as "12 <R>" in red; without a refusal it is plain "12" in grey.
    if (column.readOnly) {
        VWListBrowserItem imported = fListBrowser.GetItem(row, listColumn);
        imported.SetItemText(cell.Refused() ? importedText + " <" + cell.refusal + ">" : importedText);
        imported.SetItemTextColor(cell.Refused() ? kRed : kGrey);
        imported.SetItemJustification(kListBrowserJustifyCenter);
        return listColumn + 1;
    }

    // At most one message replaces the current value, and the order of the tests sets its rank:
    // the cell's own refusal, then the column's style mismatch, then the missing record.
    CRGBColor currentColor = kWhite;
    if (cell.Refused()) {
        currentText = "<" + cell.refusal + ">";
        currentColor = kRed;
    } else if (column.styleMismatch) {
        currentText = Marked("FieldStyleMismatch");
        currentColor = kRed;
    } else if (cell.missingRecord) {
        currentText = Marked("MissingRecord");
        currentColor = kRed;
    }
    VWListBrowserItem current = fListBrowser.GetItem(row, listColumn);
    current.SetItemText(currentText);
    current.SetItemTextColor(currentColor);
    current.SetItemJustification(kListBrowserJustifyRight);

    // The imported value goes to the right-hand half of the pair. Right and left justification
    // make the two values meet at the line between them.
    VWListBrowserItem imported = fListBrowser.GetItem(row, listColumn + 1);
    imported.SetItemText(importedText);
    imported.SetItemTextColor(cell.changed ? kGreen : kWhite);
    imported.SetItemJustification(kListBrowserJustifyLeft);
    if (cell.changed)
        imported.SetItemTextStyle(kListBrowserTextBold);
    // Gives the next free list column: a pair written at 3 and 4 returns 5.
    return listColumn + 2;
}

} // namespace VWFC::VWUI
