#pragma once
// The stand-in's list-browser model (host/SDKListBrowser.h): columns, rows of cells, selection, sorting,
// hierarchical rows (placed by parent, or a tree by names with containers the model makes, whose open state
// outlives a refill) and moving rows.
// Rows carry a key of their own, so that parents, selection and expansion follow a row when rows are
// sorted, moved, deleted or placed in the tree by names.

#include "host/SDKListBrowser.h"

#include <map>
#include <string>
#include <vector>

namespace Standin {

class ListBrowser final : public IListBrowser {
public:
    struct Choice {
        TXString text;
        int32_t image = -1;
        int32_t selectedImage = -1;
    };
    struct Column {
        TXString title;
        TXString key;
        int16_t width = 0;
        int32_t controlType = kListBrowserControlNone;
        int32_t displayType = kListBrowserDisplayTextOnly;
        int32_t editDisplayType = kListBrowserDisplayTextOnly;
        int32_t headerJustification = kListBrowserJustifyLeft;
        bool radioLines = false;
        std::vector<Choice> choices;
        std::vector<int32_t> listSettings; // in the order first given
    };
    struct Cell {
        TXString text;
        int32_t image = -1;
        int32_t interaction = kListBrowserInteractionNone;
        int32_t style = kListBrowserTextPlain;
        int32_t justification = kListBrowserJustifyLeft;
        TRGBColor textColor;
        TRGBColor fillColor{65535, 65535, 65535};
        int32_t ownerDrawn = kListBrowserOwnerDrawnNone;
        TRGBColor ownerFillFore;
        TRGBColor ownerFillBack;
        TRGBColor ownerPenFore;
        int16_t lineStyle = 0;
        int16_t lineWeight = 0;
    };

    // --- IListBrowser
    int32_t AddImageStandard(int32_t standardImage) override;
    int32_t AddImage(const TXString& imagePath) override;
    int32_t GetImageCount() override { return int32_t(fImages.size()); }
    TXString GetImageName(int32_t imageIndex) override;

    int32_t AddColumn(const TXString& title, int16_t width) override;
    bool DeleteColumn(int32_t column) override;
    int32_t GetColumnCount() override { return int32_t(fColumns.size()); }
    bool SetColumnTitle(int32_t column, const TXString& title) override;
    TXString GetColumnTitle(int32_t column) override;
    bool SetColumnKey(int32_t column, const TXString& key) override;
    TXString GetColumnKey(int32_t column) override;
    int32_t FindColumn(const TXString& key) override;
    bool SetColumnWidth(int32_t column, int16_t width) override;
    int16_t GetColumnWidth(int32_t column) override;
    bool SetColumnControlType(int32_t column, int32_t controlType) override;
    int32_t GetColumnControlType(int32_t column) override;
    bool SetColumnItemDisplayType(int32_t column, int32_t displayType) override;
    bool SetColumnEditDisplayType(int32_t column, int32_t displayType) override;
    bool SetColumnHeaderJustification(int32_t column, int32_t justification) override;
    int32_t GetColumnHeaderJustification(int32_t column) override;
    bool SetColumnRadioLines(int32_t column, bool radioLines) override;
    int32_t AddColumnChoice(int32_t column, const TXString& text, int32_t image,
                            int32_t selectedImage) override;
    bool DeleteColumnChoices(int32_t column) override;
    int32_t GetColumnChoiceCount(int32_t column) override;
    bool GetColumnChoice(int32_t column, int32_t choice, TXString& text, int32_t& image) override;
    int32_t FindColumnChoice(int32_t column, const TXString& text) override;
    bool AddColumnListSetting(int32_t column, int32_t setting) override;
    std::vector<int32_t> GetColumnListSettings(int32_t column) override;

    int32_t AddRow(const TXString& text) override;
    int32_t InsertRow(int32_t row, const TXString& text) override;
    bool DeleteRow(int32_t row) override;
    void DeleteAllRows() override { fRows.clear(); }
    int32_t GetRowCount() override { return int32_t(fRows.size()); }
    int32_t FindRow(const TXString& text) override;

    bool SetItemText(int32_t row, int32_t column, const TXString& text) override;
    bool GetItemText(int32_t row, int32_t column, TXString& text) override;
    bool SetItemImage(int32_t row, int32_t column, int32_t image) override;
    bool GetItemImage(int32_t row, int32_t column, int32_t& image) override;
    bool SetItemChoice(int32_t row, int32_t column, int32_t choice) override;
    bool SetItemInteractionType(int32_t row, int32_t column, int32_t interaction) override;
    int32_t GetItemInteractionType(int32_t row, int32_t column) override;
    bool SetItemTextStyle(int32_t row, int32_t column, int32_t style) override;
    int32_t GetItemTextStyle(int32_t row, int32_t column) override;
    bool SetItemTextColor(int32_t row, int32_t column, const TRGBColor& color) override;
    bool GetItemTextColor(int32_t row, int32_t column, TRGBColor& color) override;
    bool SetItemFillColor(int32_t row, int32_t column, const TRGBColor& color) override;
    bool GetItemFillColor(int32_t row, int32_t column, TRGBColor& color) override;
    bool SetItemJustification(int32_t row, int32_t column, int32_t justification) override;
    bool SetItemOwnerDrawnType(int32_t row, int32_t column, int32_t type) override;
    int32_t GetItemOwnerDrawnType(int32_t row, int32_t column) override;
    bool SetItemFillForeColor(int32_t row, int32_t column, const TRGBColor& color) override;
    bool GetItemFillForeColor(int32_t row, int32_t column, TRGBColor& color) override;
    bool SetItemFillBackColor(int32_t row, int32_t column, const TRGBColor& color) override;
    bool GetItemFillBackColor(int32_t row, int32_t column, TRGBColor& color) override;
    bool SetItemPenForeColor(int32_t row, int32_t column, const TRGBColor& color) override;
    bool GetItemPenForeColor(int32_t row, int32_t column, TRGBColor& color) override;
    bool SetItemLineStyle(int32_t row, int32_t column, int16_t lineStyle, int16_t lineWeight) override;
    bool GetItemLineStyle(int32_t row, int32_t column, int16_t& lineStyle, int16_t& lineWeight) override;

    void EnableSingleLineSelection(bool single) override;
    bool IsSingleLineSelection() override { return fSingleSelection; }
    bool SelectRow(int32_t row, bool select) override;
    void DeselectAll() override;
    bool IsRowSelected(int32_t row) override;
    std::vector<int32_t> GetSelectedRows() override;

    void EnableSorting(bool sorting) override { fSorting = sorting; }
    bool IsSortingEnabled() override { return fSorting; }
    bool SortByColumn(int32_t column, bool ascending) override;
    void EnableColumnLines(bool lines) override { fColumnLines = lines; }
    void EnableClickAllDataChange(bool all) override { fClickAll = all; }
    bool IsClickAllDataChange() override { return fClickAll; }
    void EnableDragAndDrop(bool dragAndDrop) override { fDragAndDrop = dragAndDrop; }
    bool IsDragAndDropEnabled() override { return fDragAndDrop; }
    void EnableDirectEdit(bool directEdit) override { fDirectEdit = directEdit; }
    bool IsDirectEditEnabled() override { return fDirectEdit; }
    void EnableUpdates(bool updates) override { fUpdates = updates; }

    void EnableHierarchicalDisplay(bool hierarchical) override;
    bool IsHierarchicalDisplay() override { return fHierarchical; }
    bool SetRowParent(int32_t row, int32_t parent) override;
    int32_t GetRowParent(int32_t row) override;
    bool ExpandRow(int32_t row, bool expand) override;
    bool IsRowExpanded(int32_t row) override;
    bool IsRowShown(int32_t row) override;
    bool IsContainerRow(int32_t row) override;
    bool SetHierarchicalColumn(int32_t column) override;
    bool GetItemOriginalName(int32_t row, TXString& name) override;

    // --- what the user does through the host
    const Column* ColumnAt(int32_t column) const;
    const Cell* CellAt(int32_t row, int32_t column) const;
    bool HasChildren(int32_t row) const;
    // The row a user names: in a tree by names a row's name is the text it was added with, a container's
    // the parts down to it joined by "-" ("Panel-B1"); otherwise the text of any of its cells. -1 for none.
    int32_t FindRowNamed(const TXString& name) const;
    // The choice that a cell shows (by its image and text, else by its image, else by its text), or -1.
    int32_t CellChoice(int32_t row, int32_t column) const;
    // Moves the rows (kept in their order) before the target row (the row count for the end); answers the
    // rows' new indexes. In hierarchical display they join the target row's parent.
    std::vector<int32_t> MoveRows(const std::vector<int32_t>& rows, int32_t target);

    // One line per row for a record of what the user saw: the cells separated by " | ", an image shown by
    // its name, an owner-drawn cell by what it draws in brackets ("[fill #00a000 on #ffffff]", "[line style
    // 3, 14 mils, #c00000]"), selected rows marked "* " and children indented by two blanks per level; with
    // markStyles a cell's text in a style between the style's marks (**bold**, _italic_, __underlined__, bold
    // outermost).
    std::vector<std::string> RowLines(bool markStyles = false) const;
    // "2: #007f11", one line per row whose cells' text is not all black: the row and its text colours.
    std::vector<std::string> TextColorLines() const;
    std::vector<std::string> ColumnLines() const;
    // "2: right", one line per column whose header is not justified left: the column and its header's
    // justification (left, centre, right).
    std::vector<std::string> HeaderJustificationLines() const;
    // "1: #ffffff right | #92d050 left bold", one line per row with a cell whose text is not black, left and
    // plain: every cell's text colour, justification and text styles (bold, italic, underlined).
    std::vector<std::string> CellFormatLines() const;
    // The options set, as "single selection, sorting, column lines, ...".
    std::string OptionsLine() const;

private:
    struct Row {
        uint64_t key = 0;
        uint64_t parent = 0; // 0 for a top row
        bool selected = false;
        bool expanded = true;
        bool container = false; // made by the tree by names
        TXString name;          // the text the row was added with; a container's path of parts
        std::vector<Cell> cells;
    };

    Row* RowAt(int32_t row);
    const Row* RowAt(int32_t row) const;
    Cell* MutableCell(int32_t row, int32_t column);
    Column* MutableColumn(int32_t column);
    int32_t IndexOfKey(uint64_t key) const;
    int Depth(const Row& row) const;
    Row MakeRow(const TXString& text);
    bool NamedTree() const { return fHierarchical && fHierarchicalColumn >= 0; }
    // Rebuilds the tree by names from the rows' names: containers are kept by their path (or made, open
    // as a container of that path last was, else closed), rows follow in the order they were added, each
    // container before its first row.
    void PlaceByNames();
    std::string ImageName(int32_t image) const;
    static std::string OwnerDrawnText(const Cell& cell);
    // Negative, zero or positive as row a sorts before, with or after row b by the column.
    int CompareRows(const Row& a, const Row& b, int32_t column) const;

    std::vector<TXString> fImages;
    std::vector<Column> fColumns;
    std::vector<Row> fRows;
    uint64_t fNextKey = 1;
    bool fSingleSelection = true;
    bool fSorting = true;
    bool fColumnLines = false;
    bool fClickAll = false;
    bool fDragAndDrop = false;
    bool fDirectEdit = false;
    bool fUpdates = true;
    bool fHierarchical = false;
    int32_t fHierarchicalColumn = -1;
    // The open state of every container of the tree by names, by its path, for as long as the list lives:
    // a list emptied and filled again shows its groups as the user left them.
    std::map<std::string, bool> fGroupsOpen;
};

} // namespace Standin
