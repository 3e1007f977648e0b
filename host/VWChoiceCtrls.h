#pragma once
// Choice controls of the host framework: pull-down menus and list boxes (lists of texts), sliders and the
// thumbnail pop-up of a resource content.

#include "host/VWControl.h"

class IVWUnknown;

namespace VWFC::VWUI {

// Items of a pull-down menu or a list box; indexes count from 0, -1 is none.
class VWChoiceListCtrl : public VWControl {
public:
    using VWControl::VWControl;
    // index -1 appends; answers the item's index, -1 when it could not be added.
    int32_t AddItem(const TXString& text, int32_t index = -1);
    void DeleteItem(int32_t index);
    void DeleteAllItems();
    int32_t GetItemCount() const;
    TXString GetItemText(int32_t index) const;
    // The first item showing the text, or -1.
    int32_t FindItem(const TXString& text) const;
    void SelectItem(int32_t index, bool select = true);
    // Selects the first item showing the text; false when there is none.
    bool SelectItem(const TXString& text);
    int32_t GetSelectedIndex(int32_t start = 0) const;
    TXString GetSelectedItemText() const;
};

class VWPullDownMenuCtrl : public VWChoiceListCtrl {
public:
    using VWChoiceListCtrl::VWChoiceListCtrl;
    virtual bool CreateControl(VWDialog* dialog, int16_t width);
};

// The host's class pop-up: the drawing's classes, chosen and read by name (SelectItem, GetSelectedItemText).
class VWClassPullDownMenuCtrl : public VWChoiceListCtrl {
public:
    using VWChoiceListCtrl::VWChoiceListCtrl;
    virtual bool CreateControl(VWDialog* dialog, int16_t width, bool option = false);
};

// A list box may hold several selected items.
class VWListBoxCtrl : public VWChoiceListCtrl {
public:
    using VWChoiceListCtrl::VWChoiceListCtrl;
    virtual bool CreateControl(VWDialog* dialog, int16_t width, int16_t height);
    std::vector<int32_t> GetSelectedIndexes() const;
};

class VWSliderCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, int32_t minimum, int32_t maximum, int32_t value,
                               int16_t width);
    void SetValue(int32_t value);
    int32_t GetValue() const;
};

// Shows the resources of a host resource content; the user picks one by name.
class VWThumbnailPopupCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog);
    // The host resource content whose resources the pop-up shows (not owned).
    bool AttachContent(IVWUnknown* content);
    bool SelectItem(const TXString& name);
    TXString GetSelectedItemName() const;
};

} // namespace VWFC::VWUI
