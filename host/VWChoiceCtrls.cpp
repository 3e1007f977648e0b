/*
 * Creates and drives the controls that offer a choice: menus, lists, sliders and thumbnail
 * pop-ups. Each CreateControl has the host make the control and attaches it to the dialog only on
 * success, with false for a null dialog. Items, selections and values stay with the host, so every
 * read asks it again through gSDK, and an index kept by a caller can go stale once items are added
 * or deleted. In the list methods a negative index means that nothing was found or selected.
 */
#include "host/VWChoiceCtrls.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

int32_t VWChoiceListCtrl::AddItem(const TXString& text, int32_t index) {
    return gSDK->AddChoice(GetDialogID(), GetControlID(), text, index);
}

void VWChoiceListCtrl::DeleteItem(int32_t index) {
    gSDK->DeleteChoice(GetDialogID(), GetControlID(), index);
}

void VWChoiceListCtrl::DeleteAllItems() {
    gSDK->DeleteAllChoices(GetDialogID(), GetControlID());
}

int32_t VWChoiceListCtrl::GetItemCount() const {
    return gSDK->GetChoiceCount(GetDialogID(), GetControlID());
}

// The text starts empty and stays so if the host writes nothing for the index.
TXString VWChoiceListCtrl::GetItemText(int32_t index) const {
    TXString text;
    gSDK->GetChoiceText(GetDialogID(), GetControlID(), index, text);
    return text;
}

int32_t VWChoiceListCtrl::FindItem(const TXString& text) const {
    return gSDK->FindChoice(GetDialogID(), GetControlID(), text);
}

// The host's answer is dropped here; the overload that takes a text returns it.
void VWChoiceListCtrl::SelectItem(int32_t index, bool select) {
    gSDK->SelectChoice(GetDialogID(), GetControlID(), index, select);
}

// A text that is not in the list gives a negative index, and the test then stops before the host
// is asked, so the selection stays as it was. True needs both a match and the host's consent.
bool VWChoiceListCtrl::SelectItem(const TXString& text) {
    const int32_t index = FindItem(text);
    return index >= 0 && gSDK->SelectChoice(GetDialogID(), GetControlID(), index, true);
}

// GetSelectedIndexes relies on the answer being the first selected index at or after start, or
// negative when there is none.
int32_t VWChoiceListCtrl::GetSelectedIndex(int32_t start) const {
    return gSDK->GetSelectedChoiceIndex(GetDialogID(), GetControlID(), start);
}

// Gives the text of one item even if several are selected, and an empty text when none is.
TXString VWChoiceListCtrl::GetSelectedItemText() const {
    const int32_t index = GetSelectedIndex();
    return index >= 0 ? GetItemText(index) : TXString();
}

bool VWPullDownMenuCtrl::CreateControl(VWDialog* dialog, int16_t width) {
    return dialog && gSDK->CreatePullDownMenu(dialog->GetDialogID(), GetControlID(), width) &&
           AttachControl(dialog);
}

bool VWClassPullDownMenuCtrl::CreateControl(VWDialog* dialog, int16_t width, bool option) {
    return dialog && gSDK->CreateClassPullDownMenu(dialog->GetDialogID(), GetControlID(), width, option) &&
           AttachControl(dialog);
}

bool VWListBoxCtrl::CreateControl(VWDialog* dialog, int16_t width, int16_t height) {
    return dialog && gSDK->CreateListBox(dialog->GetDialogID(), GetControlID(), width, height) &&
           AttachControl(dialog);
}

// Walks the selection by restarting the search one past the last hit. With items 1 and 3 selected,
// start 0 gives 1, start 2 gives 3 and start 4 gives a negative index, which ends the loop with
// {1, 3}. The loop has no other end, so the host must not answer with an index below start.
std::vector<int32_t> VWListBoxCtrl::GetSelectedIndexes() const {
    std::vector<int32_t> indexes;
    for (int32_t index = GetSelectedIndex(0); index >= 0; index = GetSelectedIndex(index + 1))
        indexes.push_back(index);
    return indexes;
}

// The limits and the first value go to the host as given; nothing is clamped or put in order here.
bool VWSliderCtrl::CreateControl(VWDialog* dialog, int32_t minimum, int32_t maximum, int32_t value,
                                 int16_t width) {
    return dialog &&
           gSDK->CreateSlider(dialog->GetDialogID(), GetControlID(), minimum, maximum, value, width) &&
           AttachControl(dialog);
}

void VWSliderCtrl::SetValue(int32_t value) {
    gSDK->SetSliderValue(GetDialogID(), GetControlID(), value);
}

// Gives 0 if the host writes no value, which cannot be told from a slider standing at 0.
int32_t VWSliderCtrl::GetValue() const {
    int32_t value = 0;
    gSDK->GetSliderValue(GetDialogID(), GetControlID(), value);
    return value;
}

bool VWThumbnailPopupCtrl::CreateControl(VWDialog* dialog) {
    return dialog && gSDK->CreateThumbnailPopup(dialog->GetDialogID(), GetControlID()) &&
           AttachControl(dialog);
}

// Hands over the bare pointer and neither adds nor releases a reference here, so the caller's own
// reference remains the caller's to release.
bool VWThumbnailPopupCtrl::AttachContent(IVWUnknown* content) {
    return gSDK->AttachThumbnailContent(GetDialogID(), GetControlID(), content);
}

// Selects by name and passes on the host's answer, while SelectImage goes by image number and
// reports nothing.
bool VWThumbnailPopupCtrl::SelectItem(const TXString& name) {
    return gSDK->SelectThumbnailItem(GetDialogID(), GetControlID(), name);
}

TXString VWThumbnailPopupCtrl::GetSelectedItemName() const {
    return gSDK->GetThumbnailSelection(GetDialogID(), GetControlID());
}

int32_t VWThumbnailPopupCtrl::AddImage(InternalIndex definition) {
    return gSDK->AddThumbnailImage(GetDialogID(), GetControlID(), definition);
}

int32_t VWThumbnailPopupCtrl::AddResourceImage(int32_t list, int32_t entry) {
    return gSDK->AddThumbnailResourceImage(GetDialogID(), GetControlID(), list, entry);
}

void VWThumbnailPopupCtrl::RemoveAllImages() {
    gSDK->RemoveAllThumbnailImages(GetDialogID(), GetControlID());
}

int32_t VWThumbnailPopupCtrl::GetImageCount() const {
    return gSDK->GetThumbnailImageCount(GetDialogID(), GetControlID());
}

InternalIndex VWThumbnailPopupCtrl::GetImageDefinition(int32_t image) const {
    return gSDK->GetThumbnailImageDefinition(GetDialogID(), GetControlID(), image);
}

void VWThumbnailPopupCtrl::SelectImage(int32_t image) {
    gSDK->SelectThumbnailImage(GetDialogID(), GetControlID(), image);
}

int32_t VWThumbnailPopupCtrl::GetSelectedImage() const {
    return gSDK->GetSelectedThumbnailImage(GetDialogID(), GetControlID());
}

// The braces fill the host's parameter by position, so title, categories and current must keep
// this order.
void VWThumbnailPopupCtrl::SetCategories(const TXString& title, const std::vector<TXString>& categories,
                                         int32_t current) {
    gSDK->SetThumbnailCategories(GetDialogID(), GetControlID(), {title, categories, current});
}

int32_t VWThumbnailPopupCtrl::GetCategory() const {
    return gSDK->GetThumbnailCategory(GetDialogID(), GetControlID());
}

} // namespace VWFC::VWUI
