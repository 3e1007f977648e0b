/*
 * Gives the line its array wording in place of the inherited connector wording. Menu item and
 * dialog choice share one helper, so their texts stay the same. Texts not overridden here remain
 * those of the connector group.
 */
#include "connectors/Connection_ProviderSpecialGroups.h"

#include "host/TXResStr.h"

namespace Zeruzid {

namespace {

TXString EnterArrayGroup() {
    return TXResStr("MEPSettings", "ProfileGroup_EnterArrayGroup");
}

} // namespace

TXString Connection_ProviderSpecialGroups::GetProfileGroupCustomTitleString1(MCObjectHandle) {
    return TXResStr("MEPSettings", "ProfileGroup_Array");
}

TXString Connection_ProviderSpecialGroups::GetContextMenuEditProfileString(MCObjectHandle) {
    return EnterArrayGroup();
}

TXString Connection_ProviderSpecialGroups::GetChooseComponentDiaProfileString(MCObjectHandle) {
    return EnterArrayGroup();
}

} // namespace Zeruzid
