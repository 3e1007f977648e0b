/*
 * Takes the titles and menu texts of the connector group from the string table "MEPSettings". The
 * context menu, the component dialog and its double-click menu return one text through a shared
 * helper. That helper is local to this file, so a subclass with other wording must override each
 * of the three methods, as the connection line does for the first two.
 */
#include "connectors/ConnectorGroupObject_ProviderSpecialGroups.h"

#include "host/TXResStr.h"

namespace Zeruzid {

namespace {

// The menu item and dialog choice that enter the connector group.
TXString EnterConnectorGroup() {
    return TXResStr("MEPSettings", "ProfileGroup_EnterConnectorGroup");
}

} // namespace

TXString ConnectorGroupObject_ProviderSpecialGroups::GetProfileGroupCustomTitleString0(MCObjectHandle) {
    return TXResStr("MEPSettings", "ProfileGroup_Exit");
}

TXString ConnectorGroupObject_ProviderSpecialGroups::GetProfileGroupCustomTitleString1(MCObjectHandle) {
    return TXResStr("MEPSettings", "ProfileGroup_Connector");
}

TXString ConnectorGroupObject_ProviderSpecialGroups::GetProfileGroupCustomTitleString2(MCObjectHandle) {
    return TXResStr("MEPSettings", "ProfileGroup_Group");
}

TXString ConnectorGroupObject_ProviderSpecialGroups::GetContextMenuEditProfileString(MCObjectHandle) {
    return EnterConnectorGroup();
}

TXString ConnectorGroupObject_ProviderSpecialGroups::GetChooseComponentDiaProfileString(MCObjectHandle) {
    return EnterConnectorGroup();
}

TXString
ConnectorGroupObject_ProviderSpecialGroups::GetChooseComponentDiaDblClkPDMenuProfileString(MCObjectHandle) {
    return EnterConnectorGroup();
}

} // namespace Zeruzid
