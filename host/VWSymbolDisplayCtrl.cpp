/*
 * Creates the symbol display in the host and then attaches the wrapper to the dialog, which
 * happens only if the creation succeeded. A null dialog gives false before any host call.
 */
#include "host/VWSymbolDisplayCtrl.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

bool VWSymbolDisplayCtrl::CreateControl(VWDialog* dialog, int32_t width, int32_t height, int32_t margin) {
    return dialog &&
           gSDK->CreateSymbolDisplay(dialog->GetDialogID(), GetControlID(), width, height, margin) &&
           AttachControl(dialog);
}

void VWSymbolDisplayCtrl::SetSymbol(const TXString& symbolName, int32_t renderMode, int32_t view) {
    gSDK->SetSymbolDisplay(GetDialogID(), GetControlID(), symbolName, renderMode, view);
}

} // namespace VWFC::VWUI
