#pragma once
// The special-groups provider of the equipment objects and electrical devices: their profile group holds
// their connector objects, and the user enters it as the object's connector group, with the plug-in's own
// titles and menu texts. The path and manual-edges groups are not offered.

#include "host/ProviderSpecialGroups.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class ConnectorGroupObject_ProviderSpecialGroups
    : public VCOMImpl<VazavaZerev::Extension::IProviderSpecialGroups> {
public:
    ConnectorGroupObject_ProviderSpecialGroups() = default;

    TXString GetProfileGroupCustomTitleString0(MCObjectHandle) override;
    TXString GetProfileGroupCustomTitleString1(MCObjectHandle) override;
    TXString GetProfileGroupCustomTitleString2(MCObjectHandle) override;
    TXString GetContextMenuEditProfileString(MCObjectHandle) override;
    TXString GetChooseComponentDiaProfileString(MCObjectHandle) override;
    TXString GetChooseComponentDiaDblClkPDMenuProfileString(MCObjectHandle) override;
    bool AllowInPlaceEditBehavior(MCObjectHandle) override { return true; }
    bool OnEnterProfileGroup(MCObjectHandle) override { return true; }

protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid
