/*
 * Stores dialog values as text in the host's saved settings. Reading, writing and testing all
 * build the item name through SavedItem, so they meet at the same entry; flags pass through the
 * text functions.
 */
#include "frame/DialogSavedValues.h"

#include "host/ISDK.h"
#include "services/UtilityNames.h"

namespace VWFC::VWUI {

namespace {

TXString SavedItem(const VWDialog& dialog, const TXString& key) {
    TXString tag = dialog.GetSavedSettingsTag();
    if (tag.BeginsWith("/"))
        tag = tag.Mid(1);
    // Without a tag the key stands alone, so untagged dialogs of one category share a value of the
    // same key.
    return tag.IsEmpty() ? key : tag + "/" + key;
}

} // namespace

bool HasDialogValue(const VWDialog& dialog, const TXString& key) {
    TXString value;
    return gSDK->GetSavedSetting(dialog.GetSavedSettingsCategory(), SavedItem(dialog, key), value);
}

TXString ReadDialogValue(const VWDialog& dialog, const TXString& key, const TXString& defaultValue) {
    TXString value;
    if (!gSDK->GetSavedSetting(dialog.GetSavedSettingsCategory(), SavedItem(dialog, key), value))
        return defaultValue;
    return value;
}

bool ReadDialogFlag(const VWDialog& dialog, const TXString& key, bool defaultValue) {
    // The default becomes text too, so saved and default values meet the same comparison; a saved
    // "true" or "1" reads as off.
    return ReadDialogValue(dialog, key, Utility::BoolToString(defaultValue)) == "True";
}

void WriteDialogValue(const VWDialog& dialog, const TXString& key, const TXString& value) {
    gSDK->SetSavedSetting(dialog.GetSavedSettingsCategory(), SavedItem(dialog, key), value);
}

void WriteDialogFlag(const VWDialog& dialog, const TXString& key, bool value) {
    WriteDialogValue(dialog, key, Utility::BoolToString(value));
}

} // namespace VWFC::VWUI
