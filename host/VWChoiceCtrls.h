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

// Shows the resources of a host resource content, the user picking one by name; or, without a content,
// images that the dialog adds one by one (symbol definitions of the drawing by internal index, entries of
// a resource list), the user picking an image or a category of those the dialog handed it.
class VWThumbnailPopupCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog);
    // The host resource content whose resources the pop-up shows (not owned).
    bool AttachContent(IVWUnknown* content);
    bool SelectItem(const TXString& name);
    TXString GetSelectedItemName() const;

    // Images count from 0; the adding calls answer the image's index, -1 when nothing was added.
    int32_t AddImage(InternalIndex definition);
    int32_t AddResourceImage(int32_t list, int32_t entry);
    void RemoveAllImages();
    int32_t GetImageCount() const;
    // The internal index of the symbol definition the image shows; 0 for a resource image.
    InternalIndex GetImageDefinition(int32_t image) const;
    // -1 for none.
    void SelectImage(int32_t image);
    int32_t GetSelectedImage() const;
    // Hands the pop-up its categories with the title over them and the one shown.
    void SetCategories(const TXString& title, const std::vector<TXString>& categories, int32_t current);
    // -1 without categories.
    int32_t GetCategory() const;
};

} // namespace VWFC::VWUI
