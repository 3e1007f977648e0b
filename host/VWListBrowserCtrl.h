#pragma once
// The host framework's list browser: VWListBrowserCtrl with its columns (VWListBrowserColumn) and cells
// (VWListBrowserItem), each a thin handle on the host's model (host/SDKListBrowser.h). Handles are values:
// they stay valid while the dialog exists and do nothing for a column or row that is gone.

#include "host/VWControl.h"

#include <vector>

namespace VWFC::VWUI {

class VWListBrowserColumn {
public:
    VWListBrowserColumn(IListBrowser* model, int32_t column) : fModel(model), fColumn(column) {}
    int32_t GetIndex() const { return fColumn; }

    void SetColumnTitle(const TXString& title);
    TXString GetColumnTitle() const;
    void SetColumnKey(const TXString& key);
    TXString GetColumnKey() const;
    void SetColumnWidth(int16_t width);
    int16_t GetColumnWidth() const;
    void SetColumnType(int32_t controlType);
    int32_t GetColumnType() const;
    void SetItemDisplayType(int32_t displayType);
    void SetEditDisplayType(int32_t displayType);
    void SetHeaderJustification(int32_t justification);
    void SetRadioColumnLines(bool radioLines);
    // Answers the choice's index.
    int32_t InsertColumnChoice(const TXString& text, int32_t image, int32_t selectedImage = -1);
    void DeleteAllColumnChoices();
    int32_t GetColumnChoiceCount() const;
    int32_t FindColumnChoice(const TXString& text) const;
    // A further host setting of the column (see IListBrowser::AddColumnListSetting).
    void AddListSetting(int32_t setting);

private:
    IListBrowser* fModel;
    int32_t fColumn;
};

class VWListBrowserItem {
public:
    VWListBrowserItem(IListBrowser* model, int32_t row, int32_t column)
        : fModel(model), fRow(row), fColumn(column) {}
    int32_t GetRow() const { return fRow; }
    int32_t GetColumn() const { return fColumn; }

    void SetItemText(const TXString& text);
    TXString GetItemText() const;
    void SetItemImage(int32_t image);
    int32_t GetItemImage() const; // -1 for none
    // One of the column's choices: its text and image.
    void SetItemChoice(int32_t choice);
    void SetItemInteractionType(int32_t interaction);
    int32_t GetItemInteractionType() const;
    void SetItemTextStyle(int32_t style);
    void SetItemTextColor(const TRGBColor& color);
    TRGBColor GetItemTextColor() const;
    void SetItemFillColor(const TRGBColor& color);
    void SetItemJustification(int32_t justification);

private:
    IListBrowser* fModel;
    int32_t fRow;
    int32_t fColumn;
};

class VWListBrowserCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, int16_t width, int16_t height);

    // The host's model; null before the control is created.
    IListBrowser* GetModel() const;

    // Images: answer the index that cells and choices use, -1 when unknown.
    int32_t AddImageStandard(int32_t standardImage);
    int32_t AddImage(const TXString& imagePath);

    int32_t AddColumn(const TXString& title, int16_t width);
    bool DeleteColumn(int32_t column);
    int32_t GetNumColumns() const;
    int32_t FindColumn(const TXString& key) const;
    VWListBrowserColumn GetColumn(int32_t column) const { return {GetModel(), column}; }

    int32_t AddRow(const TXString& text);
    int32_t InsertRow(int32_t row, const TXString& text);
    bool DeleteRow(int32_t row);
    void DeleteAllRows();
    int32_t GetNumRows() const;
    int32_t FindRow(const TXString& text) const;
    VWListBrowserItem GetItem(int32_t row, int32_t column) const { return {GetModel(), row, column}; }

    void EnableSingleLineSelection(bool single);
    void SelectRow(int32_t row, bool select = true);
    void DeselectAll();
    bool IsRowSelected(int32_t row) const;
    std::vector<int32_t> GetSelectedRows() const;

    void EnableSorting(bool sorting);
    void SortByColumn(int32_t column, bool ascending = true);
    void ShowColumnLines(bool lines);
    void EnableClickAllDataChange(bool all);
    void EnableDragAndDrop(bool dragAndDrop);
    void EnableDirectEdit(bool directEdit);
    void EnableUpdates(bool updates);

    void EnableHierarchicalDisplay(bool hierarchical);
    void SetRowParent(int32_t row, int32_t parent);
    int32_t GetRowParent(int32_t row) const;
    void ExpandRow(int32_t row, bool expand);
    bool IsRowExpanded(int32_t row) const;
    // See IListBrowser::IsContainerRow.
    bool IsContainerRow(int32_t row) const;
    // The column that shows a tree by names (see IListBrowser::SetHierarchicalColumn).
    void SetHierarchicalColumn(int32_t column);
    // The text the row was added with; empty for a row that does not exist.
    TXString GetItemOriginalName(int32_t row) const;
};

} // namespace VWFC::VWUI
