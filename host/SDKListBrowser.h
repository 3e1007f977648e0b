#pragma once
// The host's list browser: a table control of a dialog with titled columns, rows of cells (text, image,
// interaction, style, colours), selection, sorting, hierarchical rows and drag and drop. The host owns
// the model; the dialog reaches it through ISDKDialogs::GetListBrowser for as long as the dialog exists.
// Rows and columns count from 0; an operation on a row, column or choice that does not exist does nothing
// and answers false (or -1 where it answers an index).

#include "host/HostTypes.h"

#include <vector>

// Column control types: how the user changes the cells of a column.
enum EListBrowserControlType : int32_t {
    kListBrowserControlNone = 0,       // cells are not changed by the user
    kListBrowserControlEditText = 1,   // cells take text typed in place (where the cell's interaction allows)
    kListBrowserControlRadio = 2,      // a click moves the cell to its column's next choice
    kListBrowserControlMultiState = 3, // a click moves the cell to its column's next choice
    kListBrowserControlNumber = 4,     // cells take a number typed in place
    kListBrowserControlStatic = 5,     // shown only
    kListBrowserControlDragAndDrop = 6, // the handle by which the user drags rows
};

// What a column's cells show.
enum EListBrowserDisplayType : int32_t {
    kListBrowserDisplayTextOnly = 0,
    kListBrowserDisplayImageOnly = 1,
    kListBrowserDisplayTextAndImage = 2,
};

// What the user may do in one cell.
enum EListBrowserInteractionType : int32_t {
    kListBrowserInteractionNone = 0,     // a click may change a choice cell; nothing is typed
    kListBrowserInteractionEditText = 1, // text typed in place (a direct edit)
    kListBrowserInteractionMenu = 18,    // a menu of choices that the dialog fills when it opens
};

// Header and cell justification.
enum EListBrowserJustification : int32_t {
    kListBrowserJustifyLeft = 1,
    kListBrowserJustifyCenter = 2,
    kListBrowserJustifyRight = 3,
};

// The host's standard images, by number; each also has a name ("Checkmark", "Invisible", ...), see
// ListBrowserStandardImageName.
enum EListBrowserStandardImage : int32_t {
    kListBrowserImageBlank = 1,
    kListBrowserImageDash = 2,
    kListBrowserImageInvisible = 3,
    kListBrowserImageVisible = 4,
    kListBrowserImageGrayed = 5,
    kListBrowserImageCheckmark = 6,
    kListBrowserImageWhiteCheckmark = 7,
    kListBrowserImageWarning = 8,
};

// The name of a standard image ("Checkmark" for 6, "Invisible" for 3, ...); empty for an unknown number.
inline const char* ListBrowserStandardImageName(int32_t image) {
    static const char* const kNames[] = {"",       "Blank",     "Dash",           "Invisible", "Visible",
                                         "Grayed", "Checkmark", "WhiteCheckmark", "Warning"};
    return image >= 1 && image <= 8 ? kNames[image] : "";
}

// Owner-drawn cells: the host draws a sample in the cell from the cell's colours and line.
enum EListBrowserOwnerDrawnType : int32_t {
    kListBrowserOwnerDrawnNone = 0,
    kListBrowserOwnerDrawnSolidRect = 1, // a rectangle of the fill fore colour on the fill back colour
    kListBrowserOwnerDrawnLine = 8,      // a line of the line style and weight in the pen fore colour
};

// Text styles of a cell (bits).
enum EListBrowserTextStyle : int32_t {
    kListBrowserTextPlain = 0,
    kListBrowserTextBold = 1,
    kListBrowserTextItalic = 2,
    kListBrowserTextUnderline = 4,
};

// The host's list-browser event kinds. Clicks, double clicks, selection changes and drops reach the dialog
// as control events of the list browser; the menu of a cell and a direct edit reach it as list-browser
// events.
//
// A click on a group row (a row with rows inside, in hierarchical display) comes as -2 with that row: the
// host neither opens nor closes the group, the dialog does (ExpandRow).
//
// A dialog designed with another numbering of these kinds maps it so: its -2 (a changed cell), -3 (a double
// click) and -4 (a change of every selected row) are the same here; its two selection-change kinds, -7 and
// -8, both arrive here as -1. Here -8 is the drop information, never a selection change: such a dialog
// answers kListBrowserEvent_SelectionChanged where it answered -7 or -8, and hears drops apart.
enum EListBrowserEvent : int32_t {
    kListBrowserEvent_SelectionChanged = -1, // a click that changed only the selection
    kListBrowserEvent_DataChangeClick = -2,  // a click that changed the clicked cell
    kListBrowserEvent_DoubleClick = -3,
    kListBrowserEvent_DataChangeAllClick =
        -4,                                  // a click that changed the clicked column in every selected row
    kListBrowserEvent_Sorted = -5,           // the user sorted by a column header
    kListBrowserEvent_DropInfo = -8,         // rows are about to be dropped; the dialog may refuse
    kListBrowserEvent_EndOfDrop = -9,        // rows were moved
    kListBrowserEvent_MenuAboutToOpen = -18, // the menu of a cell opens; the dialog fills it
    kListBrowserEvent_DataChangeEdit = -19,  // a cell's new value was entered
};

// One item of a cell's menu.
struct SListBrowserMenuItem {
    TXString text;
    int32_t value = 0;
    bool checked = false;
};

class IListBrowser {
public:
    // --- images: answer the image index (from 0) that cells and choices use, -1 when unknown
    virtual int32_t AddImageStandard(int32_t standardImage) = 0;
    virtual int32_t AddImage(const TXString& imagePath) = 0;
    virtual int32_t GetImageCount() = 0;
    // "Checkmark" for a standard image, the path for another; empty for an unknown index.
    virtual TXString GetImageName(int32_t imageIndex) = 0;

    // --- columns
    virtual int32_t AddColumn(const TXString& title, int16_t width) = 0; // answers the column index
    virtual bool DeleteColumn(int32_t column) = 0;
    virtual int32_t GetColumnCount() = 0;
    virtual bool SetColumnTitle(int32_t column, const TXString& title) = 0;
    virtual TXString GetColumnTitle(int32_t column) = 0;
    // The column's internal name, under which a dialog keeps its width.
    virtual bool SetColumnKey(int32_t column, const TXString& key) = 0;
    virtual TXString GetColumnKey(int32_t column) = 0;
    virtual int32_t FindColumn(const TXString& key) = 0;
    virtual bool SetColumnWidth(int32_t column, int16_t width) = 0;
    virtual int16_t GetColumnWidth(int32_t column) = 0;
    virtual bool SetColumnControlType(int32_t column, int32_t controlType) = 0;
    virtual int32_t GetColumnControlType(int32_t column) = 0;
    virtual bool SetColumnItemDisplayType(int32_t column, int32_t displayType) = 0;
    virtual bool SetColumnEditDisplayType(int32_t column, int32_t displayType) = 0;
    virtual bool SetColumnHeaderJustification(int32_t column, int32_t justification) = 0;
    virtual int32_t GetColumnHeaderJustification(int32_t column) = 0;
    // Radio lines: the column's choice cells are drawn as radio buttons.
    virtual bool SetColumnRadioLines(int32_t column, bool radioLines) = 0;
    // The choices of a choice column (text and image; selectedImage -1 for none). Answers the choice index.
    virtual int32_t AddColumnChoice(int32_t column, const TXString& text, int32_t image,
                                    int32_t selectedImage) = 0;
    virtual bool DeleteColumnChoices(int32_t column) = 0;
    virtual int32_t GetColumnChoiceCount(int32_t column) = 0;
    virtual bool GetColumnChoice(int32_t column, int32_t choice, TXString& text, int32_t& image) = 0;
    virtual int32_t FindColumnChoice(int32_t column, const TXString& text) = 0;
    // The host's further settings of a column, by number (a dialog gives 3, then 8, to the column of a tree
    // by names). They are kept in the order first given, each once; the stand-in only records them.
    virtual bool AddColumnListSetting(int32_t column, int32_t setting) = 0;
    virtual std::vector<int32_t> GetColumnListSettings(int32_t column) = 0;

    // --- rows
    virtual int32_t AddRow(const TXString& text) = 0; // at the end; the text goes to column 0
    virtual int32_t InsertRow(int32_t row, const TXString& text) = 0;
    virtual bool DeleteRow(int32_t row) = 0;
    virtual void DeleteAllRows() = 0;
    virtual int32_t GetRowCount() = 0;
    // A row whose column 0 shows the text, or -1.
    virtual int32_t FindRow(const TXString& text) = 0;

    // --- cells
    virtual bool SetItemText(int32_t row, int32_t column, const TXString& text) = 0;
    virtual bool GetItemText(int32_t row, int32_t column, TXString& text) = 0;
    virtual bool SetItemImage(int32_t row, int32_t column, int32_t image) = 0;
    virtual bool GetItemImage(int32_t row, int32_t column, int32_t& image) = 0;
    // Sets the cell to one of its column's choices: its text and image.
    virtual bool SetItemChoice(int32_t row, int32_t column, int32_t choice) = 0;
    virtual bool SetItemInteractionType(int32_t row, int32_t column, int32_t interaction) = 0;
    virtual int32_t GetItemInteractionType(int32_t row, int32_t column) = 0;
    virtual bool SetItemTextStyle(int32_t row, int32_t column, int32_t style) = 0;
    virtual int32_t GetItemTextStyle(int32_t row, int32_t column) = 0;
    virtual bool SetItemTextColor(int32_t row, int32_t column, const TRGBColor& color) = 0;
    virtual bool GetItemTextColor(int32_t row, int32_t column, TRGBColor& color) = 0;
    virtual bool SetItemFillColor(int32_t row, int32_t column, const TRGBColor& color) = 0;
    virtual bool GetItemFillColor(int32_t row, int32_t column, TRGBColor& color) = 0;
    virtual bool SetItemJustification(int32_t row, int32_t column, int32_t justification) = 0;
    // Owner-drawn cells (EListBrowserOwnerDrawnType): a cell is drawn by its text and image until it gets
    // a type; its colours (black until set) and its line (style 0, solid, and weight 0 until set) serve
    // the owner-drawn types. The line style is a dash style (0 solid); the weight is in mils.
    virtual bool SetItemOwnerDrawnType(int32_t row, int32_t column, int32_t type) = 0;
    virtual int32_t GetItemOwnerDrawnType(int32_t row, int32_t column) = 0; // -1 for no such cell
    virtual bool SetItemFillForeColor(int32_t row, int32_t column, const TRGBColor& color) = 0;
    virtual bool GetItemFillForeColor(int32_t row, int32_t column, TRGBColor& color) = 0;
    virtual bool SetItemFillBackColor(int32_t row, int32_t column, const TRGBColor& color) = 0;
    virtual bool GetItemFillBackColor(int32_t row, int32_t column, TRGBColor& color) = 0;
    virtual bool SetItemPenForeColor(int32_t row, int32_t column, const TRGBColor& color) = 0;
    virtual bool GetItemPenForeColor(int32_t row, int32_t column, TRGBColor& color) = 0;
    virtual bool SetItemLineStyle(int32_t row, int32_t column, int16_t lineStyle, int16_t lineWeight) = 0;
    virtual bool GetItemLineStyle(int32_t row, int32_t column, int16_t& lineStyle, int16_t& lineWeight) = 0;

    // --- selection
    virtual void EnableSingleLineSelection(bool single) = 0;
    virtual bool IsSingleLineSelection() = 0;
    // With single-line selection, selecting a row deselects the others.
    virtual bool SelectRow(int32_t row, bool select) = 0;
    virtual void DeselectAll() = 0;
    virtual bool IsRowSelected(int32_t row) = 0;
    virtual std::vector<int32_t> GetSelectedRows() = 0; // in row order

    // --- options
    virtual void EnableSorting(bool sorting) = 0; // whether the user may sort by clicking a header
    virtual bool IsSortingEnabled() = 0;
    // Sorts the rows by the column's text (choice cells by image index), children under their parent.
    virtual bool SortByColumn(int32_t column, bool ascending) = 0;
    virtual void EnableColumnLines(bool lines) = 0;
    // A click in a choice column of a selected row changes that column in every selected row.
    virtual void EnableClickAllDataChange(bool all) = 0;
    virtual bool IsClickAllDataChange() = 0;
    virtual void EnableDragAndDrop(bool dragAndDrop) = 0;
    virtual bool IsDragAndDropEnabled() = 0;
    // Whether cells of editable columns take typed text.
    virtual void EnableDirectEdit(bool directEdit) = 0;
    virtual bool IsDirectEditEnabled() = 0;
    virtual void EnableUpdates(bool updates) = 0;

    // --- hierarchical rows
    virtual void EnableHierarchicalDisplay(bool hierarchical) = 0;
    virtual bool IsHierarchicalDisplay() = 0;
    // parent -1 makes the row a top row; a row cannot become its own descendant's child.
    virtual bool SetRowParent(int32_t row, int32_t parent) = 0;
    virtual int32_t GetRowParent(int32_t row) = 0;
    virtual bool ExpandRow(int32_t row, bool expand) = 0;
    virtual bool IsRowExpanded(int32_t row) = 0;
    // False for a row under a collapsed parent.
    virtual bool IsRowShown(int32_t row) = 0;
    // Whether the row is a group row: a container the host made for a tree by names, or a row with rows
    // inside. False for a row that does not exist.
    virtual bool IsContainerRow(int32_t row) = 0;
    // A tree by names: in hierarchical display, each row whose text (the text it was added with) has parts
    // separated by "-" shows only its last part in this column, under host-made container rows, one per
    // leading part ("Panel", then "B1" inside it, for "Panel-B1-P1"), which start closed. A container's
    // text is its own part. -1 (the default) for rows placed with SetRowParent.
    virtual bool SetHierarchicalColumn(int32_t column) = 0;
    // The text the row was added with (a container's own part); false for a row that does not exist.
    virtual bool GetItemOriginalName(int32_t row, TXString& name) = 0;

protected:
    ~IListBrowser() = default;
};
