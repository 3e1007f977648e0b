/*
 * Keeps the columns, rows, cells and images of a list browser in memory and prints them as text
 * lines for the records. Callers name rows and columns by index, while rows refer to their parents
 * by a key that stays the same when rows move. Each row has one cell per column, which adding and
 * deleting columns must preserve. When NamedTree() holds, adding a row or changing the hierarchy
 * settings rebuilds the row order through PlaceByNames, so row indexes held from before may no
 * longer fit. An index out of range changes nothing and gives false, -1 or a default value.
 */
#include "standin/dialogs/ListBrowser.h"

#include "standin/dialogs/ColorText.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace Standin {

namespace {

// The negative test comes first, so that the cast to size_t only sees values it can hold.
bool ValidIndex(int32_t index, size_t size) {
    return index >= 0 && size_t(index) < size;
}

// The text between the marks of its text style: **bold** outermost, then _italic_, then __underlined__.
std::string StyleMarked(std::string text, int32_t style) {
    // Innermost mark first, since each pass of the loop wraps what the earlier ones made. Bold and
    // italic together turn "x" into "_x_" and then "**_x_**".
    const std::pair<int32_t, const char*> marks[] = {
        {kListBrowserTextUnderline, "__"}, {kListBrowserTextItalic, "_"}, {kListBrowserTextBold, "**"}};
    for (const auto& [bit, mark] : marks)
        if (style & bit)
            text = mark + text + mark;
    return text;
}

// An unknown value is printed with its number, so that it still shows up in the records.
std::string JustificationName(int32_t justification) {
    switch (justification) {
    case kListBrowserJustifyLeft:
        return "left";
    case kListBrowserJustifyCenter:
        return "centre";
    case kListBrowserJustifyRight:
        return "right";
    default:
        return "justification " + std::to_string(justification);
    }
}

} // namespace

// --- images

int32_t ListBrowser::AddImageStandard(int32_t standardImage) {
    // A standard image is kept by its name in the same list as images given by path, so both kinds
    // share one run of indexes. An unknown image has no name and adds nothing.
    const TXString name = ListBrowserStandardImageName(standardImage);
    if (name.IsEmpty())
        return -1;
    fImages.push_back(name);
    return int32_t(fImages.size()) - 1;
}

int32_t ListBrowser::AddImage(const TXString& imagePath) {
    if (imagePath.IsEmpty())
        return -1;
    fImages.push_back(imagePath);
    return int32_t(fImages.size()) - 1;
}

TXString ListBrowser::GetImageName(int32_t imageIndex) {
    return ValidIndex(imageIndex, fImages.size()) ? fImages[size_t(imageIndex)] : TXString();
}

// Cells and choices may hold an index that no image has; it is then printed as a number, such as
// "image 7", and not dropped.
std::string ListBrowser::ImageName(int32_t image) const {
    return ValidIndex(image, fImages.size()) ? fImages[size_t(image)].GetStdString()
                                             : "image " + std::to_string(image);
}

// --- columns

ListBrowser::Column* ListBrowser::MutableColumn(int32_t column) {
    return ValidIndex(column, fColumns.size()) ? &fColumns[size_t(column)] : nullptr;
}

const ListBrowser::Column* ListBrowser::ColumnAt(int32_t column) const {
    return ValidIndex(column, fColumns.size()) ? &fColumns[size_t(column)] : nullptr;
}

int32_t ListBrowser::AddColumn(const TXString& title, int16_t width) {
    Column column;
    column.title = title;
    column.width = width;
    fColumns.push_back(column);
    // Rows that already exist get an empty cell for the new column, to keep one cell per column.
    for (Row& row : fRows)
        row.cells.emplace_back();
    return int32_t(fColumns.size()) - 1;
}

bool ListBrowser::DeleteColumn(int32_t column) {
    if (!ColumnAt(column))
        return false;
    // Column and cells are erased at the same position, so the cells of later columns move down
    // together with their columns.
    fColumns.erase(fColumns.begin() + column);
    for (Row& row : fRows)
        row.cells.erase(row.cells.begin() + column);
    return true;
}

bool ListBrowser::SetColumnTitle(int32_t column, const TXString& title) {
    Column* found = MutableColumn(column);
    // The comma expression assigns and then yields true; when there is no such column the && stops
    // before the null pointer is used. The setters below for columns and cells work the same way.
    return found && (found->title = title, true);
}

TXString ListBrowser::GetColumnTitle(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? found->title : TXString();
}

bool ListBrowser::SetColumnKey(int32_t column, const TXString& key) {
    Column* found = MutableColumn(column);
    return found && (found->key = key, true);
}

TXString ListBrowser::GetColumnKey(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? found->key : TXString();
}

// Keys are not checked for uniqueness when set, so the first column with the key wins.
int32_t ListBrowser::FindColumn(const TXString& key) {
    for (size_t i = 0; i < fColumns.size(); ++i)
        if (fColumns[i].key == key)
            return int32_t(i);
    return -1;
}

bool ListBrowser::SetColumnWidth(int32_t column, int16_t width) {
    Column* found = MutableColumn(column);
    return found && (found->width = width, true);
}

int16_t ListBrowser::GetColumnWidth(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? found->width : 0;
}

bool ListBrowser::SetColumnControlType(int32_t column, int32_t controlType) {
    Column* found = MutableColumn(column);
    return found && (found->controlType = controlType, true);
}

int32_t ListBrowser::GetColumnControlType(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? found->controlType : kListBrowserControlNone;
}

bool ListBrowser::SetColumnItemDisplayType(int32_t column, int32_t displayType) {
    Column* found = MutableColumn(column);
    return found && (found->displayType = displayType, true);
}

bool ListBrowser::SetColumnEditDisplayType(int32_t column, int32_t displayType) {
    Column* found = MutableColumn(column);
    return found && (found->editDisplayType = displayType, true);
}

bool ListBrowser::SetColumnHeaderJustification(int32_t column, int32_t justification) {
    Column* found = MutableColumn(column);
    return found && (found->headerJustification = justification, true);
}

int32_t ListBrowser::GetColumnHeaderJustification(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? found->headerJustification : kListBrowserJustifyLeft;
}

bool ListBrowser::SetColumnRadioLines(int32_t column, bool radioLines) {
    Column* found = MutableColumn(column);
    return found && (found->radioLines = radioLines, true);
}

int32_t ListBrowser::AddColumnChoice(int32_t column, const TXString& text, int32_t image,
                                     int32_t selectedImage) {
    Column* found = MutableColumn(column);
    if (!found)
        return -1;
    // The image indexes are stored unchecked; ImageName copes with ones that have no image.
    found->choices.push_back({text, image, selectedImage});
    return int32_t(found->choices.size()) - 1;
}

// Cells hold their own copy of a choice's text and image, so they look the same after the choices
// are gone.
bool ListBrowser::DeleteColumnChoices(int32_t column) {
    Column* found = MutableColumn(column);
    return found && (found->choices.clear(), true);
}

int32_t ListBrowser::GetColumnChoiceCount(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? int32_t(found->choices.size()) : 0;
}

bool ListBrowser::GetColumnChoice(int32_t column, int32_t choice, TXString& text, int32_t& image) {
    const Column* found = ColumnAt(column);
    if (!found || !ValidIndex(choice, found->choices.size()))
        return false;
    // The two outputs are written only on success and otherwise keep what the caller had in them.
    text = found->choices[size_t(choice)].text;
    image = found->choices[size_t(choice)].image;
    return true;
}

int32_t ListBrowser::FindColumnChoice(int32_t column, const TXString& text) {
    const Column* found = ColumnAt(column);
    if (!found)
        return -1;
    for (size_t i = 0; i < found->choices.size(); ++i)
        if (found->choices[i].text == text)
            return int32_t(i);
    return -1;
}

bool ListBrowser::AddColumnListSetting(int32_t column, int32_t setting) {
    Column* found = MutableColumn(column);
    if (!found)
        return false;
    // A setting the column already has is not added twice, but the call still answers true.
    if (std::find(found->listSettings.begin(), found->listSettings.end(), setting) ==
        found->listSettings.end())
        found->listSettings.push_back(setting);
    return true;
}

std::vector<int32_t> ListBrowser::GetColumnListSettings(int32_t column) {
    const Column* found = ColumnAt(column);
    return found ? found->listSettings : std::vector<int32_t>();
}

// --- rows and cells

ListBrowser::Row ListBrowser::MakeRow(const TXString& text) {
    // Takes a fresh key for the row, which is never given to another one here. The full text is
    // kept in name as well as in the first cell, because PlaceByNames may later shorten what a
    // cell shows.
    Row row;
    row.key = fNextKey++;
    row.name = text;
    row.cells.resize(fColumns.size());
    if (!row.cells.empty())
        row.cells[0].text = text;
    return row;
}

ListBrowser::Row* ListBrowser::RowAt(int32_t row) {
    return ValidIndex(row, fRows.size()) ? &fRows[size_t(row)] : nullptr;
}

const ListBrowser::Row* ListBrowser::RowAt(int32_t row) const {
    return ValidIndex(row, fRows.size()) ? &fRows[size_t(row)] : nullptr;
}

ListBrowser::Cell* ListBrowser::MutableCell(int32_t row, int32_t column) {
    Row* found = RowAt(row);
    return found && ValidIndex(column, found->cells.size()) ? &found->cells[size_t(column)] : nullptr;
}

const ListBrowser::Cell* ListBrowser::CellAt(int32_t row, int32_t column) const {
    const Row* found = RowAt(row);
    return found && ValidIndex(column, found->cells.size()) ? &found->cells[size_t(column)] : nullptr;
}

// Needs at least one column, or there would be no cell for the text. In a named tree the row may
// not stay last: with "A-1" and "B-1" present, adding "A-2" gives the order A, 1, 2, B, 1, so the
// answer is 2. The key finds the row again after the rebuild.
int32_t ListBrowser::AddRow(const TXString& text) {
    if (fColumns.empty())
        return -1;
    fRows.push_back(MakeRow(text));
    if (!NamedTree())
        return int32_t(fRows.size()) - 1;
    const uint64_t key = fRows.back().key;
    PlaceByNames();
    return IndexOfKey(key);
}

int32_t ListBrowser::InsertRow(int32_t row, const TXString& text) {
    // An index equal to the number of rows is allowed and appends.
    if (fColumns.empty() || row < 0 || size_t(row) > fRows.size())
        return -1;
    fRows.insert(fRows.begin() + row, MakeRow(text));
    if (!NamedTree())
        return row;
    const uint64_t key = fRows[size_t(row)].key;
    PlaceByNames();
    return IndexOfKey(key);
}

bool ListBrowser::DeleteRow(int32_t row) {
    const Row* found = RowAt(row);
    if (!found)
        return false;
    // Both values are copied out first, because the erase leaves found pointing at another row or
    // past the end.
    const uint64_t key = found->key, parent = found->parent;
    fRows.erase(fRows.begin() + row);
    // Children of the deleted row are not deleted with it but move up to its parent, or to the top
    // when that is 0.
    for (Row& other : fRows)
        if (other.parent == key)
            other.parent = parent;
    return true;
}

// Looks at the first column only and wants the exact text, unlike FindRowNamed.
int32_t ListBrowser::FindRow(const TXString& text) {
    for (size_t i = 0; i < fRows.size(); ++i)
        if (!fRows[i].cells.empty() && fRows[i].cells[0].text == text)
            return int32_t(i);
    return -1;
}

bool ListBrowser::SetItemText(int32_t row, int32_t column, const TXString& text) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->text = text, true);
}

bool ListBrowser::GetItemText(int32_t row, int32_t column, TXString& text) {
    const Cell* cell = CellAt(row, column);
    return cell && (text = cell->text, true);
}

bool ListBrowser::SetItemImage(int32_t row, int32_t column, int32_t image) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->image = image, true);
}

bool ListBrowser::GetItemImage(int32_t row, int32_t column, int32_t& image) {
    const Cell* cell = CellAt(row, column);
    return cell && (image = cell->image, true);
}

// Copies the choice's text and image into the cell; the choice's index is not stored, so
// CellChoice has to work it out again. Testing the cell first also covers the column, since a row
// has a cell only where there is a column.
bool ListBrowser::SetItemChoice(int32_t row, int32_t column, int32_t choice) {
    Cell* cell = MutableCell(row, column);
    const Column* found = ColumnAt(column);
    if (!cell || !ValidIndex(choice, found->choices.size()))
        return false;
    cell->text = found->choices[size_t(choice)].text;
    cell->image = found->choices[size_t(choice)].image;
    return true;
}

int32_t ListBrowser::CellChoice(int32_t row, int32_t column) const {
    const Cell* cell = CellAt(row, column);
    if (!cell)
        return -1;
    const auto& choices = fColumns[size_t(column)].choices;
    // Choices may share an image: the one whose text the cell shows too comes first.
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].image == cell->image && choices[i].text == cell->text)
            return int32_t(i);
    // Without an exact match the image decides if the cell has one, else the text. Take the
    // choices "Yes" and "No", both with image 2: a cell showing "Maybe" with image 2 gives 0, and
    // a cell showing "No" without an image gives 1.
    for (size_t i = 0; i < choices.size(); ++i)
        if (cell->image >= 0 ? choices[i].image == cell->image : choices[i].text == cell->text)
            return int32_t(i);
    return -1;
}

bool ListBrowser::SetItemInteractionType(int32_t row, int32_t column, int32_t interaction) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->interaction = interaction, true);
}

int32_t ListBrowser::GetItemInteractionType(int32_t row, int32_t column) {
    const Cell* cell = CellAt(row, column);
    return cell ? cell->interaction : kListBrowserInteractionNone;
}

bool ListBrowser::SetItemTextStyle(int32_t row, int32_t column, int32_t style) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->style = style, true);
}

int32_t ListBrowser::GetItemTextStyle(int32_t row, int32_t column) {
    const Cell* cell = CellAt(row, column);
    return cell ? cell->style : kListBrowserTextPlain;
}

bool ListBrowser::SetItemTextColor(int32_t row, int32_t column, const TRGBColor& color) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->textColor = color, true);
}

bool ListBrowser::GetItemTextColor(int32_t row, int32_t column, TRGBColor& color) {
    const Cell* cell = CellAt(row, column);
    return cell && (color = cell->textColor, true);
}

bool ListBrowser::SetItemFillColor(int32_t row, int32_t column, const TRGBColor& color) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->fillColor = color, true);
}

bool ListBrowser::GetItemFillColor(int32_t row, int32_t column, TRGBColor& color) {
    const Cell* cell = CellAt(row, column);
    return cell && (color = cell->fillColor, true);
}

bool ListBrowser::SetItemJustification(int32_t row, int32_t column, int32_t justification) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->justification = justification, true);
}

bool ListBrowser::SetItemOwnerDrawnType(int32_t row, int32_t column, int32_t type) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->ownerDrawn = type, true);
}

// A missing cell gives -1, so it can be told from a cell that is not owner-drawn.
int32_t ListBrowser::GetItemOwnerDrawnType(int32_t row, int32_t column) {
    const Cell* cell = CellAt(row, column);
    return cell ? cell->ownerDrawn : -1;
}

bool ListBrowser::SetItemFillForeColor(int32_t row, int32_t column, const TRGBColor& color) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->ownerFillFore = color, true);
}

bool ListBrowser::GetItemFillForeColor(int32_t row, int32_t column, TRGBColor& color) {
    const Cell* cell = CellAt(row, column);
    return cell && (color = cell->ownerFillFore, true);
}

bool ListBrowser::SetItemFillBackColor(int32_t row, int32_t column, const TRGBColor& color) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->ownerFillBack = color, true);
}

bool ListBrowser::GetItemFillBackColor(int32_t row, int32_t column, TRGBColor& color) {
    const Cell* cell = CellAt(row, column);
    return cell && (color = cell->ownerFillBack, true);
}

bool ListBrowser::SetItemPenForeColor(int32_t row, int32_t column, const TRGBColor& color) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->ownerPenFore = color, true);
}

bool ListBrowser::GetItemPenForeColor(int32_t row, int32_t column, TRGBColor& color) {
    const Cell* cell = CellAt(row, column);
    return cell && (color = cell->ownerPenFore, true);
}

bool ListBrowser::SetItemLineStyle(int32_t row, int32_t column, int16_t lineStyle, int16_t lineWeight) {
    Cell* cell = MutableCell(row, column);
    return cell && (cell->lineStyle = lineStyle, cell->lineWeight = lineWeight, true);
}

bool ListBrowser::GetItemLineStyle(int32_t row, int32_t column, int16_t& lineStyle, int16_t& lineWeight) {
    const Cell* cell = CellAt(row, column);
    return cell && (lineStyle = cell->lineStyle, lineWeight = cell->lineWeight, true);
}

// --- selection

void ListBrowser::EnableSingleLineSelection(bool single) {
    fSingleSelection = single;
    if (!single)
        return;
    bool first = true; // keeps the first selected row
    // The exchange yields true for the first selected row and false from then on. With rows 2 and
    // 5 selected, only 2 stays so.
    for (Row& row : fRows)
        if (row.selected)
            row.selected = std::exchange(first, false);
}

bool ListBrowser::SelectRow(int32_t row, bool select) {
    Row* found = RowAt(row);
    if (!found)
        return false;
    // In single selection the others are cleared only when a row is being selected; deselecting a
    // row leaves the rest alone. The row was checked above, so a bad index does not lose the
    // selection.
    if (select && fSingleSelection)
        DeselectAll();
    found->selected = select;
    return true;
}

void ListBrowser::DeselectAll() {
    for (Row& row : fRows)
        row.selected = false;
}

bool ListBrowser::IsRowSelected(int32_t row) {
    const Row* found = RowAt(row);
    return found && found->selected;
}

std::vector<int32_t> ListBrowser::GetSelectedRows() {
    std::vector<int32_t> rows;
    for (size_t i = 0; i < fRows.size(); ++i)
        if (fRows[i].selected)
            rows.push_back(int32_t(i));
    return rows;
}

// --- sorting and moving

int ListBrowser::CompareRows(const Row& a, const Row& b, int32_t column) const {
    // The column must be valid, which SortByColumn checks beforehand. A column that shows only
    // images is ordered by image index, that is by the order the images were added in; others go
    // by text, ignoring case.
    const Cell& left = a.cells[size_t(column)];
    const Cell& right = b.cells[size_t(column)];
    if (fColumns[size_t(column)].displayType == kListBrowserDisplayImageOnly)
        return left.image - right.image;
    return CompareNoCase(left.text, right.text);
}

// Groups the rows by parent, sorts each group and writes the tree out again from the top, so
// children stay beneath their parent. Parents are keys and need no update when the rows change
// position.
bool ListBrowser::SortByColumn(int32_t column, bool ascending) {
    if (!ColumnAt(column))
        return false;
    // Descending order turns the comparison round instead of reversing the result, so that rows
    // that compare equal keep their order under the stable sort in both directions.
    auto before = [&](const Row* a, const Row* b) {
        const int order = CompareRows(*a, *b, column);
        return ascending ? order < 0 : order > 0;
    };
    // Siblings are sorted among themselves; each row is followed by its children (flat display: all top).
    std::map<uint64_t, std::vector<const Row*>> children;
    // A row whose parent no longer exists is filed under 0, the top; otherwise the walk below
    // would never reach it and the row would be lost.
    for (const Row& row : fRows) {
        const bool known = fHierarchical && IndexOfKey(row.parent) >= 0;
        children[known ? row.parent : 0].push_back(&row);
    }
    // Rows are copied, not moved, because children points into fRows, which must stay whole until
    // the walk is done.
    std::vector<Row> sorted;
    std::function<void(uint64_t)> place = [&](uint64_t parent) {
        auto& level = children[parent];
        std::stable_sort(level.begin(), level.end(), before);
        for (const Row* row : level) {
            sorted.push_back(*row);
            if (row->key != 0 && children.count(row->key))
                place(row->key);
        }
    };
    place(0);
    fRows = std::move(sorted);
    return true;
}

// Takes the named rows out and puts them back as one block before the target, in the order they
// had in the list. Moving rows 0 and 2 of A, B, C, D before row 3 leaves B and D staying, gives B,
// A, C, D and answers 1 and 2. If the target is out of range or itself among the moved rows, the
// block goes to the end.
std::vector<int32_t> ListBrowser::MoveRows(const std::vector<int32_t>& rows, int32_t target) {
    // The target is remembered by key, because its index shifts once the moving rows are taken
    // out.
    const uint64_t targetKey = RowAt(target) ? RowAt(target)->key : 0;
    const uint64_t newParent = fHierarchical && RowAt(target) ? RowAt(target)->parent : 0;
    std::vector<Row> moving, staying;
    for (size_t i = 0; i < fRows.size(); ++i)
        (std::find(rows.begin(), rows.end(), int32_t(i)) != rows.end() ? moving : staying)
            .push_back(fRows[i]);
    // In a hierarchy the moved rows become siblings of the target, or top rows when there is no
    // target. The flat display leaves the parents as they are.
    if (fHierarchical)
        for (Row& row : moving)
            row.parent = newParent;
    auto at = staying.end();
    for (auto it = staying.begin(); it != staying.end(); ++it)
        if (it->key == targetKey)
            at = it;
    // Worked out before the insertion, which makes the iterator unusable.
    const int32_t first = int32_t(at - staying.begin());
    staying.insert(at, moving.begin(), moving.end());
    fRows = std::move(staying);
    std::vector<int32_t> placed;
    for (size_t i = 0; i < moving.size(); ++i)
        placed.push_back(first + int32_t(i));
    return placed;
}

// --- hierarchy

int32_t ListBrowser::IndexOfKey(uint64_t key) const {
    for (size_t i = 0; i < fRows.size(); ++i)
        if (fRows[i].key == key)
            return int32_t(i);
    return -1;
}

// Changes only the parent and leaves the row at its place in the list. A parent of -1 makes it a
// top row.
bool ListBrowser::SetRowParent(int32_t row, int32_t parent) {
    Row* found = RowAt(row);
    if (!found || (parent != -1 && !RowAt(parent)))
        return false;
    // Walks up from the new parent and refuses if it meets the row itself, which also covers a row
    // made its own parent. If row 1 lies under row 0, putting 0 under 1 would close a loop, and
    // walks up the parents such as Depth would not end.
    for (int32_t up = parent; up != -1; up = GetRowParent(up))
        if (up == row)
            return false;
    found->parent = parent == -1 ? 0 : fRows[size_t(parent)].key;
    return true;
}

// Gives -1 both for a top row and for a parent key that no row has.
int32_t ListBrowser::GetRowParent(int32_t row) {
    const Row* found = RowAt(row);
    return found && found->parent != 0 ? IndexOfKey(found->parent) : -1;
}

bool ListBrowser::HasChildren(int32_t row) const {
    const Row* found = RowAt(row);
    return found &&
           std::any_of(fRows.begin(), fRows.end(), [&](const Row& r) { return r.parent == found->key; });
}

// A row is a container either because PlaceByNames made it for a part of a name or because some
// row has it as parent.
bool ListBrowser::IsContainerRow(int32_t row) {
    const Row* found = RowAt(row);
    return found && (found->container || HasChildren(row));
}

bool ListBrowser::ExpandRow(int32_t row, bool expand) {
    Row* found = RowAt(row);
    if (!found)
        return false;
    found->expanded = expand;
    // Containers are remembered by their path as well, so that one PlaceByNames makes anew later
    // opens or stays closed as it last was.
    if (found->container)
        fGroupsOpen[found->name.GetStdString()] = expand;
    return true;
}

bool ListBrowser::IsRowExpanded(int32_t row) {
    const Row* found = RowAt(row);
    return found && found->expanded;
}

bool ListBrowser::IsRowShown(int32_t row) {
    if (!RowAt(row))
        return false;
    if (!fHierarchical)
        return true;
    // Only the ancestors count: a collapsed row is itself shown as long as everything above it is
    // expanded.
    for (int32_t up = GetRowParent(row); up != -1; up = GetRowParent(up))
        if (!fRows[size_t(up)].expanded)
            return false;
    return true;
}

void ListBrowser::EnableHierarchicalDisplay(bool hierarchical) {
    fHierarchical = hierarchical;
    if (NamedTree())
        PlaceByNames();
}

// A column of -1 is accepted and means none; PlaceByNames then leaves the cell texts alone.
bool ListBrowser::SetHierarchicalColumn(int32_t column) {
    if (column != -1 && !ColumnAt(column))
        return false;
    fHierarchicalColumn = column;
    if (NamedTree())
        PlaceByNames();
    return true;
}

bool ListBrowser::GetItemOriginalName(int32_t row, TXString& name) {
    const Row* found = RowAt(row);
    if (!found)
        return false;
    if (!found->container) {
        name = found->name;
        return true;
    }
    // The name of a container is its whole path, so the part it shows is taken from its cell
    // instead: for "A-B" that is "B".
    const Cell* cell = CellAt(row, fHierarchicalColumn);
    name = cell ? cell->text : TXString();
    return true;
}

// Rebuilds the rows as a tree from the dashes in their names. A row named "A-B-1" ends up as "1"
// under the container "A-B", shown as "B", which lies under the container "A". Containers needed
// but not there are made; those no row needs any more are left out.
void ListBrowser::PlaceByNames() {
    // Existing containers are set aside by path so that they keep their key, cells and expanded
    // state when they are used again.
    std::map<std::string, Row> containers; // by path
    std::vector<Row> rows;
    for (Row& row : fRows)
        if (row.container)
            containers.emplace(row.name.GetStdString(), std::move(row));
        else
            rows.push_back(std::move(row));

    struct Node {
        std::vector<uint64_t> children; // rows and containers in the order they first appear
    };
    std::map<uint64_t, Node> tree; // by the parent's key, 0 for the top
    std::map<uint64_t, Row> placed;
    // Finds or makes the container of a path and gives its key, which becomes the parent of the
    // next part. Callers must go from the outermost part inwards, so that the parent's key is
    // already known.
    auto container = [&](const std::string& path, const TXString& part, uint64_t parent) {
        auto found = containers.find(path);
        if (found == containers.end()) {
            Row made = MakeRow(part);
            made.container = true;
            const auto known = fGroupsOpen.find(path);
            made.expanded = known != fGroupsOpen.end() && known->second;
            // MakeRow has put the bare part into name; the path replaces it, since containers are
            // looked up by path in the next rebuild.
            made.name = TXString(path);
            found = containers.emplace(path, std::move(made)).first;
        }
        Row& row = found->second;
        // A container is hung into the tree only the first time a row needs it, so it stands where
        // its first row stood. A copy goes into placed, because later rows look the container up
        // again.
        if (!placed.count(row.key)) {
            row.parent = parent;
            if (ValidIndex(fHierarchicalColumn, row.cells.size()))
                row.cells[size_t(fHierarchicalColumn)].text = part;
            tree[parent].children.push_back(row.key);
            placed.emplace(row.key, row);
        }
        return row.key;
    };
    for (Row& row : rows) {
        const std::string name = row.name.GetStdString();
        uint64_t parent = 0;
        size_t start = 0;
        // Each dash closes one part. For "A-B-1" the first gives path "A" and part "A", the second
        // path "A-B" and part "B", and start is then 4, leaving "1" for the row. A name without a
        // dash skips the loop and stays at the top.
        for (size_t dash = name.find('-'); dash != std::string::npos; dash = name.find('-', start)) {
            parent = container(name.substr(0, dash), TXString(name.substr(start, dash - start)), parent);
            start = dash + 1;
        }
        row.parent = parent;
        // The text is cut from name, which keeps the full form, so repeated rebuilds do not
        // shorten it further.
        if (ValidIndex(fHierarchicalColumn, row.cells.size()))
            row.cells[size_t(fHierarchicalColumn)].text = TXString(name.substr(start));
        tree[parent].children.push_back(row.key);
        placed.emplace(row.key, std::move(row));
    }

    fRows.clear();
    // Writes each row directly before its descendants. Looking up a row without children adds an
    // empty node to the tree while outer loops are still running, which a std::map allows without
    // disturbing their references.
    std::function<void(uint64_t)> emit = [&](uint64_t parent) {
        for (uint64_t key : tree[parent].children) {
            fRows.push_back(placed.at(key));
            emit(key);
        }
    };
    emit(0);
}

int32_t ListBrowser::FindRowNamed(const TXString& name) const {
    for (size_t i = 0; i < fRows.size(); ++i) {
        const Row& row = fRows[i];
        // In a named tree a cell may show only the last part, so the full name is compared; for a
        // container that is its path. Elsewhere a match in any cell is enough, and the first such
        // row wins.
        if (NamedTree() || row.container) {
            if (row.name == name)
                return int32_t(i);
        } else if (std::any_of(row.cells.begin(), row.cells.end(),
                               [&](const Cell& cell) { return cell.text == name; })) {
            return int32_t(i);
        }
    }
    return -1;
}

// Counts the ancestors, 0 for a top row. It ends because SetRowParent lets no loop arise.
int ListBrowser::Depth(const Row& row) const {
    int depth = 0;
    for (int32_t up = IndexOfKey(row.parent); up != -1; up = IndexOfKey(fRows[size_t(up)].parent))
        ++depth;
    return depth;
}

// --- records

std::vector<std::string> ListBrowser::ColumnLines() const {
    std::vector<std::string> lines;
    for (const Column& column : fColumns) {
        std::string line = column.title.GetStdString() + " [" + column.key.GetStdString() + "] width " +
                           std::to_string(column.width) + ", type " + std::to_string(column.controlType);
        if (!column.choices.empty()) {
            line += ", choices:";
            for (const Choice& choice : column.choices)
                line += " " + choice.text.GetStdString() + "=" + ImageName(choice.image);
        }
        if (!column.listSettings.empty()) {
            line += ", list settings";
            for (int32_t setting : column.listSettings)
                line += " " + std::to_string(setting);
        }
        lines.push_back(line);
    }
    return lines;
}

// What an owner-drawn cell shows: "[fill #00a000 on #ffffff]" (the fore colour on the back colour), "[line
// style 3, 14 mils, #c00000]", or "[owner-drawn 5]" for a type the stand-in does not draw.
std::string ListBrowser::OwnerDrawnText(const Cell& cell) {
    // Each type prints only the attributes it is drawn with, so a rectangle does not mention the
    // line style even if one is set.
    switch (cell.ownerDrawn) {
    case kListBrowserOwnerDrawnSolidRect:
        return "[fill " + ColorText(cell.ownerFillFore) + " on " + ColorText(cell.ownerFillBack) + "]";
    case kListBrowserOwnerDrawnLine:
        return "[line style " + std::to_string(cell.lineStyle) + ", " + std::to_string(cell.lineWeight) +
               " mils, " + ColorText(cell.ownerPenFore) + "]";
    default:
        return "[owner-drawn " + std::to_string(cell.ownerDrawn) + "]";
    }
}

// One line per row, beginning with "* " if it is selected, then two spaces for each level in a
// hierarchy, then the cells parted by " | ". A selected row at depth 1 may read "*   Wall | 20".
std::vector<std::string> ListBrowser::RowLines(bool markStyles) const {
    std::vector<std::string> lines;
    for (const Row& row : fRows) {
        std::string line = row.selected ? "* " : "";
        if (fHierarchical)
            line += std::string(size_t(2 * Depth(row)), ' ');
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const Cell& cell = row.cells[i];
            std::string shown = cell.text.GetStdString();
            // Empty text is left unmarked, or a bold cell without text would read "****".
            if (markStyles && !shown.empty())
                shown = StyleMarked(std::move(shown), cell.style);
            // The image follows the text in angle brackets, with a space between only when there
            // is text.
            if (cell.image >= 0)
                shown += (shown.empty() ? "" : " ") + std::string("<") + ImageName(cell.image) + ">";
            if (cell.ownerDrawn != kListBrowserOwnerDrawnNone)
                shown += (shown.empty() ? "" : " ") + OwnerDrawnText(cell);
            line += (i ? " | " : "") + shown;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ListBrowser::TextColorLines() const {
    std::vector<std::string> lines;
    for (size_t row = 0; row < fRows.size(); ++row) {
        // Most rows are black throughout, and a dialog is recorded at every close: such a row is passed
        // without printing a colour.
        const std::vector<Cell>& cells = fRows[row].cells;
        if (std::all_of(cells.begin(), cells.end(),
                        [](const Cell& cell) { return cell.textColor == TRGBColor{}; }))
            continue;
        std::string colors;
        // Each colour is listed once, in the order the cells first use it. A row of black, red and
        // black cells gives a line like "3: #000000 #c00000", where black is named because the row
        // is not black throughout.
        for (const Cell& cell : cells)
            if (const std::string color = ColorText(cell.textColor); colors.find(color) == std::string::npos)
                colors += " " + color;
        // Also passes over a row whose only printed colour is that of black.
        if (!colors.empty() && colors != " " + ColorText(TRGBColor{}))
            lines.push_back(std::to_string(row) + ":" + colors);
    }
    return lines;
}

// Columns with the usual left justification are not mentioned, so a line such as "2: centre"
// stands for a departure from it.
std::vector<std::string> ListBrowser::HeaderJustificationLines() const {
    std::vector<std::string> lines;
    for (size_t column = 0; column < fColumns.size(); ++column)
        if (fColumns[column].headerJustification != kListBrowserJustifyLeft)
            lines.push_back(std::to_string(column) + ": " +
                            JustificationName(fColumns[column].headerJustification));
    return lines;
}

std::vector<std::string> ListBrowser::CellFormatLines() const {
    const std::pair<int32_t, const char*> styles[] = {{kListBrowserTextBold, " bold"},
                                                      {kListBrowserTextItalic, " italic"},
                                                      {kListBrowserTextUnderline, " underlined"}};
    std::vector<std::string> lines;
    for (size_t row = 0; row < fRows.size(); ++row) {
        const std::vector<Cell>& cells = fRows[row].cells;
        // One cell that differs from black, left and plain is enough for the row to be printed.
        // All its cells are then listed, so that positions in the line match the columns: "4:
        // #000000 left | #c00000 right bold".
        const bool formatted = std::any_of(cells.begin(), cells.end(), [](const Cell& cell) {
            return cell.textColor != TRGBColor{} || cell.justification != kListBrowserJustifyLeft ||
                   cell.style != kListBrowserTextPlain;
        });
        if (!formatted)
            continue;
        std::string line = std::to_string(row) + ":";
        for (size_t i = 0; i < cells.size(); ++i) {
            line += (i ? " | " : " ") + ColorText(cells[i].textColor) + " " +
                    JustificationName(cells[i].justification);
            for (const auto& [bit, name] : styles)
                if (cells[i].style & bit)
                    line += name;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string ListBrowser::OptionsLine() const {
    std::string line = fSingleSelection ? "single selection" : "multiple selection";
    // The order here is the order in the line. Updates are the one option noted when off, as in
    // "single selection, sorting, updates off".
    const std::pair<bool, const char*> options[] = {
        {fSorting, "sorting"},           {fColumnLines, "column lines"}, {fClickAll, "click-all data change"},
        {fDragAndDrop, "drag and drop"}, {fDirectEdit, "direct edit"},   {fHierarchical, "hierarchical"},
        {!fUpdates, "updates off"}};
    for (const auto& [on, name] : options)
        if (on)
            line += std::string(", ") + name;
    return line;
}

} // namespace Standin
