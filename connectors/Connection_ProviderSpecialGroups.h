#pragma once
// The special-groups provider of the connection line: its profile group holds its connection spots and is
// entered as the line's array group, with the connector group's exit and group titles and double-click
// text; the path group may be entered too, the manual-edges group not, and nothing is edited in place.
// Every path-group and manual-edges text is empty.

#include "connectors/ConnectorGroupObject_ProviderSpecialGroups.h"

namespace Zeruzid {

class Connection_ProviderSpecialGroups : public ConnectorGroupObject_ProviderSpecialGroups {
public:
    Connection_ProviderSpecialGroups() = default;

    TXString GetProfileGroupCustomTitleString1(MCObjectHandle) override;
    TXString GetContextMenuEditProfileString(MCObjectHandle) override;
    TXString GetChooseComponentDiaProfileString(MCObjectHandle) override;
    bool AllowInPlaceEditBehavior(MCObjectHandle) override { return false; }
    bool OnEnterPathGroup(MCObjectHandle) override { return true; }
};

} // namespace Zeruzid
