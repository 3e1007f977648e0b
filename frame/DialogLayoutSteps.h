#pragma once
// Layout steps shared by the plug-in's small dialogs built in code. The OK and Cancel texts and help texts
// come from the plug-in's string table "Dialog".

#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

namespace VWFC::VWUI {

// CreateDialog with the title, "Ok" and "Cancel", and the same value for its three flags (a help button,
// resizable in width and in height).
bool CreateOkCancelDialog(VWDialog& dialog, const TXString& title, bool helpAndResizable);
// A resizable dialog with the help texts "Ok_Help" and "Cancel_Help" on its buttons and the list browser as
// its first control, without help text, following all four edges; false when the host cannot make them.
bool CreateListBrowserDialog(VWDialog& dialog, const TXString& title, VWListBrowserCtrl& listBrowser,
                             int16_t width, int16_t height);

} // namespace VWFC::VWUI
