#pragma once
// Values a dialog keeps between runs in the host's saved settings: under the dialog's saved-settings
// category, as the item made of its tag (without a leading "/") and the value's key, so that the dialog
// tagged ("Zeruzid", "/WorksheetManagerDialog") keeps "ExportAsTabs" as "WorksheetManagerDialog/ExportAsTabs"
// of category "Zeruzid".

#include "host/VWDialog.h"

namespace VWFC::VWUI {

// Whether a value of the key is saved.
bool HasDialogValue(const VWDialog& dialog, const TXString& key);
// The saved value; the default while none is saved.
TXString ReadDialogValue(const VWDialog& dialog, const TXString& key, const TXString& defaultValue);
// A saved switch: on only when the saved value (or, while none is saved, the default) is exactly "True".
bool ReadDialogFlag(const VWDialog& dialog, const TXString& key, bool defaultValue);
void WriteDialogValue(const VWDialog& dialog, const TXString& key, const TXString& value);
// Saves the switch as "True" or "False".
void WriteDialogFlag(const VWDialog& dialog, const TXString& key, bool value);

} // namespace VWFC::VWUI
