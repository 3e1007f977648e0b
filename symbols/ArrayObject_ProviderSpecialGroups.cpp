/*
 * Supplies the texts the host shows around entering and leaving the array's group, and clears the
 * selection on entry. The texts come from one string resource and ignore the object handle, so
 * they are the same for all arrays.
 */
#include "symbols/ArrayObject_ProviderSpecialGroups.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace Zeruzid {

namespace {

// Takes the key within "MEPSettings"; the text is looked up anew on each call.
TXString ArrayGroupText(const char* key) {
    return TXResStr("MEPSettings", key);
}

// The menu item and dialog choices that enter the array group.
TXString EnterArrayGroupText() {
    return ArrayGroupText("ProfileGroup_EnterArrayGroup");
}

} // namespace

TXString ArrayObject_ProviderSpecialGroups::GetProfileGroupCustomTitleString0(MCObjectHandle) {
    return ArrayGroupText("ProfileGroup_Exit");
}

TXString ArrayObject_ProviderSpecialGroups::GetProfileGroupCustomTitleString1(MCObjectHandle) {
    return ArrayGroupText("ProfileGroup_Array");
}

TXString ArrayObject_ProviderSpecialGroups::GetProfileGroupCustomTitleString2(MCObjectHandle) {
    return ArrayGroupText("ProfileGroup_Group");
}

TXString ArrayObject_ProviderSpecialGroups::GetContextMenuEditProfileString(MCObjectHandle) {
    return EnterArrayGroupText();
}

TXString ArrayObject_ProviderSpecialGroups::GetChooseComponentDiaProfileString(MCObjectHandle) {
    return EnterArrayGroupText();
}

TXString ArrayObject_ProviderSpecialGroups::GetChooseComponentDiaDblClkPDMenuProfileString(MCObjectHandle) {
    return EnterArrayGroupText();
}

bool ArrayObject_ProviderSpecialGroups::OnEnterProfileGroup(MCObjectHandle) {
    // Deselects before answering, so that objects selected until then do not stay selected inside
    // the group.
    gSDK->DeselectAll();
    return true;
}

} // namespace Zeruzid
