/*
 * Forwards the calls on a list browser, its columns and its cells to the host's IListBrowser
 * model. The control looks the model up for each call, while a column or cell handle keeps the
 * pointer and the indexes it was built with. Rows, columns, texts and selection therefore live in
 * the model alone, and handles of the same cell see each other's changes. Without a model, setters
 * do nothing and getters answer a neutral value: -1 for an index, 0 for a count, false or an empty
 * text. CreateControl has to succeed before the control's other calls can have an effect.
 */
#include "host/VWListBrowserCtrl.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

// The column setters share this pattern: the null check covers a handle taken while the control
// had no model. Such a handle stays without effect even after the control is created, so take a
// new one from GetColumn then.
void VWListBrowserColumn::SetColumnTitle(const TXString& title) {
    if (fModel)
        fModel->SetColumnTitle(fColumn, title);
}

TXString VWListBrowserColumn::GetColumnTitle() const {
    return fModel ? fModel->GetColumnTitle(fColumn) : TXString();
}

void VWListBrowserColumn::SetColumnKey(const TXString& key) {
    if (fModel)
        fModel->SetColumnKey(fColumn, key);
}

// The key is what VWListBrowserCtrl::FindColumn passes to the model to look a column up; the title
// is set and read separately.
TXString VWListBrowserColumn::GetColumnKey() const {
    return fModel ? fModel->GetColumnKey(fColumn) : TXString();
}

void VWListBrowserColumn::SetColumnWidth(int16_t width) {
    if (fModel)
        fModel->SetColumnWidth(fColumn, width);
}

int16_t VWListBrowserColumn::GetColumnWidth() const {
    return fModel ? fModel->GetColumnWidth(fColumn) : 0;
}

void VWListBrowserColumn::SetColumnType(int32_t controlType) {
    if (fModel)
        fModel->SetColumnControlType(fColumn, controlType);
}

// Without a model the column reports the constant for no control rather than a bare 0.
int32_t VWListBrowserColumn::GetColumnType() const {
    return fModel ? fModel->GetColumnControlType(fColumn) : kListBrowserControlNone;
}

void VWListBrowserColumn::SetItemDisplayType(int32_t displayType) {
    if (fModel)
        fModel->SetColumnItemDisplayType(fColumn, displayType);
}

void VWListBrowserColumn::SetEditDisplayType(int32_t displayType) {
    if (fModel)
        fModel->SetColumnEditDisplayType(fColumn, displayType);
}

void VWListBrowserColumn::SetHeaderJustification(int32_t justification) {
    if (fModel)
        fModel->SetColumnHeaderJustification(fColumn, justification);
}

void VWListBrowserColumn::SetRadioColumnLines(bool radioLines) {
    if (fModel)
        fModel->SetColumnRadioLines(fColumn, radioLines);
}

// The index answered here is the kind of number that VWListBrowserItem::SetItemChoice takes. The
// images are indexes from AddImage or AddImageStandard, and selectedImage is -1 when the caller
// leaves it out.
int32_t VWListBrowserColumn::InsertColumnChoice(const TXString& text, int32_t image, int32_t selectedImage) {
    return fModel ? fModel->AddColumnChoice(fColumn, text, image, selectedImage) : -1;
}

void VWListBrowserColumn::DeleteAllColumnChoices() {
    if (fModel)
        fModel->DeleteColumnChoices(fColumn);
}

// With no model the count is 0, so a loop over the choices simply does not run.
int32_t VWListBrowserColumn::GetColumnChoiceCount() const {
    return fModel ? fModel->GetColumnChoiceCount(fColumn) : 0;
}

int32_t VWListBrowserColumn::FindColumnChoice(const TXString& text) const {
    return fModel ? fModel->FindColumnChoice(fColumn, text) : -1;
}

void VWListBrowserColumn::AddListSetting(int32_t setting) {
    if (fModel)
        fModel->AddColumnListSetting(fColumn, setting);
}

// A cell is addressed by the row and column numbers stored in the handle, not by its content.
// After rows are inserted, deleted or sorted, take a new handle from GetItem instead of relying on
// an old number.
void VWListBrowserItem::SetItemText(const TXString& text) {
    if (fModel)
        fModel->SetItemText(fRow, fColumn, text);
}

TXString VWListBrowserItem::GetItemText() const {
    TXString text;
    // The model fills the text through the reference and its result is not looked at; a text it
    // leaves untouched is answered empty.
    if (fModel)
        fModel->GetItemText(fRow, fColumn, text);
    return text;
}

void VWListBrowserItem::SetItemImage(int32_t image) {
    if (fModel)
        fModel->SetItemImage(fRow, fColumn, image);
}

int32_t VWListBrowserItem::GetItemImage() const {
    // Starts at -1, the value for no image, because 0 could be taken for an image index. It
    // remains when there is no model or the model writes nothing.
    int32_t image = -1;
    if (fModel)
        fModel->GetItemImage(fRow, fColumn, image);
    return image;
}

// Passes only the choice's number; the choices themselves belong to the column and are added with
// InsertColumnChoice beforehand.
void VWListBrowserItem::SetItemChoice(int32_t choice) {
    if (fModel)
        fModel->SetItemChoice(fRow, fColumn, choice);
}

void VWListBrowserItem::SetItemInteractionType(int32_t interaction) {
    if (fModel)
        fModel->SetItemInteractionType(fRow, fColumn, interaction);
}

int32_t VWListBrowserItem::GetItemInteractionType() const {
    return fModel ? fModel->GetItemInteractionType(fRow, fColumn) : kListBrowserInteractionNone;
}

void VWListBrowserItem::SetItemTextStyle(int32_t style) {
    if (fModel)
        fModel->SetItemTextStyle(fRow, fColumn, style);
}

void VWListBrowserItem::SetItemTextColor(const TRGBColor& color) {
    if (fModel)
        fModel->SetItemTextColor(fRow, fColumn, color);
}

TRGBColor VWListBrowserItem::GetItemTextColor() const {
    // Without a model the caller gets a default-constructed colour, which cannot be told apart
    // from a cell that really has that colour.
    TRGBColor color;
    if (fModel)
        fModel->GetItemTextColor(fRow, fColumn, color);
    return color;
}

void VWListBrowserItem::SetItemFillColor(const TRGBColor& color) {
    if (fModel)
        fModel->SetItemFillColor(fRow, fColumn, color);
}

void VWListBrowserItem::SetItemJustification(int32_t justification) {
    if (fModel)
        fModel->SetItemJustification(fRow, fColumn, justification);
}

// The order matters: the host creates the list under the dialog's and the control's numbers first,
// and only then is the control attached to the dialog. A null dialog or a refusal by the host ends
// the chain early, so a control that was not created is never attached.
bool VWListBrowserCtrl::CreateControl(VWDialog* dialog, int16_t width, int16_t height) {
    return dialog && gSDK->CreateListBrowser(dialog->GetDialogID(), GetControlID(), width, height) &&
           AttachControl(dialog);
}

// Asks the host each time and keeps no pointer, so a call made before creation does not spoil
// later ones.
IListBrowser* VWListBrowserCtrl::GetModel() const {
    return gSDK->GetListBrowser(GetDialogID(), GetControlID());
}

// The image index goes into SetItemImage or InsertColumnChoice; -1 means that there was no model
// to add it to.
int32_t VWListBrowserCtrl::AddImageStandard(int32_t standardImage) {
    IListBrowser* model = GetModel();
    return model ? model->AddImageStandard(standardImage) : -1;
}

int32_t VWListBrowserCtrl::AddImage(const TXString& imagePath) {
    IListBrowser* model = GetModel();
    return model ? model->AddImage(imagePath) : -1;
}

// Keep the answered index for GetColumn, and check it for -1 first, since GetColumn accepts any
// number without checking it.
int32_t VWListBrowserCtrl::AddColumn(const TXString& title, int16_t width) {
    IListBrowser* model = GetModel();
    return model ? model->AddColumn(title, width) : -1;
}

bool VWListBrowserCtrl::DeleteColumn(int32_t column) {
    IListBrowser* model = GetModel();
    return model && model->DeleteColumn(column);
}

int32_t VWListBrowserCtrl::GetNumColumns() const {
    IListBrowser* model = GetModel();
    return model ? model->GetColumnCount() : 0;
}

// Looks for the column's key, not its title, so a column is found this way by what SetColumnKey
// gave it.
int32_t VWListBrowserCtrl::FindColumn(const TXString& key) const {
    IListBrowser* model = GetModel();
    return model ? model->FindColumn(key) : -1;
}

int32_t VWListBrowserCtrl::AddRow(const TXString& text) {
    IListBrowser* model = GetModel();
    return model ? model->AddRow(text) : -1;
}

int32_t VWListBrowserCtrl::InsertRow(int32_t row, const TXString& text) {
    IListBrowser* model = GetModel();
    return model ? model->InsertRow(row, text) : -1;
}

// False covers both a missing model and a deletion the model refused; the caller cannot tell them
// apart.
bool VWListBrowserCtrl::DeleteRow(int32_t row) {
    IListBrowser* model = GetModel();
    return model && model->DeleteRow(row);
}

void VWListBrowserCtrl::DeleteAllRows() {
    if (IListBrowser* model = GetModel())
        model->DeleteAllRows();
}

int32_t VWListBrowserCtrl::GetNumRows() const {
    IListBrowser* model = GetModel();
    return model ? model->GetRowCount() : 0;
}

int32_t VWListBrowserCtrl::FindRow(const TXString& text) const {
    IListBrowser* model = GetModel();
    return model ? model->FindRow(text) : -1;
}

void VWListBrowserCtrl::EnableSingleLineSelection(bool single) {
    if (IListBrowser* model = GetModel())
        model->EnableSingleLineSelection(single);
}

void VWListBrowserCtrl::SelectRow(int32_t row, bool select) {
    if (IListBrowser* model = GetModel())
        model->SelectRow(row, select);
}

void VWListBrowserCtrl::DeselectAll() {
    if (IListBrowser* model = GetModel())
        model->DeselectAll();
}

bool VWListBrowserCtrl::IsRowSelected(int32_t row) const {
    IListBrowser* model = GetModel();
    return model && model->IsRowSelected(row);
}

// The row numbers come back as a separate vector, which does not follow later changes. When
// deleting the listed rows, go from the highest number to the lowest: after deleting row 2, the
// former row 5 would be row 4.
std::vector<int32_t> VWListBrowserCtrl::GetSelectedRows() const {
    IListBrowser* model = GetModel();
    return model ? model->GetSelectedRows() : std::vector<int32_t>();
}

void VWListBrowserCtrl::EnableSorting(bool sorting) {
    if (IListBrowser* model = GetModel())
        model->EnableSorting(sorting);
}

void VWListBrowserCtrl::SortByColumn(int32_t column, bool ascending) {
    if (IListBrowser* model = GetModel())
        model->SortByColumn(column, ascending);
}

void VWListBrowserCtrl::ShowColumnLines(bool lines) {
    if (IListBrowser* model = GetModel())
        model->EnableColumnLines(lines);
}

void VWListBrowserCtrl::EnableClickAllDataChange(bool all) {
    if (IListBrowser* model = GetModel())
        model->EnableClickAllDataChange(all);
}

void VWListBrowserCtrl::EnableDragAndDrop(bool dragAndDrop) {
    if (IListBrowser* model = GetModel())
        model->EnableDragAndDrop(dragAndDrop);
}

void VWListBrowserCtrl::EnableDirectEdit(bool directEdit) {
    if (IListBrowser* model = GetModel())
        model->EnableDirectEdit(directEdit);
}

// Only the last value is passed on and no nesting is counted here, so code that switches updates
// off has to switch them on again on each way out.
void VWListBrowserCtrl::EnableUpdates(bool updates) {
    if (IListBrowser* model = GetModel())
        model->EnableUpdates(updates);
}

void VWListBrowserCtrl::EnableHierarchicalDisplay(bool hierarchical) {
    if (IListBrowser* model = GetModel())
        model->EnableHierarchicalDisplay(hierarchical);
}

void VWListBrowserCtrl::SetRowParent(int32_t row, int32_t parent) {
    if (IListBrowser* model = GetModel())
        model->SetRowParent(row, parent);
}

// Answers -1 when there is no model, so check the result before using it as a row number.
int32_t VWListBrowserCtrl::GetRowParent(int32_t row) const {
    IListBrowser* model = GetModel();
    return model ? model->GetRowParent(row) : -1;
}

void VWListBrowserCtrl::ExpandRow(int32_t row, bool expand) {
    if (IListBrowser* model = GetModel())
        model->ExpandRow(row, expand);
}

bool VWListBrowserCtrl::IsRowExpanded(int32_t row) const {
    IListBrowser* model = GetModel();
    return model && model->IsRowExpanded(row);
}

bool VWListBrowserCtrl::IsContainerRow(int32_t row) const {
    IListBrowser* model = GetModel();
    return model && model->IsContainerRow(row);
}

void VWListBrowserCtrl::SetHierarchicalColumn(int32_t column) {
    if (IListBrowser* model = GetModel())
        model->SetHierarchicalColumn(column);
}

TXString VWListBrowserCtrl::GetItemOriginalName(int32_t row) const {
    TXString name;
    // The name stays empty when the model does not fill it.
    if (IListBrowser* model = GetModel())
        model->GetItemOriginalName(row, name);
    return name;
}

} // namespace VWFC::VWUI
