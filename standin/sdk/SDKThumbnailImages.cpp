// Thumbnail pop-ups that the dialog fills image by image: images of the drawing's symbol definitions and
// of resource-list entries, the selected image and the categories the user picks from.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogLookup.h"

namespace Standin {

namespace {

// Fills and reads the image lists of thumbnail pop-ups kept by the application's dialog engine.
// Each call looks its control up again through one helper, which accepts only a pop-up that shows
// images, and gives a failure answer of -1, 0 or false without one. New images go to the end of
// the list and are addressed by position from 0. The selected image and the current category are
// kept on the same control, with -1 for none.
DialogControl* ImagePopup(DialogEngine& dialogs, int32_t dialog, TControlID id) {
    DialogControl* control = FindDialogControl(dialogs, dialog, id, {ControlKind::ThumbnailPopup});
    return control && control->ShowsImages() ? control : nullptr;
}

int32_t AddImage(DialogControl& control, DialogControl::ThumbnailImage image) {
    // The answer is the new image's position: with two images already in the list, the third gets
    // 2.
    control.images.push_back(std::move(image));
    return int32_t(control.images.size()) - 1;
}

} // namespace

int32_t HostSDK::AddThumbnailImage(int32_t dialog, TControlID id, InternalIndex definition) {
    DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    const HostObject* object = definition > 0 ? Doc().FindByReferenceNumber(definition) : nullptr;
    // A reference number that belongs to another kind of object is refused too, so only symbol
    // definitions become images here.
    if (!control || !object || object->kind != ObjectKinds::SymbolDefinition)
        return -1;
    return AddImage(*control, {object->name, definition});
}

int32_t HostSDK::AddThumbnailResourceImage(int32_t dialog, TControlID id, int32_t list, int32_t entry) {
    DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    const std::vector<ResourceItem>* items = fApp.Resources().Find(list);
    // Entries count from 1: in a list of three, entry 3 reads the item at position 2, and entries
    // 0 and 4 are refused.
    if (!control || !items || entry < 1 || size_t(entry) > items->size())
        return -1;
    // Definition 0 marks an image without a symbol definition. GetThumbnailImageDefinition answers
    // 0 for it, just as for a position outside the list.
    return AddImage(*control, {(*items)[size_t(entry) - 1].ShownName(), 0});
}

bool HostSDK::RemoveAllThumbnailImages(int32_t dialog, TControlID id) {
    DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    if (!control)
        return false;
    control->images.clear();
    // The selection is a position in the list just emptied, so it has to go with it.
    control->selectedImage = -1;
    return true;
}

int32_t HostSDK::GetThumbnailImageCount(int32_t dialog, TControlID id) {
    const DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    return control ? int32_t(control->images.size()) : 0;
}

InternalIndex HostSDK::GetThumbnailImageDefinition(int32_t dialog, TControlID id, int32_t image) {
    const DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    if (!control || image < 0 || size_t(image) >= control->images.size())
        return 0;
    return control->images[size_t(image)].definition;
}

bool HostSDK::SelectThumbnailImage(int32_t dialog, TControlID id, int32_t image) {
    DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    // -1 is allowed and clears the selection. The size is converted to a signed number because in
    // an unsigned comparison -1 would become the largest value and be refused.
    if (!control || image < -1 || image >= int32_t(control->images.size()))
        return false;
    control->selectedImage = image;
    return true;
}

int32_t HostSDK::GetSelectedThumbnailImage(int32_t dialog, TControlID id) {
    const DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    return control ? control->selectedImage : -1;
}

bool HostSDK::SetThumbnailCategories(int32_t dialog, TControlID id, const SThumbnailCategories& categories) {
    DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    if (!control)
        return false;
    control->categories = categories;
    const int32_t last = int32_t(categories.categories.size()) - 1;
    // The empty list is handled first because clamp needs a lower bound that is not above the
    // upper one. With three categories the last is 2, so a current of 7 becomes 2 and -4 becomes
    // 0.
    control->categories.current = last < 0 ? -1 : std::clamp(categories.current, 0, last);
    return true;
}

int32_t HostSDK::GetThumbnailCategory(int32_t dialog, TControlID id) {
    const DialogControl* control = ImagePopup(fApp.Dialogs(), dialog, id);
    return control && !control->categories.categories.empty() ? control->categories.current : -1;
}

} // namespace Standin
