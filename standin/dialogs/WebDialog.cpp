/*
 * Collects the dialog's settings in a record and hands it to the dialog engine when run; a refused
 * size or address leaves the earlier one in place.
 */
#include "standin/dialogs/WebDialog.h"

namespace Standin {

VCOMError WebDialog::SetSize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return kVCOMError_InvalidArg;
    fRecord.width = width;
    fRecord.height = height;
    return kVCOMError_NoError;
}

VCOMError WebDialog::LoadURL(const TXString& url) {
    if (url.IsEmpty())
        return kVCOMError_InvalidArg;
    fRecord.url = url;
    return kVCOMError_NoError;
}

int16_t WebDialog::RunModal() {
    // Without a page the engine is not called, so no run is recorded.
    if (fRecord.url.IsEmpty())
        return kDialogResult_Failed;
    return fDialogs.ShowWebPage(fRecord);
}

} // namespace Standin
